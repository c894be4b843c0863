/*
 * Shows one villa as a map that can be dragged, sells its furniture in a fixed order and plays
 * each purchase. loadState picks the villa and whether the view takes part at all, so it has to
 * run before init builds from that choice. index_ is the number of pieces placed and therefore
 * also the index of the next one on sale; at count_ the villa is finished. A purchase changes
 * VillaState first, and a timed sequence then flies the stars, reveals the piece, moves the marker
 * on and records completion. Buttons obey the home scene's input switch, which is closed for part
 * of that sequence.
 */
#include "decorate/villa/GameVillaView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/LabelText.h"
#include "app/LayoutGeometry.h"
#include "app/NameTable.h"
#include "app/Popup.h"
#include "app/ProcessState.h"
#include "app/Settings.h"
#include "app/UiUtilities.h"
#include "decorate/villa/LayerVillaGive.h"
#include "decorate/villa/VillaState.h"
#include "decorate/villa/VillaTables.h"
#include "engine/Actions.h"
#include "engine/Animation.h"
#include "engine/LayoutLoader.h"
#include "engine/NotificationCenter.h"
#include "engine/ParticleSystem.h"
#include "engine/Random.h"
#include "engine/Skeleton.h"
#include "engine/SpriteFrameCache.h"
#include "flow/SceneHome.h"
#include "play/HudItem.h"
#include "play/ItemVillaBar.h"
#include "play/ItemVillaStar.h"

bool GameVillaView::isShow = false;
int GameVillaView::m_petIndex = 0;

namespace {
constexpr int kMapSlot = 1078;
constexpr int kMarkerSlot = 1272;
constexpr int kPanelSlot = 1273;
constexpr int kMarkerTimelineSlot = 1276;
constexpr int kPanelTimelineSlot = 1277;
constexpr int kBackgroundSlot = 1278;
constexpr int kPanelPictureSlot = 1325;
constexpr int kBuySlot = 1326;
constexpr int kPriceSlot = 1329;
constexpr int kTextSlot = 1247;
constexpr int kNoticeSlot = 1244;
constexpr int kNoticeGlowSlot = 1246;
constexpr int kNoticePanelSlot = 1248;
constexpr int kPetSlot = 1335;
constexpr int kStarItemSlot = 1339;

constexpr const char* kModeKey = "test_villa";
// The selection popup takes the name "GameVillaView" beside the view.
constexpr const char* kNodeName = "VillaView";
// Button tags share one number range: pieces use 0 to count_ - 1, the marker and panel use count_
// + 1 to count_ + 3. The pet and background tags must stay clear of both.
constexpr int kPetTag = 100;
constexpr int kBackgroundTag = 200;
constexpr int kLayoutZ = 2;
constexpr int kNoticeZ = 20;
constexpr engine::Vec2 kNoticeAt{720, 360};
constexpr int kNoticeTextId = 150;
constexpr int kNoticeLines = 3;
constexpr float kRefusalSeconds = 2;

constexpr int kMarkerLoopTo = 130;
// The panel's timeline in frames: 0 to 45 opens it, 45 to 145 loops while it is open, 150 is the
// closed pose, and 155 to 175 closes it.
constexpr int kPanelOpenTo = 45;
constexpr int kPanelLoopTo = 145;
constexpr int kPanelClosed = 150;
constexpr int kPanelCloseFrom = 155;
constexpr int kPanelCloseTo = 175;
constexpr int kNoticeTo = 120;
constexpr float kPanelMinX = 50;

constexpr const char* kHintSkeleton = "wor_corner/wor_lesson/dq_doily_floord.skel";
constexpr const char* kHintAtlas = "wor_corner/wor_lesson/dq_doily_floord.atlas";
constexpr engine::Vec2 kHintAt{3, -4};

constexpr float kFirstIdleStep = 1.666667f;
constexpr float kFirstIdleBase = 5.166667f;

// The scale at which a placed piece rests; bounce and appear both have to end on it.
constexpr float kPieceScale = 1.428f;
constexpr float kFocusSeconds = 0.5f;
constexpr int kBounceTag = 0x7a11;  // any tag no other action of a piece takes
constexpr unsigned char kPressedGrey = 213;
constexpr int kMostStars = 6;
constexpr int kStarTopZ = 20;
constexpr const char* kStarPicture = "unlucky/jumper/vert_mechanic.png";
constexpr float kStarGap = 0.12f;
constexpr float kStarFlight = 0.8f;
constexpr float kStarEndScale = 0.3f;
constexpr const char* kArrivalFrames = "tra_surf_compiler";
constexpr const char* kArrivalSheet = "wor_corner/wor_homework/villa_star.plist";
constexpr const char* kArrivalParticle = "frustrated/everyonebl_clo_hide.plist";
constexpr int kArrivalParticleZ = 2;

const engine::Color3B kWhite{255, 255, 255};

[[maybe_unused]] const bool registered = ProcessState::registerReset([] {
    GameVillaView::isShow = false;
    GameVillaView::m_petIndex = 0;
});

std::string textSlot() {
    return nameFromTable(kTextSlot);
}

// Gives the node's anchor point in world space, or the zero point without a node.
engine::Vec2 worldCentre(const engine::Node* node) {
    return node ? node->convertToWorldSpaceAR({}) : engine::Vec2();
}

// A push off the line from `from` to `to`: 0.3 of its length, turned by `turn` from its direction.
engine::Vec2 sideOffset(engine::Vec2 from, engine::Vec2 to, float turn) {
    // When the two points are the same the distance is 0, so there is no push.
    const engine::Vec2 delta = to - from;
    const float distance = std::hypot(delta.x, delta.y);
    const float angle = std::atan2(delta.y, delta.x) + turn;
    return {0.3f * distance * std::cos(angle), 0.3f * distance * std::sin(angle)};
}

// Bends the flight to one side. From (0, 0) to (100, 0) the control points are (40, -12) and (60,
// -12). The second push is measured from the far end, where the direction is reversed, so it needs
// the opposite turn to fall on the same side.
engine::BezierConfig starCurve(engine::Vec2 from, engine::Vec2 to) {
    constexpr float kQuarterTurn = 1.5707964f;
    const engine::Vec2 delta = to - from;
    const engine::Vec2 first = from + (delta + sideOffset(from, to, -kQuarterTurn)) * 0.4f;
    const engine::Vec2 second = to + (engine::Vec2() - delta + sideOffset(to, from, kQuarterTurn)) * 0.4f;
    return {first, second, to};
}
}  // namespace

