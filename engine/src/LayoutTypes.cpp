// The node types a layout file can name, with the fields each reads.
#include <cjson/cJSON.h>

#include "engine/LayoutLoader.h"
#include "engine/ParticleSystem.h"
#include "engine/Skeleton.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/PageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextBMFont.h"

namespace engine {

namespace {

// A value of another type counts as absent, as in the two helpers below. The string is copied out,
// so it may outlive the parsed document.
std::string text(const cJSON* object, const char* key, const std::string& fallback = "") {
    const cJSON* v = cJSON_GetObjectItemCaseSensitive(object, key);
    return cJSON_IsString(v) ? v->valuestring : fallback;
}

float number(const cJSON* object, const char* key, float fallback) {
    const cJSON* v = cJSON_GetObjectItemCaseSensitive(object, key);
    return cJSON_IsNumber(v) ? static_cast<float>(v->valuedouble) : fallback;
}

// Only JSON true and false count: "loop": 0 is a number and yields the fallback.
bool flag(const cJSON* object, const char* key, bool fallback) {
    const cJSON* v = cJSON_GetObjectItemCaseSensitive(object, key);
    return cJSON_IsBool(v) ? cJSON_IsTrue(v) : fallback;
}

// Any other word means vertical, just like a missing field.
ui::ScrollView::Direction scrollDirection(const cJSON* object) {
    const std::string d = text(object, "direction", "vertical");
    if (d == "horizontal")
        return ui::ScrollView::Direction::Horizontal;
    if (d == "both")
        return ui::ScrollView::Direction::Both;
    return ui::ScrollView::Direction::Vertical;
}

// Shared by scroll views and list views. The inner size is applied only when it is an array of
// two, such as [800, 1200]; otherwise the view keeps the one it has.
void applyScroll(ui::ScrollView* view, const cJSON* object) {
    view->setDirection(scrollDirection(object));
    const cJSON* inner = cJSON_GetObjectItemCaseSensitive(object, "innerSize");
    if (cJSON_IsArray(inner) && cJSON_GetArraySize(inner) == 2)
        view->setInnerContainerSize({static_cast<float>(cJSON_GetArrayItem(inner, 0)->valuedouble),
                                     static_cast<float>(cJSON_GetArrayItem(inner, 1)->valuedouble)});
}

}  // namespace

// Called from LayoutLoader::reset, so these types come back each time the loader is cleared. Each
// creator reads only what is special to its type; build applies the common fields such as position
// and size afterwards, and those win where both touch the same property. The parsed object is lent
// for the call, and no creator keeps a pointer to it.
void registerBuiltinLayoutTypes(LayoutLoader& loader) {
    loader.registerType("sprite", [](const cJSON* o) { return Sprite::create(text(o, "image")); });
    loader.registerType("image", [](const cJSON* o) { return ui::ImageView::create(text(o, "image")); });
    // Images or a title missing from the layout reach the button as empty strings, and the title
    // size falls back to 24.
    loader.registerType("button", [](const cJSON* o) {
        auto* button = ui::Button::create(text(o, "normal"), text(o, "pressed"), text(o, "disabled"));
        button->setTitleText(text(o, "title"));
        button->setTitleFontSize(number(o, "fontSize", 24));
        return button;
    });
    loader.registerType("text", [](const cJSON* o) {
        return ui::Text::create(text(o, "text"), text(o, "font"), number(o, "fontSize", 24));
    });
    loader.registerType(
        "bitmapText", [](const cJSON* o) { return ui::TextBMFont::create(text(o, "text"), text(o, "fnt")); });
    loader.registerType("loadingBar", [](const cJSON* o) {
        auto* bar = ui::LoadingBar::create(text(o, "image"), number(o, "percent", 0));
        // Only "right" has an effect; with anything else the bar keeps the direction it was
        // created with.
        if (text(o, "direction") == "right")
            bar->setDirection(ui::LoadingBar::Direction::Right);
        return bar;
    });
    loader.registerType("panel", [](const cJSON* o) {
        auto* panel = ui::Layout::create();
        // A panel clips its content only when the layout asks for it.
        panel->setClippingEnabled(flag(o, "clipping", false));
        return panel;
    });
    loader.registerType("scrollView", [](const cJSON* o) {
        auto* view = ui::ScrollView::create();
        applyScroll(view, o);
        return view;
    });
    loader.registerType("listView", [](const cJSON* o) {
        auto* view = ui::ListView::create();
        applyScroll(view, o);
        return view;
    });
    // No fields of its own are read, so "direction" or "innerSize" on a page view changes nothing.
    loader.registerType("pageView", [](const cJSON*) { return ui::PageView::create(); });
    loader.registerType("particle", [](const cJSON* o) { return ParticleSystem::create(text(o, "file")); });
    loader.registerType("skeleton", [](const cJSON* o) {
        auto* skeleton = SkeletonAnimation::create(text(o, "skeleton"), text(o, "atlas"));
        // Without a name no animation is started; with one, it loops unless "loop" is false.
        if (const std::string animation = text(o, "animation"); !animation.empty())
            skeleton->setAnimation(0, animation, flag(o, "loop", true));
        return skeleton;
    });
}

}  // namespace engine
