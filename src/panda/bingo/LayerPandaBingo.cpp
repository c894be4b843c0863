/*
 * Builds the path of stations from a layout and keeps it in step with the stage in
 * PandaBingoState. init() finds the nodes and builds the stations first, since refreshStations()
 * works on the pointers they leave behind. The board, a sibling popup, comes back through
 * scrollToCurrentStation() and then collectStageReward(), which plays the payout of a won stage as
 * a chain of delayed callbacks. Button presses are dropped while busy_ is set, as during the
 * opening.
 */
#include "panda/bingo/LayerPandaBingo.h"

#include <string>

#include "app/LabelText.h"
#include "app/LayoutGeometry.h"
#include "app/NameTable.h"
#include "app/Popup.h"
#include "app/UiUtilities.h"
#include "engine/Actions.h"
#include "engine/ParticleSystem.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "panda/PandaScreens.h"
#include "panda/bingo/LayerPandaBingoBoard.h"
#include "panda/bingo/PandaBingoPopups.h"
#include "panda/bingo/PandaBingoState.h"
#include "play/RewardIcons.h"

namespace {
using State = PandaBingoState;

constexpr int kLayoutSlot = 3439;
constexpr const char* kSheet = "loop/plan/ear/panda_bingo_zimu.plist";
constexpr float kStationStep = 294;
constexpr int kLoopEnd = 120;
constexpr int kDoneFrame = 20;

enum Tag { Close = 0, Help = 1, Shop = 2, Sale = 3, Play = 4 };

// One full turn in six seconds. Null is accepted, since the lookups that feed it may find nothing.
void spinForever(engine::Node* node) {
    if (node)
        node->runAction(engine::RepeatForever::create(engine::RotateBy::create(6, 360)));
}
}  // namespace

GuideStepCounter LayerPandaBingo::guideCounter() {
    return {[] { return State::guideStep(); }, [](int step) { State::setGuideStep(step); }};
}

// The station counts from 0 and the picture from 1, with two digits: station 4 lit gives
// panda_bingo_zimu_05.png, station 9 unlit gives panda_bingo_zimuan_10.png. The result is used as
// a sprite frame name, so it must match a frame of the loaded sheet.
std::string LayerPandaBingo::stationLabelPicture(int station, bool light) {
    const int n = station + 1;
    return std::string("loop/plan/ear/") + (light ? "panda_bingo_zimu_" : "panda_bingo_zimuan_") +
           (n < 10 ? "0" : "") + std::to_string(n) + ".png";
}

bool LayerPandaBingo::init() {
    if (!openLayout(kLayoutSlot, 0))
        return false;
    // Holds the opening animation on its first frame until the delayed call at the end of init()
    // plays frames 0 to 45.
    timeline()->gotoFrameAndPause(0);
    scaleBackgroundToScreen(root());
    // On a wide screen the groups at the left edge move 80 units further left and those at the
    // right edge 80 further right; otherwise the shift is 0 and the same lines change nothing.
    const float wide = isWideLayout() ? 80 : 0;
    group_ = find(root(), nameFromTable(3));
    if (engine::Node* top = find(group_, nameFromTable(104))) {
        top->setPositionX(top->getPositionX() - wide);
        bindCoinCounter(this, find(top, nameFromTable(1027)));
        tickets_ = engine::findChild<engine::ui::Text>(top, nameFromTable(3161) + "/" + nameFromTable(3326));
    }
    if (engine::Node* buttons = find(group_, nameFromTable(2540))) {
        buttons->setPositionX(buttons->getPositionX() + wide);
        wire(engine::findChild<engine::ui::Widget>(buttons, nameFromTable(12)), Close);
        wire(engine::findChild<engine::ui::Widget>(buttons, nameFromTable(111)), Help);
    }
    engine::Node* prize = find(group_, nameFromTable(103));
    // Fills the holders tool_1 to tool_3 with the three top rewards; a missing holder or icon
    // leaves its place empty.
    for (int i = 0; i < 3; ++i) {
        const ShownReward& reward = State::topRewardItems[static_cast<std::size_t>(i)];
        engine::Node* holder = find(prize, "tool_" + std::to_string(i + 1));
        if (engine::Node* icon =
                holder ? RewardIcons::createItemIcon(reward.item, reward.count, 0, false) : nullptr) {
            icon->setScale(0.4f);
            showIf(find(icon, "Text"), false);
            holder->addChild(icon);
        }
    }
    if (auto* list =
            engine::findChild<engine::ui::ScrollView>(group_, nameFromTable(105) + "/" + nameFromTable(21))) {
        // The list spans the whole screen, so on a wide one it starts where the screen does, not the layout.
        list->setContentSize({isWideLayout() ? 1440.0f : 1280.0f, 420});
        list->setPositionX(list->getPositionX() - wide);
        scroll_ = list;
    }
    // Must come before the stations are built, because their number pictures are looked up by
    // frame name in this cache.
    engine::SpriteFrameCache::instance().addSpriteFramesWithFile(kSheet);
    for (int i = 0; i < kStations; ++i)
        buildStation(i);
    if (engine::Node* lower = find(group_, nameFromTable(208))) {
        if (engine::Node* left = find(lower, nameFromTable(3475))) {
            left->setPositionX(left->getPositionX() - wide);
            wire(engine::findChild<engine::ui::Widget>(left, nameFromTable(122)), Shop);
        }
        if (engine::Node* right = find(lower, nameFromTable(3476))) {
            right->setPositionX(right->getPositionX() + wide);
            wire(engine::findChild<engine::ui::Widget>(right, nameFromTable(123)), Sale);
        }
        playButton_ = wire(engine::findChild<engine::ui::Widget>(lower, nameFromTable(1043)), Play);
    }
    // The two guide nodes stay hidden here; the delayed check below shows them if the guide stands
    // at this screen's step.
    for (int slot : {142, 3484}) {
        if (engine::Node* guide = showIf(find(group_, nameFromTable(slot)), false))
            guide->setPositionX(guide->getPositionX() - wide);
    }
    refreshStations();
    // Buttons are dead until the opening is over: it starts after 0.05 s and its 45 frames take
    // 0.75 s at 60 a second, which makes the 0.8 s of the callback below.
    busy_ = true;
    callAfterDelay(
        this, [this] { timeline()->gotoFrameAndPlay(0, 45, false); }, 0.05f);
    callAfterDelay(
        this,
        [this] {
            busy_ = false;
            if (State::guideStep() != 1)
                return;
            engine::Node* target = showIf(find(group_, nameFromTable(142)), true);
            showIf(find(group_, nameFromTable(3484)), true);
            showPandaGuide(EventGuide::PandaBingoGuide1, guideCounter(), target);
        },
        0.8f);
    return true;
}

