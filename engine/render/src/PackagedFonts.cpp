/*
 * Measures and draws single lines of text with cairo, choosing a font per code point and cutting
 * the line into runs that share one. The font list is loaded on first use and shared by every
 * call; its first entry sets the line's extents. Measuring and drawing walk the same runs, so a
 * measured width matches what is shown. The size lives in the cairo context, so it has to be set
 * there before either.
 */
#include "PackagedFonts.h"

#include <cairo-ft.h>

#include <vector>

#include "engine/TextMetric.h"

namespace engine::render {

namespace {

// Read from their files, so no font lookup is involved and every machine draws alike.
constexpr const char* kFontFiles[] = {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                                      "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"};

struct Font {
    FT_Face ft;
    cairo_font_face_t* face;
};

// Loaded once and kept for the process. Without any font file, cairo's own face stands in.
const std::vector<Font>& fonts() {
    static const std::vector<Font> loaded = [] {
        std::vector<Font> list;
        // Not released, because the faces in the list depend on it.
        FT_Library library = nullptr;
        if (FT_Init_FreeType(&library) == 0)
            for (const char* file : kFontFiles)
                if (FT_Face ft = nullptr; FT_New_Face(library, file, 0, &ft) == 0)
                    list.push_back({ft, cairo_ft_font_face_create_for_ft_face(ft, 0)});
        // Keeps the list non-empty, which the calls to front() rely on.
        if (list.empty())
            list.push_back({nullptr, cairo_toy_font_face_create("sans-serif", CAIRO_FONT_SLANT_NORMAL,
                                                                CAIRO_FONT_WEIGHT_NORMAL)});
        return list;
    }();
    return loaded;
}

cairo_font_face_t* faceFor(char32_t c) {
    for (const Font& font : fonts())
        if (font.ft && FT_Get_Char_Index(font.ft, c) != 0)
            return font.face;
    // A code point no font has gets the first font, which draws its missing-glyph mark.
    return fonts().front().face;
}

struct Run {
    cairo_font_face_t* face;
    std::string text;
};

// The line cut where the font that has its glyphs changes.
std::vector<Run> runsOf(const std::string& line) {
    std::vector<Run> runs;
    for (size_t i = 0; i < line.size();) {
        const size_t start = i;
        cairo_font_face_t* face = faceFor(text_metric::next(line, i));
        if (runs.empty() || runs.back().face != face)
            runs.push_back({face, {}});
        // next has moved i past the code point: one of three bytes at 1 leaves i at 4, and bytes 1
        // to 3 join the run.
        runs.back().text.append(line, start, i - start);
    }
    return runs;
}

}  // namespace

void setFontSize(cairo_t* cr, double size) {
    cairo_set_font_face(cr, fonts().front().face);
    cairo_set_font_size(cr, size);
}

cairo_font_extents_t fontExtents(cairo_t* cr) {
    cairo_set_font_face(cr, fonts().front().face);
    cairo_font_extents_t extents;
    cairo_font_extents(cr, &extents);
    return extents;
}

double lineAdvance(cairo_t* cr, const std::string& line) {
    double advance = 0;
    for (const Run& run : runsOf(line)) {
        cairo_set_font_face(cr, run.face);
        cairo_text_extents_t extents;
        cairo_text_extents(cr, run.text.c_str(), &extents);
        advance += extents.x_advance;
    }
    return advance;
}

void showLine(cairo_t* cr, double x, double baseline, const std::string& line) {
    cairo_save(cr);
    cairo_translate(cr, x, baseline);
    // Undoes the upward y, which would otherwise draw the glyphs upside down.
    cairo_scale(cr, 1, -1);
    cairo_move_to(cr, 0, 0);
    for (const Run& run : runsOf(line)) {
        cairo_set_font_face(cr, run.face);
        // Leaves the current point at the end of the run, where the next one begins.
        cairo_show_text(cr, run.text.c_str());
    }
    cairo_restore(cr);
}

}  // namespace engine::render
