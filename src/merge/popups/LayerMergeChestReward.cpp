/*
 * Offers one chest gift and, on the claim, grants it, flies a picture of it to the coin counter
 * and moves the map on. init fills the texts and wires the claim button; onButton lets one claim
 * through and calls flyChest, which grants first and animates afterwards, so a missing board or
 * picture costs no more than the flight. The map's next offer follows 0.7 s after the claim, the
 * popup's removal about 1.03 s after it.
 */
#include "merge/popups/LayerMergeChestReward.h"

#include <string>

#include "app/LabelText.h"
#include "app/LocalText.h"
#include "app/NameTable.h"
#include "app/Popup.h"
#include "app/UiUtilities.h"
#include "engine/Actions.h"
#include "merge/build/LayerMergeBuildV2.h"
#include "merge/model/ItemMergeChest.h"
#include "merge/screen/LayerMergeBoard.h"
#include "merge/screen/LayerMergeMain.h"
#include "play/CoinCounter.h"
#include "play/HudItem.h"

namespace {

constexpr int kLayoutSlot = 4900;
constexpr int kFlyingChestSlot = 4910;
constexpr int kOpenTo = 20;
constexpr const char* kSound = "everyonebl_exp_ancient";
constexpr int kTagClaim = 0;
constexpr int kTitleRow = 55;
constexpr int kClaimRow = 67;
constexpr int kGainRow = 68;
constexpr float kFlightSeconds = 0.7f;
constexpr float kStartScale = 0.7f;
constexpr float kLandedScale = 0.2f;
constexpr float kRemoveAfter = 1.0333333f;
constexpr float kMoveOnAfter = 0.7f;
const engine::Vec2 kBesideCoins{-70, 0};

std::string innerPath(int slot) {
    return nameFromTable(3) + "/" + nameFromTable(4) + "/" + nameFromTable(slot);
}

std::string mergeCell(int row) {
    return LocalText::getCell("table_level_merge.csv", row);
}

}  // namespace

bool LayerMergeChestReward::init() {
    setCloseSound(kSound);
    if (!openLayout(kLayoutSlot, kOpenTo, kSound))
        return false;
    // Language 0 has the title as a picture; the other languages hide it and show the text of row
    // 55.
    const bool pictureTitle = currentLanguage() == 0;
    setLabelText(showIf(child<engine::Node>(innerPath(30)), !pictureTitle), mergeCell(kTitleRow));
    showIf(child<engine::Node>(innerPath(6)), pictureTitle);
    setLabelText(child<engine::Node>(innerPath(2300)), mergeCell(kGainRow));
    if (auto* claim = wire(child<engine::ui::Widget>(innerPath(13)), kTagClaim))
        setLabelText(claim->findChild("Text"), mergeCell(kClaimRow));
    return true;
}

void LayerMergeChestReward::onButton(engine::ui::Widget* widget, int tag) {
    if (tag != kTagClaim || claimed_)
        return;
    // Set before anything else, so a second tap during the flight neither grants nor starts the
    // timers again.
    claimed_ = true;
    widget->setEnabled(false);
    flyChest();
    playEffect(kSound);
    // The map open on the same screen moves on to its next island.
    engine::RefPtr<engine::Node> parent(getParent());
    // The call holds its own reference to the parent and is due before the popup is removed.
    callAfterDelay(
        this,
        [parent] {
            if (parent)
                LayerMergeBuildV2::offerClaim(parent.get());
        },
        kMoveOnAfter);
}

void LayerMergeChestReward::flyChest() {
    // The chest is the player's with the claim, once per island; the flight only shows it.
    if (LayerMergeBuildV2::claimStageGift())
        ItemMergeChest::addChests(1, kChestKind);
    LayerMergeBoard* board = LayerMergeBoard::instance;
    // Each lookup tolerates a null from the one before; without a board, main screen, counter or
    // picture no flying node is made, and the popup still goes.
    engine::Node* main = board ? board->host() : nullptr;
    auto* screen = dynamic_cast<LayerMergeMain*>(main);
    engine::Node* counter =
        screen ? engine::findChild<engine::Node>(screen->panel(), slotPath({104, 1027})) : nullptr;
    engine::Node* picture = child<engine::Node>(nameFromTable(3) + "/" + nameFromTable(4909));
    const std::string file = nameFromTable(kFlyingChestSlot);
    engine::Node* flying = counter && picture ? engine::LayoutLoader::instance().createNode(file) : nullptr;
    if (flying) {
        // The flying node becomes a child of the main screen, so both ends are converted into that
        // node's space; the target lies 70 units left of the counter's origin.
        const engine::Vec2 from = main->convertToNodeSpace(picture->convertToWorldSpace({0, 0}));
        const engine::Vec2 to = main->convertToNodeSpace(counter->convertToWorldSpace(kBesideCoins));
        flying->setPosition(from);
        flying->setScale(kStartScale);
        main->addChild(flying, 10);
        // Held by reference, as the callback that plays the closing frames runs from another
        // node's action.
        engine::RefPtr<engine::Timeline> timeline(this->timeline());
        flying->runAction(engine::Sequence::create(
            {engine::Spawn::create(
                 {engine::BezierTo::create(kFlightSeconds, {CoinCounter::arcControlPoint(from, to),
                                                            CoinCounter::arcControlPoint(from, to), to}),
                  engine::ScaleTo::create(kFlightSeconds, kLandedScale)}),
             engine::CallFunc::create([timeline] {
                 if (timeline)
                     timeline->gotoFrameAndPlay(kPopupCloseFrom, kPopupCloseTo, false);
             }),
             engine::RemoveSelf::create()}));
    }
    removeNodeAfter(this, kRemoveAfter);
}
