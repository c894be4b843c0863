#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Ref.h"

namespace engine {

// Where a picture is opaque when what was drawn is read back (see RenderTexture): its whole
// rectangle, or the ellipse inscribed in it (a round picture with transparent corners).
enum class PictureShape { Box, Ellipse };

// A named picture: its size, its shape and the texture (sheet or file) it lives in.
class SpriteFrame : public Ref {
  public:
    static SpriteFrame* create(const std::string& name, Size size, const std::string& textureName = {}) {
        return createRef<SpriteFrame>(name, size, textureName);
    }
    bool init(const std::string& name, Size size, const std::string& textureName);

    const std::string& getName() const { return name_; }
    Size getOriginalSize() const { return size_; }
    const std::string& getTextureName() const { return textureName_; }
    PictureShape getShape() const { return shape_; }
    void setShape(PictureShape shape) { shape_ = shape; }

  private:
    std::string name_;
    Size size_;
    std::string textureName_;
    PictureShape shape_ = PictureShape::Box;
};

// The frames of the loaded sprite sheets, by name.
//
// Sheets are ours: a sheet file (whatever its extension, ".plist" included) is read through
// FileUtils, and when it is JSON with a "frames" object, each member declares a frame:
//   {"frames": {"unlucky/boss/booster_item_101.png": {"w": 120, "h": 96}, ...}}
// (a missing "w" or "h" is kDefaultFrameSize; "shape": "ellipse" makes the frame round). Any other content,
// or no file, records the sheet as loaded with no frames. Lookups are lenient: a name no sheet declares gives
// a frame of kDefaultFrameSize and is recorded as a miss; strict mode gives null instead.
class SpriteFrameCache {
  public:
    static constexpr Size kDefaultFrameSize{64, 64};

    static SpriteFrameCache& instance();

    // True when the file declared frames. A sheet already loaded is not read again.
    bool addSpriteFramesWithFile(const std::string& sheet);
    bool isSheetLoaded(const std::string& sheet) const { return sheets_.contains(sheet); }
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    // Whether a sheet (or addSpriteFrame) declared the name.
    bool hasSpriteFrame(const std::string& name) const { return frames_.contains(name); }
    SpriteFrame* getSpriteFrameByName(const std::string& name);

    void setStrict(bool strict) { strict_ = strict; }
    bool isStrict() const { return strict_; }
    // Names looked up that no sheet declared, in order, once each.
    const std::vector<std::string>& misses() const { return misses_; }

    void reset();

  private:
    SpriteFrameCache() = default;
    SpriteFrame* placeholderFor(const std::string& name);

    std::map<std::string, RefPtr<SpriteFrame>> frames_;
    std::map<std::string, RefPtr<SpriteFrame>> placeholders_;
    std::map<std::string, bool> sheets_;  // loaded sheets: whether each declared frames
    std::vector<std::string> misses_;
    bool strict_ = false;
};

}  // namespace engine
