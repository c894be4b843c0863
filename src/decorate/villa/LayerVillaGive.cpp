/*
 * Shows a popup with a scrolling row of villa cells, each marked as locked, in progress or
 * complete, and lets the player choose which villa the home scene displays. Creation runs init,
 * which finds and wires the nodes, and then show, which fills them from VillaState. When a new
 * villa has just been earned, a timed unlock sequence plays instead of normal input and ends by
 * opening that villa. Both that sequence and a tap on an unlocked cell leave through
 * showVillaOnNewHome, which replaces the whole home scene.
 */
#include "decorate/villa/LayerVillaGive.h"

#include <string>

#include "app/LabelText.h"
#include "app/LayoutGeometry.h"
#include "app/LocalText.h"
#include "app/NameTable.h"
#include "app/Popup.h"
#include "app/Settings.h"
#include "decorate/villa/VillaState.h"
#include "decorate/villa/VillaTables.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/LayoutLoader.h"
#include "engine/ParticleSystem.h"
#include "engine/Skeleton.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/ScrollView.h"
#include "flow/SceneHome.h"
#include "play/HudItem.h"
#include "play/ItemVillaBar.h"

namespace {
// The slot constants are keys for nameFromTable, which gives the layout file or node name; they
// are not node tags or indices.
constexpr int kLayoutSlot = 1229;
constexpr int kOpenTo = 20;
constexpr int kCloseSlot = 12;
constexpr int kScrollSlot = 1235;
constexpr int kCellSlot = 1236;
constexpr int kCompleteSlot = 1237;
constexpr int kProgressSlot = 1238;
constexpr int kProgressTextSlot = 1239;
constexpr int kProgressBarSlot = 130;
constexpr int kTitleSlot = 1240;
constexpr int kSubtitleSlot = 1241;
constexpr int kRedDotSlot = 1242;
constexpr int kNoticeSlot = 1244;
constexpr int kNoticePanelSlot = 1248;
constexpr int kTextSlot = 1247;

constexpr int kTitleId = 257;
constexpr int kSubtitleId = 256;
constexpr int kNoticeId = 236;
constexpr int kNoticeZ = 20;
constexpr int kNoticeTo = 120;
constexpr int kEffectZ = 9;
// Horizontal distance between neighbouring cells, used to place the unlock effects over the newest
// one.
constexpr float kCellSpacing = 290;
constexpr float kFadeSeconds = 0.6f;

constexpr const char* kLockSkeleton = "wor_corner/wor_arrow/building_lock.skel";
constexpr const char* kLockAtlas = "wor_corner/wor_arrow/building_lock.atlas";
constexpr const char* kSweepSkeleton = "wor_corner/wor_nonumber/sweep_light.skel";
constexpr const char* kSweepAtlas = "wor_corner/wor_nonumber/sweep_light.atlas";

// Where the red dot stands for each newest villa, in the frame of its rail.
constexpr engine::Vec2 kRedDotPoints[villa::kVillas] = {
    {199.15f, 925}, {199.15f, 1258}, {199.15f, 1591}, {199.15f, 1924}, {199.15f, 2257}};

const engine::Color3B kWhite{255, 255, 255};
const engine::Color3B kLocked{180, 180, 180};

template <typename T = engine::Node>
T* under(engine::Node* parent, int slot) {
    return engine::findChild<T>(parent, nameFromTable(slot));
}
}  // namespace

// The choice and the red dot are stored before SceneHome is created, so the home being built can
// already read them. If creation fails the current scene stays, but the stored choice has still
// changed.
void showVillaOnNewHome(int villa) {
    VillaState::chooseVilla(villa);
    VillaState::setRedDot(false);
    if (SceneHome* home = SceneHome::create())
        engine::Director::instance().replaceSceneWithFade(home, kFadeSeconds);
}

// show needs the nodes that init collects, so it runs only on a popup that was created
// successfully; otherwise the caller gets null.
LayerVillaGive* LayerVillaGive::create() {
    LayerVillaGive* popup = engine::createRef<LayerVillaGive>();
    if (popup)
        popup->show();
    return popup;
}

bool LayerVillaGive::init() {
    if (!openLayout(kLayoutSlot, kOpenTo))
        return false;
    wire(child<engine::ui::Widget>(nameFromTable(kCloseSlot)), kCloseTag, PressFeel::GreyOnly);
    scroll_ = child<engine::ui::ScrollView>(nameFromTable(kScrollSlot));
    if (scroll_)
        scroll_->setScrollBarWidth(0);
    redDot_ = child<engine::Node>(nameFromTable(kRedDotSlot));
    for (int i = 0; i < kCells; ++i)
        buildCell(i);
    buildNotice();
    return true;
}