void GameVillaView::loadState() {
    setIntSetting(kModeKey, 2);
    const int mode = getIntSetting(kModeKey, 1);
    setBoolSetting("unlock_pet_0", true);
    VillaState::setRedDot(false);
    // A purchase that finished the newest villa is saved before its flight ends; the completion
    // that the flight would have made is made now. A finished villa's gift is paid with its last
    // piece; one that a cut flight left unpaid in an older save is paid now.
    VillaState::recordCompletion(VillaState::maxPetIndex());
    for (int v = 0; v < villa::kVillas; ++v)
        ItemVillaBar::collectCompleteVilla(v);
    // Read again after recordCompletion instead of reusing the earlier value, so that a change it
    // made is seen.
    const int newest = VillaState::maxPetIndex();
    // With the last villa finished the view is off by default; a villa chosen by the player turns
    // it on again below. A choice of -1 means none was made.
    isShow = !VillaState::isComplete(villa::kVillas - 1);
    const int chosen = VillaState::takeChosenVilla();
    if (chosen == -1) {
        m_petIndex = newest;
    } else {
        m_petIndex = chosen;
        isShow = true;
    }
    if (mode != 2)
        isShow = false;
}

int GameVillaView::topStarCount() {
    return VillaState::topStarCount();
}

void GameVillaView::setTopStarCount(int count) {
    VillaState::setTopStarCount(count);
}

// Asks for at least 3 stars, a view that is on, and a first clearing that has not been done.
bool GameVillaView::needsFirstClearGuide() {
    return isShow && topStarCount() > 2 && !VillaState::firstClearHouse();
}

// Builds in a fixed order: count_ and index_ come first because tags and visibility are worked out
// from them, and the pet is bound before focus places it. Returns false without a layout or its
// map.
bool GameVillaView::init() {
    if (!engine::Layer::init())
        return false;
    setName(kNodeName);
    setIntSetting("petIndex", m_petIndex);
    const int shown = getIntSetting("petIndex", 0);
    // An index that names no villa falls back to villa 0, so the shape lookups below get a valid
    // one.
    m_petIndex = villa::isVilla(shown) ? shown : 0;
    villa_ = m_petIndex;
    // One of three waits drawn at random, about 6.83, 8.5 or 10.17 seconds, before the pet's first
    // idle.
    const float firstIdle =
        static_cast<float>(engine::Random::next() % 3 + 1) * kFirstIdleStep + kFirstIdleBase;
    count_ = villa::shape(villa_).pieces;
    index_ = VillaState::furnitureIndex(villa_);
    // Without its layout there is no villa to show: the home scene keeps its plain background.
    if (!buildLayout())
        return false;
    buildMarkerAndPanel();
    wire(engine::findChild<engine::ui::Widget>(map_, nameFromTable(kBackgroundSlot)), kBackgroundTag);
    buildPieces();
    setLabelText(engine::findChild<engine::Node>(panel_, nameFromTable(kPriceSlot)),
                 std::to_string(villa::piecePrice(villa_)));
    buildNotice();
    auto* petButton = wire(engine::findChild<engine::ui::Widget>(map_, nameFromTable(kPetSlot)), kPetTag);
    if (!VillaState::hasPetPosition(villa_))
        VillaState::savePetPosition(villa_, villa::shape(villa_).petDefault);
    if (pet_.bind(petButton))
        pet_.startIdle(firstIdle);
    schedule([this](float dt) { tick(dt); }, 1.0f / 60, "villa_tick");
    // Immediate, so the view opens on the next piece's place without a visible pan.
    focus(FocusMode::Immediate);
    refreshMarker();
    // completeVilla posts this notification; the popup is added to the parent, beside the view and
    // not inside it.
    engine::NotificationCenter::instance().addObserver(this, "show_villa_view", [this](engine::Ref*) {
        addNamedPopup(getParent(), "GameVillaView", [] { return LayerVillaGive::create(); });
    });
    return true;
}

