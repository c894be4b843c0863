/*
 * Confirms the purchase of the boss pass and brings the scene up to date with it. onPassBought is
 * static in use: it records the pass, refreshes what the scene already shows, and creates this
 * popup, whose only button closes it.
 */
#include "merge/shop/LayerMergeBossPurchase.h"

#include "app/LabelText.h"
#include "app/NameTable.h"
#include "app/Popup.h"
#include "engine/ui/Text.h"
#include "merge/boss/LayerMergeBoss.h"
#include "merge/boss/LayerMergeBossOffer.h"
#include "merge/model/MergeConfigManager.h"
#include "play/HudItem.h"

namespace {
constexpr int kLayoutSlot = 5226;
constexpr int kOpenTo = 20;
constexpr int kCloseTextId = 3;
constexpr int kTitleTextId = 726;
}  // namespace

bool LayerMergeBossPurchase::init() {
    if (!openLayout(kLayoutSlot, kOpenTo))
        return false;
    auto* close = wire(child<engine::ui::Widget>(slotPath({3, 4, 13})), 0);
    setLabelTextById(engine::findChild<engine::ui::Text>(close, "Text"), kCloseTextId);
    setLabelTextById(child<engine::ui::Text>(slotPath({3, 4, 30})), kTitleTextId);
    // Nothing changes: open merge screens redraw their drop counts.
    MergeConfigManager::add(EMergeConfig::BossDropCount, 0);
    return true;
}

void LayerMergeBossPurchase::onButton(engine::ui::Widget*, int tag) {
    if (tag == 0)
        closeWith(kPopupCloseFrom, kPopupCloseTo, false);
}

void LayerMergeBossPurchase::onPassBought(engine::Node* scene) {
    // Comes before the scene check, so the pass is recorded even when there is no scene to update,
    // and before the track's refresh, so that the redraw can see it.
    LayerMergeBoss::setVip();
    if (!scene)
        return;
    if (auto* track =
            dynamic_cast<LayerMergeBoss*>(scene->getChildByName(nameFromTable(LayerMergeBoss::kNameSlot))))
        track->refresh();
    // The offer is taken away before the popup is added, as the pass it sells is now owned.
    if (engine::Node* offer = scene->getChildByName(nameFromTable(LayerMergeBossOffer::kNameSlot)))
        offer->removeFromParent();
    if (LayerMergeBossPurchase* popup = create())
        scene->addChild(popup, kZOrder);
}
