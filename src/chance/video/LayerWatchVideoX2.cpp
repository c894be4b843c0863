/*
 * Offers a video for coins on the home scene and shows the reward once it was watched. The offer
 * counts how often it was asked for and appears only on some of those calls. Its video button just
 * sends the request; onVideoWatched then pays, removes the offer and puts up the second popup.
 * That popup pays nothing itself: its buttons play the coin effect for coins already in the
 * wallet.
 */
#include "chance/video/LayerWatchVideoX2.h"

#include "app/LabelText.h"
#include "app/LayoutGeometry.h"
#include "app/LocalText.h"
#include "app/NameTable.h"
#include "app/Settings.h"
#include "app/UiUtilities.h"
#include "app/VideoAdManager.h"
#include "chance/ChanceScreens.h"
#include "engine/Actions.h"
#include "flow/SceneHome.h"
#include "play/CoinCounter.h"
#include "play/CoinWallet.h"
#include "play/LevelDataManager.h"

using namespace chance;

namespace {
constexpr const char* kTable = "table_level_treasure_express.csv";
constexpr int kOfferLayoutSlot = 1535;
constexpr int kCompleteLayoutSlot = 1545;
constexpr int kGroupSlot = 3;
constexpr int kPopupSlot = 4;
constexpr int kCloseSlot = 12;
constexpr int kTitleSlot = 64;
constexpr int kVideoSlot = 1542;
constexpr int kVideoLabelSlot = 1544;
constexpr int kMessageSlot = 6;
constexpr int kCollectSlot = 13;
constexpr int kSecondMessageSlot = 1084;
constexpr int kOpenTo = 305;
constexpr int kIdleFrom = 65;
constexpr int kCloseTag = 0;
constexpr int kVideoTag = 1;
}  // namespace

// The offer ---------------------------------------------------------------------------------------------

bool LayerWatchVideoX2Offer::canAutoShow() {
    // Returns before the counter is touched, so calls below the starting level do not bring the
    // offer closer.
    if (LevelDataManager::level() < kFromLevel)
        return false;
    const int asked = getIntSetting(kCounterKey, 0);
    // Asking has a side effect: each call that gets this far is counted, so call it once per real
    // chance to show.
    setIntSetting(kCounterKey, asked + 1);
    // True on the last call of each round: if kShowEvery were 3, the counts 0 and 1 would give
    // false, 2 true, and 5 true again.
    return asked % kShowEvery == kShowEvery - 1;
}

bool LayerWatchVideoX2Offer::showOnHome(engine::Node* home) {
    if (!home || SceneHome::fromType == EnterLevelFromType::StartUp)
        return false;
    // The table name is the key shared with onVideoWatched, which removes the offer by it; here it
    // also keeps a second offer from being stacked on the first.
    const std::string name = nameFromTable(kNameSlot);
    if (home->getChildByName(name))
        return false;
    LayerWatchVideoX2Offer* offer = create();
    if (!offer)
        return false;
    home->addChild(offer, 0, name);
    return true;
}

bool LayerWatchVideoX2Offer::init() {
    if (!openLayout(kOfferLayoutSlot, kOpenTo))
        return false;
    // The opening runs to frame 305, about 5.08 seconds at 60 frames a second. Then the timeline
    // goes back to frame 65, which skips the opening part and repeats only the idle stretch.
    callAfterDelay(
        this, [this] { playFrames(timeline(), kIdleFrom, kOpenTo, true); }, static_cast<float>(kOpenTo) / 60);
    engine::Node* panel = slotChild(root(), {kGroupSlot});
    wire(slotChild<engine::ui::Widget>(panel, {kCloseSlot}), kCloseTag);
    auto* video = wire(slotChild<engine::ui::Widget>(panel, {kVideoSlot}), kVideoTag);
    setLabelText(slotChild(panel, {kTitleSlot}), LocalText::getCell(kTable, 17));
    setLabelText(slotChild(video, {kVideoLabelSlot}), LocalText::getCell(kTable, 18));
    return true;
}

void LayerWatchVideoX2Offer::onButton(engine::ui::Widget*, int tag) {
    // The offer stays open while the video is requested, so it is still there if no reward
    // follows.
    if (tag == kVideoTag) {
        playEffect(kSoundButton);
        VideoAdManager::request(kVideoDoubleReward);
        return;
    }
    // Drops the delayed idle call, which could otherwise fire during the close and pull the
    // timeline back to frame 65. It comes before closeWith so that it cannot cancel anything the
    // close starts.
    stopAllActions();
    closeWith(400, 420, true);
}

// After the video -----------------------------------------------------------------------------------

void LayerWatchVideoX2Complete::onVideoWatched(engine::Node* home) {
    // Paid first, before the scene is looked at, so the coins arrive even when there is no home or
    // the popup cannot be created.
    CoinWallet::addCoins(kCoins);
    if (!home)
        return;
    home->removeChildByName(nameFromTable(LayerWatchVideoX2Offer::kNameSlot));
    // A reward popup still open is kept rather than doubled; the coins of the second video are
    // added all the same.
    if (!home->getChildByName(kName))
        if (LayerWatchVideoX2Complete* complete = create())
            home->addChild(complete, 1, kName);
}

bool LayerWatchVideoX2Complete::init() {
    if (!openLayout(kCompleteLayoutSlot, 20))
        return false;
    engine::Node* panel = slotChild(root(), {kGroupSlot, kPopupSlot});
    setLabelText(engine::findChild<engine::Node>(slotChild(panel, {kMessageSlot}), "Text"),
                 LocalText::getCell(kTable, 20));
    auto* collect = wire(slotChild<engine::ui::Widget>(panel, {kCollectSlot}), 0);
    setLabelText(engine::findChild<engine::Node>(collect, "Text"), LocalText::getCell(kTable, 22));
    // Close and collect share one tag because leaving either way loses nothing.
    wire(slotChild<engine::ui::Widget>(panel, {kCloseSlot}), 0);
    setLabelText(slotChild(panel, {kSecondMessageSlot}), LocalText::getCell(kTable, 21));
    return true;
}

// Every button ends here, so the coin effect plays whichever one is tapped.
void LayerWatchVideoX2Complete::onButton(engine::ui::Widget*, int) {
    engine::Node* host = getParent();
    if (host) {
        // The start point follows the layout's width, while the end point is converted into the
        // parent's space, where the effect is shown. Without a parent the effect is skipped and
        // the popup still closes.
        const engine::Vec2 from{isWideLayout() ? 720.0f : 640.0f, 360};
        CoinCounter::showPaidCoinsEffect(host, from, host->convertToNodeSpace(CoinCounter::endPos()), kCoins);
    }
    closeWith(80, 100, false);
}