GameVillaView::~GameVillaView() {
    // The observer's lambda captures this and must not outlive the view.
    engine::NotificationCenter::instance().removeAllObservers(this);
}

// Succeeds only when the map is found as well, since the methods that follow use map_ without a
// test.
bool GameVillaView::buildLayout() {
    const villa::VillaShape& shape = villa::shape(villa_);
    layout_ = engine::LayoutLoader::instance().createNode(shape.layout);
    if (!layout_)
        return false;
    layout_->setPosition(shape.offset);
    addChild(layout_, kLayoutZ);
    map_ = engine::findChild<engine::Node>(layout_, nameFromTable(kMapSlot));
    return map_ != nullptr;
}

void GameVillaView::buildMarkerAndPanel() {
    auto& loader = engine::LayoutLoader::instance();
    // The same name serves three nodes: the marker, the button inside it, and a button in the
    // panel.
    const std::string markerName = nameFromTable(kMarkerSlot);
    marker_ = map_->getChildByName(markerName);
    // With 30 pieces the marker gets tag 31, the panel's two picture buttons 32 and the buy button
    // 33. isBuyGesture relies on these offsets.
    markerButton_ = wire(engine::findChild<engine::ui::Widget>(marker_, markerName), count_ + 1);
    markerTimeline_ = loader.createTimeline(nameFromTable(kMarkerTimelineSlot));
    if (marker_ && markerTimeline_) {
        marker_->runAction(markerTimeline_.get());
        playTimelineAfterDelay(marker_, markerTimeline_.get(), 0, kMarkerLoopTo,
                               markerTimeline_->getCurrentFrame());
    }
    if (marker_) {
        auto* hint = engine::SkeletonAnimation::create(kHintSkeleton, kHintAtlas, 1);
        hint->setScale(1.2f);
        hint->setPosition(kHintAt);
        hint->setRotation(-30);
        hint->setAnimation(0, "animation", true);
        // The hint needs more stars in later villas: over 6 for villa 0, over 12 for villa 1, over
        // 18 for villa 2.
        hint->setVisible(VillaState::firstClearHouse() && topStarCount() > 6 * villa_ + 6);
        marker_->addChild(hint);
        hint_ = hint;
        // Only the marker group of the villa on display shows.
        for (int v = 0; v < villa::kVillas; ++v)
            if (auto* group = marker_->getChildByName("node_guide_" + std::to_string(v + 1)))
                group->setVisible(v == villa_);
    }

    panel_ = map_->getChildByName(nameFromTable(kPanelSlot));
    wire(engine::findChild<engine::ui::Widget>(panel_, markerName), count_ + 2);
    wire(engine::findChild<engine::ui::Widget>(panel_, nameFromTable(kPanelPictureSlot)), count_ + 2);
    wire(engine::findChild<engine::ui::Widget>(panel_, nameFromTable(kBuySlot)), count_ + 3);
    description_ = engine::findChild<engine::Node>(panel_, textSlot());
    panelTimeline_ = loader.createTimeline(nameFromTable(kPanelTimelineSlot));
    if (panel_ && panelTimeline_) {
        panel_->runAction(panelTimeline_.get());
        panelTimeline_->gotoFrameAndPause(0);
        // The panel's opening frames go on into its loop; its closing frames leave it out of reach.
        panelTimeline_->setLastFrameCallFunc([this] {
            // The range played last tells which animation has ended. The panelOpen_ test keeps a
            // panel that was closed meanwhile from entering the loop.
            const auto range = panelTimeline_->lastPlayedRange();
            if (range == std::pair(0, kPanelOpenTo) && panelOpen_)
                panelTimeline_->gotoFrameAndPlay(kPanelOpenTo, kPanelLoopTo, true);
            else if (range == std::pair(kPanelCloseFrom, kPanelCloseTo))
                panel_->setVisible(false);
        });
    }
    if (panel_)
        panel_->setVisible(false);
    // A finished villa has nothing left to sell, so there is nothing to mark.
    if (index_ >= count_)
        setNodeVisible(marker_, false);
}

