#pragma once

#include <cairo.h>

#include <string>

namespace engine::render {

// Text in the packaged fonts: DejaVu Sans, and for the scripts it lacks (Chinese, Japanese, Korean)
// WenQuanYi Micro Hei, chosen code point by code point. Sizes are those set with setFontSize.
void setFontSize(cairo_t* cr, double size);
cairo_font_extents_t fontExtents(cairo_t* cr);
double lineAdvance(cairo_t* cr, const std::string& line);
// Draws the line upright, starting at (x, baseline), in a space whose y runs up.
void showLine(cairo_t* cr, double x, double baseline, const std::string& line);

}  // namespace engine::render