void LayerPandaBingo::buildStation(int i) {
    // The station's index counts from 0, but the names of its nodes and its stage number count
    // from 1, so n is used for both lookups.
    const int n = i + 1;
    Station& station = stations_[static_cast<std::size_t>(i)];
    engine::Node* prize = find(group_, nameFromTable(103));
    station.box = find(prize, nameFromTable(3454) + "/" + named(3457, n));
    station.done = find(prize, nameFromTable(3455) + "/" + named(3457, n));
    station.node = find(scroll_, named(40, n));
    // Without its node the station keeps null timelines and panels. The code that draws the path
    // tests the timelines before use for this reason.
    if (!station.node)
        return;
    // Stations 4, 8 and 12 use a timeline of their own; the others share the second one.
    const bool big = n % 4 == 0;
    station.state = playLayoutTimeline(station.node, nameFromTable(big ? 3460 : 3461), 0, 0, false);
    station.light = find(station.node, "Node/light");
    station.collected = find(station.node, nameFromTable(3462));
    station.darkNumber = find(station.node, nameFromTable(3463) + "/year");
    // The number is added twice, unlit under one holder and lit under the other, so that the
    // layout can change between them without a new picture.
    for (auto [slot, light] : {std::pair{3463, false}, std::pair{600, true}}) {
        engine::Node* holder = find(station.node, nameFromTable(slot) + "/year");
        if (engine::Sprite* picture =
                holder ? engine::Sprite::createWithSpriteFrameName(stationLabelPicture(i, light)) : nullptr)
            holder->addChild(picture);
    }
    station.loop =
        playLayoutTimeline(find(station.node, nameFromTable(3465)), nameFromTable(3466), 0, 0, false);
    station.panels[0] = find(station.node, nameFromTable(3467));
    station.panels[1] = find(station.node, nameFromTable(3468));
    const std::vector<ShownReward> rewards = State::stageRewards(n);
    // Three rewards go into the second panel, other counts into the first. rewardPanel() must make
    // the same choice, or the filled panel would stay hidden and an empty one would show.
    engine::Node* panel = station.panels[rewards.size() == 3 ? 1 : 0];
    for (std::size_t j = 0; j < rewards.size() && panel; ++j) {
        const int k = static_cast<int>(j) + 1;
        engine::Node* cell = find(panel, named(3469, k));
        if (engine::Node* icon =
                cell ? RewardIcons::createItemIcon(rewards[j].item, rewards[j].count, 0, false) : nullptr) {
            icon->setScale(0.54f);
            // The text is enlarged inside the shrunken icon and ends up at 0.54 x 1.25 = 0.675 of
            // its size, so the count stays readable.
            if (engine::Node* text = find(icon, "Text"))
                text->setScale(1.25f);
            cell->addChild(icon);
        }
        spinForever(find(panel, named(3470, k)));
        spinForever(find(panel, named(3471, k)));
    }
}

