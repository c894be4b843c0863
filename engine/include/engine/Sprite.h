#pragma once

#include <map>
#include <string>

#include "engine/Node.h"
#include "engine/Shader.h"
#include "engine/SpriteFrameCache.h"

namespace engine {

// A picture in memory: a name (the file, or a render texture's own name) and a size.
class Texture2D : public Ref {
  public:
    static Texture2D* create(const std::string& name, Size size) { return createRef<Texture2D>(name, size); }
    bool init(const std::string& name, Size size);

    const std::string& getName() const { return name_; }
    Size getContentSize() const { return size_; }

    // Sampling: smoothed (the default) or nearest pixel, for crisp pixel art. Only kept.
    bool isAntiAliased() const { return antiAliased_; }
    void setAliasTexParameters() { antiAliased_ = false; }
    void setAntiAliasTexParameters() { antiAliased_ = true; }

  private:
    std::string name_;
    Size size_;
    bool antiAliased_ = true;
};

// Textures loaded by file name. No image is decoded: a file's size is the size a sheet declares
// for a frame of the same name, else SpriteFrameCache::kDefaultFrameSize.
class TextureCache {
  public:
    static TextureCache& instance();

    Texture2D* addImage(const std::string& file);
    void reset() { textures_.clear(); }

  private:
    TextureCache() = default;

    std::map<std::string, RefPtr<Texture2D>> textures_;
};

// A node that shows one sprite frame. Its content size is the frame's size; the frame, the
// texture, the flips and the effect are kept for tests to read.
class Sprite : public Node {
  public:
    Sprite() { setAnchorPoint(kAnchorCentre); }
    // An empty sprite: no frame, size 0.
    static Sprite* create() { return createRef<Sprite>(); }
    // The whole picture; an empty name gives an empty sprite.
    static Sprite* create(const std::string& file);
    // Null only when the frame cache is strict and does not know the name.
    static Sprite* createWithSpriteFrameName(const std::string& frameName);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithTexture(Texture2D* texture);

    // The whole texture becomes the frame.
    void setTexture(Texture2D* texture);
    // An empty name changes nothing.
    void setTexture(const std::string& file);
    Texture2D* getTexture() const { return texture_.get(); }
    const std::string& getTextureName() const;

    void setSpriteFrame(SpriteFrame* frame);
    // Keeps the current frame when the name is unknown to a strict frame cache.
    void setSpriteFrame(const std::string& frameName);
    SpriteFrame* getSpriteFrame() const { return frame_.get(); }
    const std::string& getSpriteFrameName() const;

    bool isFlippedX() const { return flippedX_; }
    bool isFlippedY() const { return flippedY_; }
    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }

    // Draws through a program of the shader cache (ShaderCache::kGrey); false, and no change,
    // for a name the cache does not hold. An empty name goes back to normal drawing.
    bool setEffect(const std::string& name);
    const std::string& getEffect() const { return effect_; }
    GLProgram* getGLProgram() const { return program_.get(); }

    void draw() override;

  private:
    RefPtr<Texture2D> texture_;
    RefPtr<SpriteFrame> frame_;
    RefPtr<GLProgram> program_;
    std::string effect_;
    bool flippedX_ = false;
    bool flippedY_ = false;
};

}  // namespace engine