void GameVillaView::buildPieces() {
    // Sized with nulls up front so that an index is always the piece's number, even where the
    // layout lacks a child.
    pieces_.assign(static_cast<size_t>(count_), nullptr);
    oldPieces_.assign(static_cast<size_t>(count_), nullptr);
    for (int i = 0; i < count_; ++i) {
        auto* piece = wire(engine::findChild<engine::ui::Widget>(map_, "furniture_" + std::to_string(i)), i);
        pieces_[static_cast<size_t>(i)] = piece;
        // With index_ at 5, pieces 0 to 4 are shown.
        bool shown = i < index_;
        // In the first villa a later piece takes the place of piece 12.
        if (villa_ == 0 && i == 12 && index_ >= 14)
            shown = false;
        setNodeVisible(piece, shown);
        if (!villa::hasOldPiece(villa_, i))
            continue;
        auto* old = engine::findChild<engine::Node>(map_, "furniture_old_" + std::to_string(i));
        oldPieces_[static_cast<size_t>(i)] = old;
        // An old piece stays as the layout has it until the new piece of the same number is
        // placed.
        if (i < index_)
            setNodeVisible(old, false);
    }
    const auto parts = villa::extraParts(villa_);
    parts_.assign(parts.size(), nullptr);
    for (size_t k = 0; k < parts.size(); ++k) {
        parts_[k] = engine::findChild<engine::Node>(map_, "furniture_part_" + std::to_string(k));
        // shownAt is a count of placed pieces, not an index: a part with shownAt 6 is there once
        // pieces 0 to 5 are. partsOf therefore compares it with the index plus 1.
        setNodeVisible(parts_[k], parts[k].shownAt <= index_);
    }
}

// The notice is optional: without its layout, refuse still blocks input for a while but shows
// nothing. The last frame of its timeline hides it again.
void GameVillaView::buildNotice() {
    auto& loader = engine::LayoutLoader::instance();
    const std::string file = nameFromTable(kNoticeSlot);
    notice_ = loader.createNode(file);
    if (!notice_)
        return;
    notice_->setPosition(kNoticeAt);
    notice_->setVisible(false);
    addChild(notice_, kNoticeZ);
    setNodeVisible(engine::findChild<engine::Node>(notice_, nameFromTable(kNoticeGlowSlot)), false);
    noticeLabel_ =
        engine::findChild<engine::Node>(notice_, nameFromTable(kNoticePanelSlot) + "/guide/" + textSlot());
    noticeTimeline_ = loader.createTimeline(file);
    if (noticeTimeline_) {
        notice_->runAction(noticeTimeline_.get());
        noticeTimeline_->gotoFrameAndPause(0);
        noticeTimeline_->setLastFrameCallFunc([this] { notice_->setVisible(false); });
    }
}

// Sends the button's touches to onVillaTouch, which tells buttons apart by tag. A null button
// gives null back, so callers can pass a lookup straight in.
engine::ui::Widget* GameVillaView::wire(engine::ui::Widget* button, int tag) {
    if (!button)
        return nullptr;
    button->setTag(tag);
    button->setTouchEnabled(true);
    button->addTouchEventListener(
        [this](engine::Ref* sender, engine::ui::TouchEventType type) { onVillaTouch(sender, type); });
    return button;
}

void GameVillaView::show() {
    setVisible(true);
    setLabelTextByIdWrapped(noticeLabel_, kNoticeTextId, kNoticeLines);
}

engine::Node* GameVillaView::piece(int index) const {
    return index >= 0 && index < static_cast<int>(pieces_.size()) ? pieces_[static_cast<size_t>(index)]
                                                                  : nullptr;
}

SceneHome* GameVillaView::home() const {
    return dynamic_cast<SceneHome*>(getParent());
}

ItemVillaStar* GameVillaView::starItem() const {
    SceneHome* scene = home();
    return scene ? dynamic_cast<ItemVillaStar*>(scene->getChildByName(nameFromTable(kStarItemSlot)))
                 : nullptr;
}

// Outside a home scene there is no switch, so input counts as open and setInputOpen does nothing.
bool GameVillaView::inputOpen() const {
    const SceneHome* scene = home();
    return !scene || scene->isInputOpen();
}

void GameVillaView::setInputOpen(bool open) const {
    if (SceneHome* scene = home())
        scene->setInputOpen(open);
}

void GameVillaView::tick(float dt) {
    pet_.tick(dt);
}