// Works out the panel again from the number of rewards instead of storing it; the index is turned
// into a stage by adding 1.
engine::Node* LayerPandaBingo::rewardPanel(int i) const {
    const Station& station = stations_[static_cast<std::size_t>(i)];
    return station.panels[State::stageRewards(i + 1).size() == 3 ? 1 : 0];
}

void LayerPandaBingo::refreshDisplay() {
    // A round counts as under way once one called number is not 0.
    bool underWay = false;
    for (int k = 0; k < State::kNumbers; ++k)
        underWay = underWay || State::calledNumber(k) != 0;
    // The complete flag overrides called numbers that are still recorded, so a finished round does
    // not offer to be continued.
    const bool showContinue = underWay && !s_isComplete;
    showIf(find(playButton_, nameFromTable(3480)), !showContinue);
    showIf(find(playButton_, nameFromTable(3481)), showContinue);
    setLabelTextById(find(playButton_, nameFromTable(1110)), showContinue ? 116 : 247);
    setLabelText(tickets_, std::to_string(State::tickets()));
}

void LayerPandaBingo::refreshStations() {
    // The stage counts from 1: at stage 4 current is 3, so stations 0 to 2 are drawn as done,
    // station 3 is lit and the rest wait.
    const int current = State::stage() - 1;
    for (int i = 0; i < kStations; ++i) {
        Station& station = stations_[static_cast<std::size_t>(i)];
        // Each station is first put back to the open look and the finished ones are changed
        // further down, so the method can run again over a path in whatever state.
        showIf(station.box, true);
        showIf(station.done, false);
        showIf(station.collected, false);
        showIf(station.panels[0], false);
        showIf(station.panels[1], false);
        showIf(rewardPanel(i), true);
        if (station.loop) {
            if (i == current)
                station.loop->gotoFrameAndPlay(0, kLoopEnd, true);
            else
                station.loop->gotoFrameAndPause(kLoopEnd);
        }
        showIf(station.light, i == current);
        // Frame 20 is where the animation in collectStageReward() ends, so a path drawn afresh
        // looks the same as one that was just played.
        if (station.state)
            station.state->gotoFrameAndPause(i < current ? kDoneFrame : 0);
        if (i < current) {
            showIf(station.box, false);
            showIf(station.done, true);
            showIf(station.collected, true);
            showIf(station.panels[0], false);
            showIf(station.panels[1], false);
        }
    }
    scrollToCurrentStation();
}

void LayerPandaBingo::scrollToCurrentStation() {
    // The ticket count and the play button are refreshed even if the list is missing, and callers
    // of this method rely on that.
    refreshDisplay();
    auto* list = dynamic_cast<engine::ui::ScrollView*>(scroll_);
    if (!list)
        return;
    const int stage = State::stage();
    float x = 0;
    // Stage 1 stays at 0; stage 2 gives -294 + 238 = -56 and stage 9 gives -8 x 294 + 238 = -2114.
    // From stage 10 on the position is fixed, since the formula would go on to -2408. The two
    // fixed values differ by 160, the same as the two widths given to the list in init().
    if (stage >= 10)
        x = isWideLayout() ? -2126 : -2286;
    else if (stage >= 2)
        x = static_cast<float>(1 - stage) * kStationStep + 238;
    list->setInnerContainerPosition({x, 0});
}

void LayerPandaBingo::setBusyFor(float seconds) {
    busy_ = true;
    callAfterDelay(
        this, [this] { busy_ = false; }, seconds);
}

void LayerPandaBingo::replayOpening() {
    playEffect(kSoundPopupOpen);
    // Closes the buttons for a third of a second; refreshStations() also renews the tickets and
    // the scroll position.
    setBusyFor(1.0f / 3);
    refreshStations();
}

