#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/Sprite.h"

namespace engine {

// What a read-back gives: the alpha of each pixel, rows from the top as images are stored.
class Image {
  public:
    Image(int width, int height, std::vector<unsigned char> alpha)
        : width_(width), height_(height), alpha_(std::move(alpha)) {}
    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    // 0 outside the image.
    unsigned char alphaAt(int x, int row) const;

  private:
    int width_;
    int height_;
    std::vector<unsigned char> alpha_;
};

// A node painted into a render texture: where it lay when it was painted.
struct PaintedArea {
    std::string name;
    // The picture a sprite showed (its frame or texture); empty for a text.
    std::string picture;
    Rect worldBounds;
    AffineTransform worldToNode;
    Size size;
    PictureShape shape = PictureShape::Box;

    bool covers(Vec2 worldPoint) const;
};

// The texture a render texture paints into. It keeps what was painted, so that a sprite showing
// it shows those nodes where they lay, and is clear elsewhere.
class RenderedTexture : public Texture2D {
  public:
    static RenderedTexture* create(const std::string& name, Size size) {
        return createRef<RenderedTexture>(name, size);
    }
    const std::vector<PaintedArea>& painted() const { return painted_; }

  private:
    friend class RenderTexture;
    std::vector<PaintedArea> painted_;
};

// An off-screen picture of w x h pixels. World point (x, y) lands on pixel (x, y), origin at the
// bottom left. Nothing is rasterised: between begin() and end(), every painting node that is
// visited (a sprite or a label with content) is recorded where it lies, and a pixel reads back
// opaque (255) when a recorded node covers its centre, else transparent (0). A node covers its
// own rectangle, turned and scaled as it was drawn; a sprite whose frame is round
// (PictureShape::Ellipse) only the ellipse inscribed in it.
class RenderTexture : public Node {
  public:
    static RenderTexture* create(int width, int height) { return createRef<RenderTexture>(width, height); }
    using Node::init;
    bool init(int width, int height);
    ~RenderTexture() override;

    void begin();
    void end();
    bool isDrawing() const;
    // Visits the node into this texture, inside a begin/end of its own when none is open.
    void drawNode(Node* node);
    // Forgets what was drawn: every pixel transparent again.
    void clear() { texture_->painted_.clear(); }

    const std::vector<PaintedArea>& drawn() const { return texture_->painted(); }
    int getPixelsWide() const { return width_; }
    int getPixelsHigh() const { return height_; }
    // Pixel (x, y) from the bottom left; 0 outside.
    unsigned char alphaAt(int x, int y) const;
    Image newImage() const;

    Texture2D* getTexture() const { return texture_.get(); }
    // A sprite showing the texture.
    Sprite* getSprite() const { return sprite_.get(); }

    // Called by painting nodes from draw(): records the node into the texture being drawn.
    static void recordPaint(const Node& node, PictureShape shape = PictureShape::Box);

  private:
    int width_ = 0;
    int height_ = 0;
    RefPtr<RenderedTexture> texture_;
    RefPtr<Sprite> sprite_;
};

}  // namespace engine