// Touches of the scene itself: the pet is dragged, or else the map panned.

void GameVillaView::onTouchBegin(engine::Vec2 world) {
    // A touch that misses the pet leaves dragging_ false, and onTouchMove then pans the map.
    if (!isShow || !pet_.contains(world))
        return;
    dragging_ = true;
    pet_.react();
}

void GameVillaView::onTouchMove(const engine::Touch& touch) {
    if (!isShow || !map_)
        return;
    const villa::VillaShape& shape = villa::shape(villa_);
    if (dragging_) {
        engine::Node* pet = pet_.node();
        const engine::Vec2 to = pet->getPosition() + touch.getDelta();
        // The pet is kept inside the villa's own bounds. dragging_ is set only after the pet was
        // hit, so its node exists here.
        pet->setPosition(std::clamp(to.x, shape.petMin.x, shape.petMax.x),
                         std::clamp(to.y, shape.petMin.y, shape.petMax.y));
        return;
    }
    const engine::Size size = map_->getContentSize();
    const engine::Vec2 anchor = map_->getAnchorPoint();
    const float screenWidth = isWideLayout() ? 1440 : 1280;
    const engine::Vec2 to = map_->getPosition() + touch.getDelta();
    // The limits keep the map covering the screen. A map 2000 wide with its anchor at 0.5 on a
    // 1280 screen may move from x 280, right edges level, to 1000, left edges level. The map must
    // be at least as large as the screen, or the lower limit would pass the upper one.
    map_->setPosition(
        std::clamp(to.x, screenWidth - size.width + size.width * anchor.x, size.width * anchor.x),
        std::clamp(to.y, 720 - size.height + size.height * anchor.y, size.height * anchor.y));
}

void GameVillaView::onTouchEnd(engine::Vec2) {
    if (!isShow || !dragging_)
        return;
    dragging_ = false;
    // Saved once, when the drag ends, and not on each move.
    VillaState::savePetPosition(villa_, pet_.node()->getPosition());
}

// The buttons: pieces bounce, the marker opens the panel, the panel buys.

void GameVillaView::onVillaTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
    auto* button = dynamic_cast<engine::ui::Widget*>(sender);
    // While the home scene has input closed, presses and releases are both dropped, so nothing can
    // be bought then.
    if (!button || !inputOpen())
        return;
    switch (type) {
        case engine::ui::TouchEventType::Began:
            onTouchBegan(button);
            break;
        case engine::ui::TouchEventType::Ended:
            onTouchEnded(button);
            break;
        case engine::ui::TouchEventType::Canceled:
            // A cancelled press only loses its tint; buying and closing the panel wait for a
            // proper release.
            restoreTints();
            break;
        default:
            break;
    }
}

void GameVillaView::onTouchBegan(engine::ui::Widget* button) {
    const int tag = button->getTag();
    // Piece 1, the pet, the background and the marker and panel buttons take no bounce and no
    // tint.
    if (tag == 1 || tag == kPetTag || tag == kBackgroundTag || (tag >= count_ + 1 && tag <= count_ + 3))
        return;
    bounce(button);
    if (villa::greysWhenPressed(villa_, tag))
        pressTint(button, true);
}

void GameVillaView::onTouchEnded(engine::ui::Widget* button) {
    const int tag = button->getTag();
    playEffect(kSoundButton);
    restoreTints();
    // There is no return after the pet's line: in an unfinished villa the same tap goes on to
    // close the panel.
    if (tag == kPetTag)
        pet_.sayTapLine();
    if (index_ >= count_)
        return;
    // Tested before closePanel, which clears the panelOpen_ that the marker's second tap depends
    // on.
    if (isBuyGesture(tag)) {
        closePanel();
        if (!buyNextPiece())
            refuse();
    } else if (tag == count_ + 1) {
        setNodeVisible(hint_, false);
        setDescription(villa::descriptionId(villa_, index_));
        openPanel();
    } else {
        // A tap on a piece, the pet or the background puts the panel away.
        closePanel();
    }
}

bool GameVillaView::isBuyGesture(int tag) const {
    if (tag == count_ + 2 || tag == count_ + 3)
        return true;
    // In three villas a second tap on the marker buys what its open panel offers.
    return tag == count_ + 1 && panelOpen_ && (villa_ == 0 || villa_ == 1 || villa_ == 3);
}

// Input comes back after two seconds by its own delay, not by the end of the notice, so a missing
// notice cannot leave it closed.
void GameVillaView::refuse() {
    if (notice_ && noticeTimeline_) {
        notice_->setVisible(true);
        noticeTimeline_->gotoFrameAndPlay(0, kNoticeTo, false);
    }
    setInputOpen(false);
    callAfterDelay(
        this, [this] { setInputOpen(true); }, kRefusalSeconds);
}