// Gives null for an index outside 0 to kCells - 1, and also when the layout had no button for that
// cell.
engine::Node* LayerVillaGive::cell(int villa) const {
    return villa >= 0 && villa < kCells ? cells_[static_cast<size_t>(villa)].button : nullptr;
}

// Villa indices start at 0 while the layout's cell names and the titles count from 1, so villa 0
// uses the node with suffix 1. The index itself becomes the button's tag, which onButton later
// reads back as the villa.
void LayerVillaGive::buildCell(int villa) {
    Cell& cell = cells_[static_cast<size_t>(villa)];
    cell.button = wire(
        engine::findChild<engine::ui::Widget>(scroll_, nameFromTable(kCellSlot) + std::to_string(villa + 1)),
        villa, PressFeel::GreyOnly);
    cell.lock = engine::findChild<engine::Node>(cell.button, "lock");
    if (cell.lock) {
        auto* skeleton = engine::SkeletonAnimation::create(kLockSkeleton, kLockAtlas, 1);
        const engine::Size size = cell.lock->getContentSize();
        skeleton->setPosition(size.width / 2, size.height / 2);
        cell.lock->addChild(skeleton);
        // Kept so that playUnlock can run the opening animation on this same skeleton.
        cell.lockSkeleton = skeleton;
    }
    setLabelTextById(under(cell.button, kSubtitleSlot), kSubtitleId);
    cell.completeMark = under(cell.button, kCompleteSlot);
    cell.progress = under(cell.button, kProgressSlot);
    cell.progressText = under(cell.progress, kProgressTextSlot);
    cell.progressBar = under(cell.progress, kProgressBarSlot);
    // Progress starts hidden; show turns it on just for villas that are unlocked and unfinished.
    setNodeVisible(cell.progress, false);
    setLabelText(under(cell.button, kTitleSlot), localString(kTitleId) + " " + std::to_string(villa + 1));
}

// Prepares the message for a tap on a locked villa. It stays hidden and paused at frame 0 until
// onButton plays it, and the last frame hides it again. If the layout can't be loaded, notice_
// stays null and onButton skips the message.
void LayerVillaGive::buildNotice() {
    auto& loader = engine::LayoutLoader::instance();
    const std::string file = nameFromTable(kNoticeSlot);
    notice_ = loader.createNode(file);
    if (!notice_)
        return;
    notice_->setPosition(isWideLayout() ? engine::Vec2(720, 360) : engine::Vec2(640, 360));
    notice_->setVisible(false);
    addChild(notice_, kNoticeZ);
    setLabelTextById(engine::findChild<engine::Node>(
                         notice_, nameFromTable(kNoticePanelSlot) + "/guide/" + nameFromTable(kTextSlot)),
                     kNoticeId);
    noticeTimeline_ = loader.createTimeline(file);
    if (noticeTimeline_) {
        notice_->runAction(noticeTimeline_.get());
        noticeTimeline_->gotoFrameAndPause(0);
        noticeTimeline_->setLastFrameCallFunc([this] { notice_->setVisible(false); });
    }
}

void LayerVillaGive::show() {
    const int newest = VillaState::maxPetIndex();
    // Copied into the popup because playUnlock's last step clears the shared flag, while this
    // popup must go on ignoring taps as the scene changes.
    gift_ = ItemVillaBar::bShowVillaGift;
    // This only schedules the sequence, whose first step comes 0.1 seconds later, so the cell
    // setup below is done before any effect touches the cells.
    if (gift_)
        playUnlock(newest);
    if (redDot_) {
        redDot_->setVisible(VillaState::showRedDot());
        redDot_->setPosition(kRedDotPoints[newest]);
    }
    if (newest == 1 && !getBoolSetting("guide_villa2", false))
        setBoolSetting("guide_villa2", true);
    for (int i = 0; i < kCells; ++i) {
        Cell& cell = cells_[static_cast<size_t>(i)];
        // During a gift the newest villa is already unlocked in VillaState, yet it is drawn locked
        // so that the sequence has a lock to open.
        const bool locked = !VillaState::isUnlocked(i) || (gift_ && i == newest);
        setNodeVisible(cell.lock, locked);
        if (cell.button)
            cell.button->setColor(locked ? kLocked : kWhite);
        const bool complete = VillaState::isComplete(i);
        setNodeVisible(cell.completeMark, complete);
        if (VillaState::isUnlocked(i) && !complete)
            showProgress(i, VillaState::furnitureIndex(i));
    }
    scrollToNewest(newest);
}

