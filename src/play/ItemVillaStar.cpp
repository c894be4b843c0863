/*
 * Keeps no star count of its own: the static getter and setter go through the links in hudLinks()
 * when these are set and through the integer setting top_star_num otherwise. A tap therefore
 * writes the new count first and then redraws the label from the getter.
 */
#include "play/ItemVillaStar.h"

#include "app/LabelText.h"
#include "app/NameTable.h"
#include "app/Settings.h"
#include "app/UiUtilities.h"
#include "engine/ui/Text.h"
#include "play/HudLinks.h"
#include "play/Saturating.h"

namespace {
constexpr int kLayoutSlot = 788;
constexpr int kNodeNameSlot = 1339;
constexpr int kButtonSlot = 678;
constexpr int kStarSlot = 635;
constexpr int kStarsPerTap = 9;
constexpr const char* kStarKey = "top_star_num";
}  // namespace

int ItemVillaStar::topStarCount() {
    const auto& count = hudLinks().villaStarCount;
    return count ? count() : getIntSetting(kStarKey, 0);
}

void ItemVillaStar::setTopStarCount(int count) {
    // Getter and setter pick their store separately, so the two links have to be set as a pair;
    // with just one of them, reads and writes would go to different places.
    if (const auto& set = hudLinks().setVillaStarCount)
        set(count);
    else
        setIntSetting(kStarKey, count);
}

void ItemVillaStar::bindWidget(engine::Node* widget, engine::Node* parent) {
    if (!attach(widget, parent, kLayoutSlot, nameFromTable(kNodeNameSlot)))
        return;
    auto* button = child<engine::ui::Widget>(nameFromTable(kButtonSlot));
    listenTo(button);
    // Converted once, here: a button that moves later does not change starPosition().
    if (auto* star = engine::findChild<engine::Node>(button, nameFromTable(kStarSlot)))
        starPosition_ = star->convertToWorldSpaceAR(engine::Vec2());
    label_ = engine::findChild<engine::ui::Text>(button, "Text");
    refreshDisplay();
}

void ItemVillaStar::refreshDisplay() {
    setLabelText(label_, std::to_string(topStarCount()));
}

void ItemVillaStar::onTouch(engine::ui::Widget* button, engine::ui::TouchEventType type) {
    if (!applyColorPress(button, type))
        return;
    playEffect(kSoundButton);
    setTopStarCount(saturatingAdd(topStarCount(), kStarsPerTap));
    refreshDisplay();
}
