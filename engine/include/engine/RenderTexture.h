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

// An off-screen picture of w x h pixels. World point (x, y) lands on pixel (x, y), origin at the
// bottom left. Nothing is rasterised: between begin() and end(), every painting node that is
// visited (a sprite or a label with content) is recorded where it lies, and a pixel reads back
// opaque (255) when a recorded node covers its centre, else transparent (0). A node covers its
// own rectangle, turned and scaled as it was drawn; a sprite whose frame is round
// (PictureShape::Ellipse) only the ellipse inscribed in it.
class RenderTexture : public Node {
  public:
    struct Drawn {
        std::string name;
        Rect worldBounds;
        AffineTransform worldToNode;
        Size size;
        PictureShape shape = PictureShape::Box;

        bool covers(Vec2 worldPoint) const;
    };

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
    void clear() { drawn_.clear(); }

    const std::vector<Drawn>& drawn() const { return drawn_; }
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
    std::vector<Drawn> drawn_;
    RefPtr<Texture2D> texture_;
    RefPtr<Sprite> sprite_;
};

}  // namespace engine
