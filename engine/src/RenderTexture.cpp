/*
 * Stands in for drawing by recording which areas nodes painted, and works out alpha from those
 * records instead of from pixels. The textures being drawn to form a stack shared by all of them:
 * begin() pushes, end() removes, and recordPaint() adds to the innermost one only. alphaAt() and
 * newImage() then test points against the recorded areas.
 */
#include "engine/RenderTexture.h"

#include <algorithm>

namespace engine {

namespace {
// Render textures between begin() and end(), innermost last.
std::vector<RenderTexture*>& drawing() {
    static std::vector<RenderTexture*> stack;
    return stack;
}

unsigned nextTextureId = 0;
}  // namespace

bool PaintedArea::covers(Vec2 worldPoint) const {
    // Tested in the node's own space, so a rotated or scaled node needs no special case. Points on
    // the edge count as inside.
    const Vec2 p = worldToNode.apply(worldPoint);
    if (p.x < 0 || p.y < 0 || p.x > size.width || p.y > size.height)
        return false;
    if (shape == PictureShape::Box)
        return true;
    // Maps the box to -1..1 on both axes and keeps the inscribed ellipse. In a 100 by 50 node,
    // (50, 25) becomes (0, 0) and is covered; the corner (0, 0) becomes (-1, -1), whose sum 2 is
    // outside.
    const float dx = p.x / size.width * 2 - 1;
    const float dy = p.y / size.height * 2 - 1;
    return dx * dx + dy * dy <= 1;
}

unsigned char Image::alphaAt(int x, int row) const {
    if (x < 0 || row < 0 || x >= width_ || row >= height_)
        return 0;
    return alpha_[static_cast<size_t>(row) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
}

bool RenderTexture::init(int width, int height) {
    if (width <= 0 || height <= 0)
        return false;
    width_ = width;
    height_ = height;
    const Size size(static_cast<float>(width), static_cast<float>(height));
    setContentSize(size);
    texture_ = RenderedTexture::create("render_texture_" + std::to_string(++nextTextureId), size);
    sprite_ = Sprite::createWithTexture(texture_.get());
    return true;
}

RenderTexture::~RenderTexture() {
    // A texture destroyed before its end() would otherwise leave a dangling pointer for
    // recordPaint() to follow.
    std::erase(drawing(), this);
}

void RenderTexture::begin() {
    drawing().push_back(this);
}

void RenderTexture::end() {
    auto& stack = drawing();
    // Searched from the innermost entry, so nested begin() calls on one texture are undone one at
    // a time. An end() without a begin() does nothing.
    auto it = std::find(stack.rbegin(), stack.rend(), this);
    if (it != stack.rend())
        stack.erase(std::next(it).base());
}

bool RenderTexture::isDrawing() const {
    const auto& stack = drawing();
    return std::find(stack.begin(), stack.end(), this) != stack.end();
}

void RenderTexture::drawNode(Node* node) {
    if (!node)
        return;
    // Inside a begin() of the caller's, the matching end() is left to the caller.
    const bool own = !isDrawing();
    if (own)
        begin();
    node->visit();
    if (own)
        end();
}

unsigned char RenderTexture::alphaAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return 0;
    // A pixel is sampled at its centre: pixel 0 at 0.5.
    const Vec2 centre(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
    const bool covered =
        std::any_of(drawn().begin(), drawn().end(), [&](const PaintedArea& d) { return d.covers(centre); });
    return covered ? 255 : 0;
}

// Rows are stored in the opposite order to alphaAt()'s y: with a height of 4, row 0 is read from y
// = 3.
Image RenderTexture::newImage() const {
    std::vector<unsigned char> alpha;
    alpha.reserve(static_cast<size_t>(width_) * static_cast<size_t>(height_));
    for (int row = 0; row < height_; ++row)
        for (int x = 0; x < width_; ++x)
            alpha.push_back(alphaAt(x, height_ - 1 - row));
    return Image(width_, height_, std::move(alpha));
}

void RenderTexture::recordPaint(const Node& node, PictureShape shape) {
    if (drawing().empty())
        return;
    const Rect bounds = node.getWorldBoundingBox();
    if (bounds.size.width <= 0 || bounds.size.height <= 0)
        return;
    const auto* sprite = dynamic_cast<const Sprite*>(&node);
    std::string picture;
    if (sprite)
        picture =
            sprite->getSpriteFrameName().empty() ? sprite->getTextureName() : sprite->getSpriteFrameName();
    drawing().back()->texture_->painted_.push_back({node.getName(), std::move(picture), bounds,
                                                    node.worldToNodeTransform(), node.getContentSize(),
                                                    shape});
}

}  // namespace engine