// The extra parts that belong to a piece, so that they can be tinted with it; missing nodes are
// left out.
std::vector<engine::Node*> GameVillaView::partsOf(int pieceIndex) const {
    std::vector<engine::Node*> found;
    const auto parts = villa::extraParts(villa_);
    for (size_t k = 0; k < parts.size(); ++k)
        if (parts[k].shownAt == pieceIndex + 1 && parts_[k])
            found.push_back(parts_[k]);
    return found;
}

void GameVillaView::pressTint(engine::ui::Widget* button, bool pressed) {
    const engine::Color3B colour =
        pressed ? engine::Color3B{kPressedGrey, kPressedGrey, kPressedGrey} : kWhite;
    button->setColor(colour);
    for (engine::Node* part : partsOf(button->getTag()))
        part->setColor(colour);
    // Only a press is noted. restoreTints calls this method while it walks tinted_, and adding to
    // the list then would upset that loop.
    if (pressed)
        tinted_.push_back(button);
}

void GameVillaView::restoreTints() {
    for (engine::ui::Widget* button : tinted_)
        pressTint(button, false);
    tinted_.clear();
}

// A bouncing piece takes no second bounce until it has landed.
void GameVillaView::bounce(engine::Node* node) {
    if (node->getActionByTag(kBounceTag))
        return;
    // The hop takes 0.3 s and returns to its start; the stretch beside it is over after 0.2 s and
    // ends on the resting scale. The tag is what the test above looks for.
    auto* action =
        engine::Spawn::create({engine::Sequence::create({engine::MoveBy::create(0.15f, {0, 15}),
                                                         engine::MoveBy::create(0.15f, {0, -15})}),
                               engine::Sequence::create({engine::ScaleTo::create(0.1f, 1.55f, 1.35f),
                                                         engine::ScaleTo::create(0.1f, kPieceScale)})});
    action->setTag(kBounceTag);
    node->runAction(action);
}

void GameVillaView::openPanel() {
    if (!panel_)
        return;
    panelOpen_ = true;
    panel_->setVisible(true);
    if (panelTimeline_)
        panelTimeline_->gotoFrameAndPlay(0, kPanelOpenTo, false);
}

// An open panel plays its closing frames and is hidden by the timeline's last-frame callback. A
// panel already marked closed is set to the closed pose and hidden at once, which also cuts short
// a closing still in progress.
void GameVillaView::closePanel() {
    if (!panel_)
        return;
    if (!panelOpen_) {
        if (panelTimeline_)
            panelTimeline_->gotoFrameAndPause(kPanelClosed);
        panel_->setVisible(false);
        return;
    }
    panelOpen_ = false;
    if (panelTimeline_)
        panelTimeline_->gotoFrameAndPlay(kPanelCloseFrom, kPanelCloseTo, false);
}

void GameVillaView::setDescription(int textId) {
    setLabelTextById(description_, textId);
}

void GameVillaView::stopMarkerAnimation() {
    stopButtonAnimation(marker_);
}

// Moves the map to the place given for the piece at index_, so index_ has to be up to date before
// the call.
void GameVillaView::focus(FocusMode mode) {
    const villa::Focus place = villa::focus(villa_, index_, isWideLayout());
    if (mode == FocusMode::Immediate)
        map_->setPosition(place.map);
    else
        map_->runAction(engine::MoveTo::create(kFocusSeconds, place.map));
    engine::Node* pet = pet_.node();
    if (!pet)
        return;
    // The first focus takes the pet's place from the table and saves it. Later ones use the saved
    // position, so a spot the pet was dragged to is kept.
    if (firstFocus_) {
        firstFocus_ = false;
        pet->setPosition(place.pet);
        VillaState::savePetPosition(villa_, place.pet);
    } else {
        pet->setPosition(VillaState::petPosition(villa_, villa::shape(villa_).petDefault));
    }
}

// Reads index_ anew and moves the marker and panel to the next piece. A finished villa returns
// early, leaving the marker hidden as the purchase sequence or init left it.
void GameVillaView::refreshMarker() {
    index_ = VillaState::furnitureIndex(villa_);
    if (index_ >= count_ || !marker_)
        return;
    const engine::Vec2 at = villa::markerPoint(villa_, index_);
    marker_->setVisible(true);
    marker_->setPosition(at);
    // The panel follows the marker but stays within its limits: a marker at x 20 puts it at 50.
    if (panel_)
        panel_->setPosition(std::clamp(at.x, kPanelMinX, villa::shape(villa_).panelMaxX), at.y);
    if (auto* group = marker_->getChildByName("node_guide_" + std::to_string(villa_ + 1)))
        for (int i = 0; i < count_; ++i)
            setNodeVisible(group->getChildByName("guide_" + std::to_string(i)), i == index_);
}

