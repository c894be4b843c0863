/*
 * Gives sprites their picture, either a whole texture or a named frame, and keeps texture, frame
 * and content size in step. Textures are shared through a cache that creates them on first
 * request. Drawing passes the frame's shape to RenderTexture, so a sprite without a frame paints
 * nothing.
 */
#include "engine/Sprite.h"

#include "engine/Log.h"
#include "engine/RenderTexture.h"

namespace engine {

namespace {
// Lets the getters below return a reference even when there is no texture or frame.
const std::string kNoName;
}

bool Texture2D::init(const std::string& name, Size size) {
    name_ = name;
    size_ = size;
    return true;
}

TextureCache& TextureCache::instance() {
    static TextureCache cache;
    return cache;
}

Texture2D* TextureCache::addImage(const std::string& file) {
    // The lookup inserts an empty slot for a new name, and the reference lets the code below fill
    // it in place.
    RefPtr<Texture2D>& texture = textures_[file];
    if (!texture) {
        auto& frames = SpriteFrameCache::instance();
        Size size = frames.hasSpriteFrame(file) ? frames.getSpriteFrameByName(file)->getOriginalSize()
                                                : SpriteFrameCache::kDefaultFrameSize;
        texture = Texture2D::create(file, size);
    }
    return texture.get();
}

Sprite* Sprite::create(const std::string& file) {
    Sprite* sprite = create();
    sprite->setTexture(file);
    return sprite;
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& frameName) {
    return createWithSpriteFrame(SpriteFrameCache::instance().getSpriteFrameByName(frameName));
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    if (!frame)
        return nullptr;
    Sprite* sprite = create();
    sprite->setSpriteFrame(frame);
    return sprite;
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    if (!texture)
        return nullptr;
    Sprite* sprite = create();
    sprite->setTexture(texture);
    return sprite;
}

void Sprite::setTexture(Texture2D* texture) {
    if (!texture)
        return;
    texture_ = texture;
    // A frame spanning the full texture is made here because draw() needs one.
    frame_ = SpriteFrame::create(texture->getName(), texture->getContentSize());
    setContentSize(texture->getContentSize());
}

void Sprite::setTexture(const std::string& file) {
    if (!file.empty())
        setTexture(TextureCache::instance().addImage(file));
}

const std::string& Sprite::getTextureName() const {
    return texture_ ? texture_->getName() : kNoName;
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame)
        return;
    frame_ = frame;
    // The cache is asked only when the frame belongs to a different texture, so switching between
    // frames of one texture keeps it.
    if (getTextureName() != frame->getTextureName())
        texture_ = TextureCache::instance().addImage(frame->getTextureName());
    setContentSize(frame->getOriginalSize());
}

void Sprite::setSpriteFrame(const std::string& frameName) {
    SpriteFrame* frame = SpriteFrameCache::instance().getSpriteFrameByName(frameName);
    if (!frame)
        log("sprite", "%s keeps its frame: no frame %s", getName().c_str(), frameName.c_str());
    // A null frame is passed on deliberately: the overload above ignores it and the old picture
    // stays.
    setSpriteFrame(frame);
}

const std::string& Sprite::getSpriteFrameName() const {
    return frame_ ? frame_->getName() : kNoName;
}

bool Sprite::setEffect(const std::string& name) {
    GLProgram* program = name.empty() ? nullptr : ShaderCache::instance().getProgram(name);
    // An unknown name leaves the previous effect in place, while an empty name clears it and
    // succeeds.
    if (!name.empty() && !program)
        return false;
    effect_ = name;
    program_ = program;
    return true;
}

void Sprite::draw() {
    if (frame_)
        RenderTexture::recordPaint(*this, frame_->getShape());
}

}  // namespace engine
