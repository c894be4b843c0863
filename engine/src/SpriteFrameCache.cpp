/*
 * Maps names to sprite frames, filled from JSON sheets whose "frames" object holds one entry per
 * frame. The outcome of loading a sheet is remembered until reset, so asking for it again costs
 * only a lookup. A name that is not found is noted once as a miss and then yields null in strict
 * mode, or a placeholder of the default size otherwise.
 */
#include "engine/SpriteFrameCache.h"

#include <algorithm>

#include "MediaJson.h"
#include "engine/Log.h"

namespace engine {

namespace {
// A negative width or height in the sheet becomes 0.
Size declaredSize(const cJSON* entry) {
    const auto fallback = SpriteFrameCache::kDefaultFrameSize;
    return {std::max(0.0f, media::numberOr(entry, "w", fallback.width)),
            std::max(0.0f, media::numberOr(entry, "h", fallback.height))};
}

PictureShape declaredShape(const cJSON* entry) {
    const cJSON* shape = cJSON_GetObjectItemCaseSensitive(entry, "shape");
    return cJSON_IsString(shape) && std::string(shape->valuestring) == "ellipse" ? PictureShape::Ellipse
                                                                                 : PictureShape::Box;
}
}  // namespace

bool SpriteFrame::init(const std::string& name, Size size, const std::string& textureName) {
    name_ = name;
    size_ = size;
    // Without a texture name the frame's own name doubles as its texture.
    textureName_ = textureName.empty() ? name : textureName;
    return true;
}

SpriteFrameCache& SpriteFrameCache::instance() {
    static SpriteFrameCache cache;
    return cache;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& sheet) {
    if (auto loaded = sheets_.find(sheet); loaded != sheets_.end())
        return loaded->second;
    // Marked as failed before the read, so a sheet that is missing or has no frames object returns
    // false on later calls without being read or logged again.
    sheets_[sheet] = false;
    media::JsonPtr json = media::readJsonResource(sheet);
    const cJSON* frames = json ? cJSON_GetObjectItemCaseSensitive(json.get(), "frames") : nullptr;
    if (!cJSON_IsObject(frames)) {
        log("frames", "sheet %s declares no frames", sheet.c_str());
        return false;
    }
    const cJSON* entry = nullptr;
    cJSON_ArrayForEach(entry, frames) {
        if (!entry->string)
            continue;
        SpriteFrame* frame = SpriteFrame::create(entry->string, declaredSize(entry), sheet);
        frame->setShape(declaredShape(entry));
        // If two sheets declare the same name, the one loaded later replaces the frame.
        addSpriteFrame(frame, entry->string);
    }
    sheets_[sheet] = true;
    return true;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (frame)
        frames_[name] = frame;
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) {
    auto it = frames_.find(name);
    if (it != frames_.end())
        return it->second.get();
    // The search keeps each missed name once, in the order of first request.
    if (std::find(misses_.begin(), misses_.end(), name) == misses_.end())
        misses_.push_back(name);
    if (strict_) {
        log("frames", "no sprite frame %s", name.c_str());
        return nullptr;
    }
    return placeholderFor(name);
}

SpriteFrame* SpriteFrameCache::placeholderFor(const std::string& name) {
    // The lookup creates an empty slot that is filled on first use, so repeated requests share one
    // placeholder. Placeholders stay out of frames_, so a real frame added later under the name is
    // found first.
    RefPtr<SpriteFrame>& frame = placeholders_[name];
    if (!frame)
        frame = SpriteFrame::create(name, kDefaultFrameSize);
    return frame.get();
}

void SpriteFrameCache::reset() {
    frames_.clear();
    placeholders_.clear();
    sheets_.clear();
    misses_.clear();
    strict_ = false;
}

}  // namespace engine