// The purchase and what shows it.

bool GameVillaView::buyNextPiece() {
    // Piece and payment are settled here, before any star flies. On false nothing in the view has
    // changed and onTouchEnded shows the refusal.
    if (!VillaState::buyNextPiece(villa_))
        return false;
    // The last piece's gift is paid with it; the villa bar shows it when the stars arrive.
    ItemVillaBar::collectCompleteVilla(villa_);
    // Refreshed before the flight because playStarFlight picks its longer wait from the new count.
    index_ = VillaState::furnitureIndex(villa_);
    playStarFlight(villa::piecePrice(villa_));
    return true;
}

// Stars are made once and reused by later purchases. Depth falls from 20 with k, so an earlier
// star flies over the ones behind it.
void GameVillaView::makeStars() {
    engine::SpriteFrameCache::instance().addSpriteFramesWithFile(kArrivalSheet);
    for (size_t k = 0; k < stars_.size(); ++k) {
        if (stars_[k])
            continue;
        stars_[k] = engine::Sprite::create(kStarPicture);
        stars_[k]->setVisible(false);
        addChild(stars_[k].get(), kStarTopZ - static_cast<int>(k));
    }
}

void GameVillaView::playStarFlight(int cost) {
    makeStars();
    setInputOpen(false);
    const ItemVillaStar* star = starItem();
    // Both ends are turned into the view's own space, since the stars are its children. The target
    // is taken now, before the sequence moves the marker on.
    const engine::Vec2 from = convertToNodeSpace(star ? star->starPosition() : engine::Vec2());
    const engine::Vec2 to = convertToNodeSpace(worldCentre(markerButton_));
    firstArrived_ = false;
    // At most six stars fly whatever the price: a cost of 9 shows 6. At 0 none fly, and the
    // sequence below still runs.
    const int flown = std::clamp(cost, 0, kMostStars);
    for (int k = 0; k < flown; ++k)
        flyStar(k, from, to);
    // Timed from the first star, whatever happens to the stars themselves.
    const bool longWait = villa_ == 0 && (index_ == 8 || index_ == 15 || index_ == 24);
    // Times from the purchase: the marker goes at 1.0 s, input opens and the bars react at 1.6,
    // and the piece appears at 1.8. The marker and map move on at 2.1, or at 3.8 for the three
    // long reveals, and completion is recorded 0.05 s later. Star k lands at 0.8 + 0.12k, so the
    // sixth is in at 1.4, before the bars react.
    runAction(engine::Sequence::create({
        engine::DelayTime::create(1.0f),
        engine::CallFunc::create([this] { setNodeVisible(marker_, false); }),
        engine::DelayTime::create(0.6f),
        engine::CallFunc::create([this, to] {
            setInputOpen(true);
            for (engine::Node* child : home() ? home()->getChildren() : std::vector<engine::Node*>())
                if (auto* bar = dynamic_cast<ItemVillaBar*>(child))
                    bar->playCollectEffect(convertToWorldSpace(to));
        }),
        engine::DelayTime::create(0.2f),
        engine::CallFunc::create([this] { revealPlacedPiece(); }),
        engine::DelayTime::create(longWait ? 2.0f : 0.3f),
        engine::CallFunc::create([this] {
            stopMarkerAnimation();
            refreshMarker();
            focus(FocusMode::Moving);
        }),
        engine::DelayTime::create(0.05f),
        engine::CallFunc::create([this] { completeVilla(); }),
    }));
}

void GameVillaView::flyStar(int k, engine::Vec2 from, engine::Vec2 to) {
    engine::Sprite* star = stars_[static_cast<size_t>(k)].get();
    // A reused star may still be flying, and a landed one was left hidden at scale 0.3, so
    // actions, place, scale and visibility are all reset.
    star->stopAllActions();
    star->setPosition(from);
    star->setScale(1);
    star->setVisible(true);
    star->runAction(engine::Sequence::create(
        {engine::DelayTime::create(kStarGap * static_cast<float>(k)),
         engine::Spawn::create({engine::BezierTo::create(kStarFlight, starCurve(from, to)),
                                engine::ScaleTo::create(kStarFlight, kStarEndScale)}),
         engine::CallFunc::create([this, to] { onStarArrived(to); }), engine::Hide::create()}));
}

