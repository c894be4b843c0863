#include "render/ScenePicture.h"

#include <cairo.h>

#include <cmath>
#include <memory>

#include "NodeLooks.h"
#include "engine/ClippingNode.h"
#include "engine/ui/Widget.h"

namespace engine::render {

namespace {

cairo_matrix_t matrixOf(const AffineTransform& t) {
    cairo_matrix_t m;
    cairo_matrix_init(&m, t.a, t.b, t.c, t.d, t.tx, t.ty);
    return m;
}

void applyTransform(cairo_t* cr, const AffineTransform& t) {
    const cairo_matrix_t m = matrixOf(t);
    cairo_transform(cr, &m);
}

// Below this the drawing would be flattened to nothing on every axis we draw at.
constexpr double kLeastArea = 1e-12;

// Whether the transform, on top of what is set, still spans an area. A node scaled to 0 (one that
// pops in) spans none; handing cairo such a matrix puts it in its error state, which would blank
// everything drawn after it.
bool spansArea(cairo_t* cr, const AffineTransform& t) {
    cairo_matrix_t current;
    cairo_get_matrix(cr, &current);
    const cairo_matrix_t local = matrixOf(t);
    cairo_matrix_t combined;
    cairo_matrix_multiply(&combined, &local, &current);
    const double determinant = combined.xx * combined.yy - combined.xy * combined.yx;
    return std::isfinite(combined.x0) && std::isfinite(combined.y0) && std::abs(determinant) > kLeastArea;
}

// Far larger than any screen, for the outside of an inverted stencil.
constexpr double kEverywhere = 1e6;

void clipToStencil(cairo_t* cr, const ClippingNode* clipper) {
    const Node* stencil = clipper->getStencil();
    if (!stencil)
        return;
    if (clipper->isInverted()) {
        cairo_rectangle(cr, -kEverywhere, -kEverywhere, 2 * kEverywhere, 2 * kEverywhere);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    }
    // A flattened stencil covers nothing.
    if (spansArea(cr, stencil->nodeToParentTransform())) {
        cairo_save(cr);
        applyTransform(cr, stencil->nodeToParentTransform());
        const Size size = stencil->getContentSize();
        cairo_rectangle(cr, 0, 0, size.width, size.height);
        cairo_restore(cr);
    }
    cairo_clip(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

void clipChildren(cairo_t* cr, const Node* node) {
    if (auto* clipper = dynamic_cast<const ClippingNode*>(node)) {
        clipToStencil(cr, clipper);
    } else if (auto* widget = dynamic_cast<const ui::Widget*>(node); widget && widget->isClippingChildren()) {
        const Size size = widget->getContentSize();
        cairo_rectangle(cr, 0, 0, size.width, size.height);
        cairo_clip(cr);
    }
}

// Children below zero are drawn before their parent, the others after it, each in the engine's order.
// A node flattened to nothing shows nothing of itself or its children.
void drawTree(cairo_t* cr, const Node* node) {
    if (!node->isVisible())
        return;
    const AffineTransform transform = node->nodeToParentTransform();
    if (!spansArea(cr, transform))
        return;
    cairo_save(cr);
    applyTransform(cr, transform);
    clipChildren(cr, node);
    const auto& children = node->getChildren();
    auto child = children.begin();
    for (; child != children.end() && (*child)->getLocalZOrder() < 0; ++child)
        drawTree(cr, *child);
    drawNodeLook(cr, node);
    for (; child != children.end(); ++child)
        drawTree(cr, *child);
    cairo_restore(cr);
}

}  // namespace

bool writeScenePicture(const Node* root, Size size, const std::string& path) {
    const int width = static_cast<int>(size.width), height = static_cast<int>(size.height);
    std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy);
    std::unique_ptr<cairo_t, void (*)(cairo_t*)> cr(cairo_create(surface.get()), cairo_destroy);
    cairo_set_source_rgb(cr.get(), 0, 0, 0);
    cairo_paint(cr.get());
    // Design space has y up; the picture's rows run down.
    cairo_matrix_t flip;
    cairo_matrix_init(&flip, 1, 0, 0, -1, 0, height);
    cairo_set_matrix(cr.get(), &flip);
    if (root)
        drawTree(cr.get(), root);
    cairo_surface_flush(surface.get());
    return cairo_surface_write_to_png(surface.get(), path.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace engine::render
