/*
 * Keeps running totals of coins and item counts and writes them to the panel's labels. init finds
 * the panel, then addPackContents may be called once for each bundle, adding to the totals rather
 * than replacing them.
 */
#include "store/LayerCoinsPurchaseComplete.h"

#include <string>

#include "app/LabelText.h"
#include "app/NameTable.h"
#include "app/Popup.h"
#include "app/PressStyle.h"
#include "app/UiUtilities.h"
#include "engine/LayoutLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "play/Saturating.h"

namespace {
constexpr int kLayoutSlot = 4112;
constexpr int kOpenTo = 20;
}  // namespace

bool LayerCoinsPurchaseComplete::init() {
    if (!engine::Layer::init())
        return false;
    playEffect(kSoundPopupOpen);
    const PopupLayout popup = openPopupLayout(this, nameFromTable(kLayoutSlot), kOpenTo);
    if (!popup.root)
        return false;
    timeline_ = popup.timeline;
    addBlockingBackdrop(popup.root, "backdrop");
    panel_ = engine::findChild<engine::Node>(popup.root, "panel");
    if (auto* close = engine::findChild<engine::ui::Button>(panel_, "close_button"))
        close->addTouchEventListener(
            [this](engine::Ref* sender, engine::ui::TouchEventType type) { onTouch(sender, type); });
    return true;
}

void LayerCoinsPurchaseComplete::addPackContents(int coins, const LayerCoinStore::BundleCounts& counts) {
    // saturatingAdd keeps a total at the limit of int instead of overflowing. Bundles of 15000 and
    // 37500 coins show 52500.
    coins_ = saturatingAdd(coins_, coins);
    setLabelText(engine::findChild<engine::ui::Text>(panel_, "coins"), std::to_string(coins_));
    // Count k belongs to label count_<k>, so the labels follow the item order of the bundle table.
    for (size_t k = 0; k < counts.size(); ++k) {
        counts_[k] = saturatingAdd(counts_[k], counts[k]);
        setLabelText(engine::findChild<engine::ui::Text>(panel_, "count_" + std::to_string(k)),
                     "x" + std::to_string(counts_[k]));
    }
}

void LayerCoinsPurchaseComplete::onTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
    if (!applyPressStyle(dynamic_cast<engine::Node*>(sender), type) || closing_)
        return;
    // Set before the animation starts: isClosing() is then already true while the popup is still
    // on screen, and further presses are ignored.
    closing_ = true;
    playEffect(kSoundPopupClose);
    closePopup(this, timeline_.get());
}