void LayerPandaBingo::collectStageReward(const PandaBingoRules::DrawOutcome& outcome) {
    // Taken from the outcome and not from State::stage(), so the payout stays on the station that
    // was won whatever stage is current by now. Stages 1 to 12 give 0 to 11; another value shows
    // nothing.
    const int i = outcome.stage - 1;
    if (i < 0 || i >= kStations)
        return;
    Station& station = stations_[static_cast<std::size_t>(i)];
    engine::Node* panel = rewardPanel(i);
    std::vector<RewardFlight> flights;
    // The start points are measured now, while the panel with the icons is still shown; the panels
    // are hidden later in this sequence.
    for (std::size_t j = 0; j < outcome.stageRewards.size(); ++j)
        flights.push_back(
            {outcome.stageRewards[j], worldCentre(find(panel, named(3469, static_cast<int>(j) + 1)))});
    // The flights run on the parent, which is why they carry world points and not points of this
    // screen.
    showGrantedRewards(getParent(), flights, 0.2f, 0.2f, 0.5f);

    // The spark is a child of this layer, so both ends are converted to its space.
    const engine::Vec2 from = convertToNodeSpace(worldCentre(station.darkNumber));
    const engine::Vec2 to = convertToNodeSpace(worldCentre(station.box));
    if (engine::Node* spark = addParticle(this, "loop/plan/pound/cont_onto.plist", from, {0.5f, 0.5f}, 1))
        spark->runAction(engine::Sequence::create(
            {engine::DelayTime::create(0.2f),
             engine::BezierTo::create(from.distance(to) / 1000, {RewardIcons::arcControlPoint(from, to),
                                                                 RewardIcons::arcControlPoint(from, to), to}),
             engine::Hide::create()}));
    // The spark waits 0.2 s, flies 1000 units a second, and 0.1 s is added on top. For a distance
    // of 500 that is 0.2 + 0.5 + 0.1 = 0.8 s.
    const float landed = 0.2f + from.distance(to) / 1000 + 0.1f;
    callAfterDelay(
        this,
        [this, i, to] {
            playLayoutEffectOnce(this, nameFromTable(3487), to, 40, 0.75f - 40.0f / 60);
            Station& s = stations_[static_cast<std::size_t>(i)];
            showIf(s.box, false);
            showIf(s.done, true);
        },
        landed);
    const bool grand = outcome.grandPrize;
    // One second after the landing, 1.8 s in the same example, the station is closed and the next
    // one lit. The last station has no next one, hence the test of i + 1.
    callAfterDelay(
        this,
        [this, i, grand] {
            Station& s = stations_[static_cast<std::size_t>(i)];
            showIf(s.collected, true);
            showIf(s.panels[0], false);
            showIf(s.panels[1], false);
            if (i + 1 < kStations) {
                Station& next = stations_[static_cast<std::size_t>(i + 1)];
                if (next.loop)
                    next.loop->gotoFrameAndPlay(0, kLoopEnd, true);
                showIf(next.light, true);
            }
            if (grand)
                openPandaBingoCongrats(getParent());
        },
        landed + 1);
    // Scheduled after the two above but fires before them, at 0.2 s, as the spark leaves the
    // number: the won station stops looping and its light goes out.
    callAfterDelay(
        this,
        [this, i, from] {
            playEffect("everyonebl_bec_multi_thread");
            playLayoutEffectOnce(this, nameFromTable(3490), from, 35, 0.5833333f - 35.0f / 60);
            Station& s = stations_[static_cast<std::size_t>(i)];
            if (s.loop)
                s.loop->gotoFrameAndPause(kLoopEnd);
            showIf(s.light, false);
        },
        0.2f);
    // Starts two frames at 60 a second after the light went out, and plays the station's change up
    // to the frame at which refreshStations() parks finished stations.
    callAfterDelay(
        this,
        [this, i] {
            if (engine::Timeline* state = stations_[static_cast<std::size_t>(i)].state)
                state->gotoFrameAndPlay(0, kDoneFrame, false);
        },
        0.2f + 0.033333335f);
    refreshDisplay();
}

void LayerPandaBingo::onButton(engine::ui::Widget* widget, int tag) {
    // Drops presses during the opening and its replay, Close included.
    if (busy_)
        return;
    engine::Node* parent = getParent();
    switch (tag) {
        case Help:
            playEffect(kSoundButton);
            openPandaBingoHelp(parent);
            return;
        case Shop:
            openPandaBingoShop(parent);
            return;
        case Sale:
            openPandaBingoSale(parent);
            return;
        case Play:
            // The board is added to this screen's parent under its own name. It looks for this
            // screen among that parent's children, so the two must stay siblings.
            addNamedPopup(parent, nameFromTable(LayerPandaBingoBoard::kNameSlot),
                          [] { return LayerPandaBingoBoard::create(); });
            return;
        default:
            // Close lands here, as would a tag not listed above. The button is disabled first, so
            // a second press cannot close the screen twice.
            widget->setEnabled(false);
            closeWith(90, 120, false);
    }
}

// Takes the hints of the first step away before the next step points at the play button.
void LayerPandaBingo::tryShowGuide() {
    showIf(find(group_, nameFromTable(142)), false);
    showIf(find(group_, nameFromTable(3484)), false);
    showPandaGuide(EventGuide::PandaBingoGuide2, guideCounter(), playButton_);
}

void LayerPandaBingo::continueGuide(int) {
    tryShowGuide();
}