// The percentage is multiplied out before dividing as floats, which keeps fractions: 3 placed of 8
// pieces gives the text "3/8" and a bar at 37.5.
void LayerVillaGive::showProgress(int villa, int placed) {
    const Cell& cell = cells_[static_cast<size_t>(villa)];
    const int pieces = villa::shape(villa).pieces;
    setNodeVisible(cell.progress, true);
    setLabelText(cell.progressText, std::to_string(placed) + "/" + std::to_string(pieces));
    if (auto* bar = dynamic_cast<engine::ui::LoadingBar*>(cell.progressBar))
        bar->setPercent(static_cast<float>(placed * 100) / static_cast<float>(pieces));
}

// Villas 0 and 1 are at the left end, 2 in the middle and later ones at the right end. A gift
// jumps there in 0 seconds, so the cell is in place before the effects begin; otherwise the scroll
// takes 1 or 2 seconds.
void LayerVillaGive::scrollToNewest(int newest) {
    if (!scroll_)
        return;
    const float seconds = gift_ ? 0 : (newest <= 1 ? 1.0f : 2.0f);
    if (newest <= 1)
        scroll_->scrollToLeft(seconds, true);
    else if (newest == 2)
        scroll_->scrollToPercentHorizontal(50, seconds, true);
    else
        scroll_->scrollToRight(seconds, true);
}

// The new villa's unlocking, then the home scene rebuilt on it.
void LayerVillaGive::playUnlock(int newest) {
    // Left offset of the newest cell inside the scroll view. For villa 2 it is 580, which puts the
    // particles at 725 and the sweep at 612.
    const float x = kCellSpacing * static_cast<float>(newest);
    // The steps run after this method has returned, so newest and x are captured by value.
    auto first = [this, newest, x] {
        for (const char* effect :
             {"frustrated/everyonebl_pla_well.plist", "frustrated/everyonebl_rec_age.plist"})
            if (auto* particle = addParticle(scroll_, effect, {x + 145, 225}, {0.5f, 0.5f}, 1))
                particle->setLocalZOrder(kEffectZ);
        // Villa 0 has no predecessor to mark as complete.
        if (newest > 0) {
            const Cell& done = cells_[static_cast<size_t>(newest - 1)];
            setNodeVisible(done.completeMark, true);
            setNodeVisible(done.progress, false);
        }
        showProgress(newest, 0);
        if (auto* lock =
                dynamic_cast<engine::SkeletonAnimation*>(cells_[static_cast<size_t>(newest)].lockSkeleton))
            lock->setAnimation(0, "animation", false);
    };
    // The lock disappears after 0.8 seconds, just as the tint back to white finishes, leaving its
    // opening animation time to be seen.
    auto second = [this, newest] {
        const Cell& cell = cells_[static_cast<size_t>(newest)];
        if (cell.lock)
            cell.lock->runAction(
                engine::Sequence::create({engine::DelayTime::create(0.8f), engine::Hide::create()}));
        if (cell.button)
            cell.button->runAction(engine::TintTo::create(0.8f, kWhite));
    };
    auto third = [this, x] {
        if (!scroll_)
            return;
        auto* sweep = engine::SkeletonAnimation::create(kSweepSkeleton, kSweepAtlas, 1);
        sweep->setPosition(x + 32, 93);
        sweep->setAnimation(0, "animation", false);
        scroll_->addChild(sweep, kEffectZ);
    };
    // The shared flag is cleared only here, so if the popup goes away earlier the flag stays set
    // and the next popup plays the unlocking again.
    auto last = [newest] {
        ItemVillaBar::bShowVillaGift = false;
        showVillaOnNewHome(newest);
    };
    // Delays add up: the steps start at about 0.1, 0.43, 0.7 and 7.2 seconds. The long last wait
    // leaves the effects on screen before the scene is replaced.
    runAction(
        engine::Sequence::create({engine::DelayTime::create(0.1f), engine::CallFunc::create(first),
                                  engine::DelayTime::create(0.33333334f), engine::CallFunc::create(second),
                                  engine::DelayTime::create(0.26666668f), engine::CallFunc::create(third),
                                  engine::DelayTime::create(6.5f), engine::CallFunc::create(last)}));
}

// Taps, including the close button, are ignored without a sound while a gift plays, since closing
// would interrupt the sequence. The close tag is tested first because every other tag is taken as
// a villa index.
void LayerVillaGive::onButton(engine::ui::Widget*, int tag) {
    if (gift_)
        return;
    playEffect(kSoundButton);
    if (tag == kCloseTag) {
        closeWith(kPopupCloseFrom, kPopupCloseTo, false);
    } else if (VillaState::isUnlocked(tag)) {
        showVillaOnNewHome(tag);
    } else if (notice_ && noticeTimeline_) {
        notice_->setVisible(true);
        // Restarting from frame 0 means a repeated tap on a locked villa replays the message from
        // its beginning.
        noticeTimeline_->gotoFrameAndPlay(0, kNoticeTo, false);
    }
}