void GameVillaView::onStarArrived(engine::Vec2 at) {
    playEffect("everyonebl_sis_assignment");
    // The flash and the burst belong to the first star of a flight; the sound and the refreshed
    // star display come with each one.
    if (!firstArrived_) {
        firstArrived_ = true;
        if (auto* animation = makeFrameAnimation(kArrivalFrames, 15, 0.06f, kArrivalFrames, 0)) {
            if (auto* flash =
                    engine::Sprite::createWithSpriteFrameName(std::string(kArrivalFrames) + "1.png")) {
                flash->setPosition(at);
                addChild(flash, kStarTopZ);
                flash->runAction(engine::Sequence::create(
                    {engine::Animate::create(animation), engine::RemoveSelf::create()}));
            }
        }
        if (auto* burst = addParticle(this, kArrivalParticle, at, {0.5f, 0.5f}, 1))
            burst->setLocalZOrder(kArrivalParticleZ);
    }
    if (ItemVillaStar* star = starItem())
        star->refreshDisplay();
}

// Brings a node in by a one-second fade, where delay is not used, or by a pop after the delay.
// Actions still running are stopped first, so they cannot disturb the new ones.
void GameVillaView::appear(engine::Node* node, bool pops, float delay, bool isPart) {
    if (!node)
        return;
    node->stopAllActions();
    if (!pops) {
        node->setOpacity(0);
        node->setVisible(true);
        node->runAction(engine::FadeIn::create(1));
        return;
    }
    const float rest = isPart ? 1.0f : kPieceScale;
    node->setVisible(false);
    // An earlier fade may have left the node transparent, and the pop does not touch opacity
    // itself.
    node->setOpacity(255);
    // A part's scales are the piece's divided by the resting 1.428: 0.52 x 1.428 is about 0.743,
    // and 1.14 x 1.428 about 1.628. Both therefore overshoot in the same proportion, and settle
    // 0.51 s after the delay.
    node->setScale(isPart ? 0.52f : 0.743f);
    node->runAction(engine::Sequence::create(
        {engine::DelayTime::create(delay), engine::Show::create(),
         engine::ScaleTo::create(0.2f, isPart ? 1.14f : 1.627f, isPart ? 1.44f : 2.056f),
         engine::ScaleTo::create(0.14f, isPart ? 1.06f : 1.514f, isPart ? 1.18f : 1.685f),
         engine::Spawn::create({engine::ScaleTo::create(0.17f, rest), engine::RotateTo::create(0.17f, 0)})}));
}

void GameVillaView::revealPlacedPiece() {
    playEffect("everyonebl_exa_lady");
    stopButtonAnimation(markerButton_);
    if (panelTimeline_)
        panelTimeline_->gotoFrameAndPause(kPanelClosed);
    const int placed = VillaState::furnitureIndex(villa_);
    // The count of placed pieces includes the new one, so its index is one less: with 14 placed,
    // piece 13 appears. The range test also covers the oldPieces_ lookup below.
    const int i = placed - 1;
    if (i < 0 || i >= count_)
        return;
    const villa::Reveal reveal = villa::pieceReveal(villa_, placed);
    appear(piece(i), reveal.pops, reveal.delay, false);
    const auto parts = villa::extraParts(villa_);
    for (size_t k = 0; k < parts.size(); ++k) {
        if (parts[k].shownAt != placed)
            continue;
        // A part follows its piece's way of appearing, pops with a delay of its own, or fades in
        // without one.
        switch (parts[k].appear) {
            case villa::PartAppear::WithPiece:
                appear(parts_[k], reveal.pops, reveal.delay, true);
                break;
            case villa::PartAppear::Pop:
                appear(parts_[k], true, parts[k].delay, true);
                break;
            case villa::PartAppear::Fade:
                appear(parts_[k], false, 0, true);
                break;
        }
    }
    // Piece 13 of the first villa takes the place of piece 12.
    if (villa_ == 0 && placed == 14)
        if (engine::Node* replaced = piece(12))
            replaced->runAction(
                engine::Sequence::create({engine::FadeOut::create(1), engine::Hide::create()}));
    // Either way the old piece is hidden after one second: one that waits stays solid until then,
    // the others fade out. Pieces that replace nothing have null here.
    if (engine::Node* old = oldPieces_[static_cast<size_t>(i)])
        old->runAction(engine::Sequence::create(
            {villa::oldPieceWaits(villa_, i)
                 ? static_cast<engine::FiniteTimeAction*>(engine::DelayTime::create(1))
                 : engine::FadeOut::create(1),
             engine::Hide::create()}));
}

void GameVillaView::completeVilla() {
    // Goes on only when this call records the completion, so the gift is not announced while
    // pieces are still to be bought.
    if (!VillaState::recordCompletion(villa_))
        return;
    // The last villa is recorded like the others but brings up no popup.
    if (villa_ >= villa::kVillas - 1)
        return;
    // Set before the notification is posted, so the flag is already in place when the popup is
    // created.
    ItemVillaBar::bShowVillaGift = true;
    engine::NotificationCenter::instance().postNotification("show_villa_view");
}
