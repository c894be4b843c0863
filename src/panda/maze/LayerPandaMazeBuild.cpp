/*
 * Shows a board of items bought one at a time with points, then the chain of popups that a
 * purchase can set off. A tap calls PandaMazeRewards::build() once, and the BuildResult it returns
 * is handed on by value through the build animation, the chest, the gift and the notices, which
 * turn it into pictures without asking for it again. Steps that must outlive the popup that starts
 * them are scheduled on its parent, and popups find the shop by name among the parent's children.
 * ready_ shuts out taps while the shop opens, plays a build or closes.
 */
#include "panda/maze/LayerPandaMazeBuild.h"

#include <cstdio>

#include "app/LabelText.h"
#include "app/LayoutGeometry.h"
#include "app/LocalText.h"
#include "app/NameTable.h"
#include "app/Popup.h"
#include "app/UiUtilities.h"
#include "engine/Actions.h"
#include "engine/LayoutLoader.h"
#include "engine/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "panda/PandaScreens.h"
#include "panda/maze/LayerPandaMaze.h"
#include "panda/maze/MazeFlights.h"
#include "play/HudItem.h"
#include "play/RewardIcons.h"

namespace {
using S = PandaMazeState;
constexpr unsigned char kShade = 200;
constexpr engine::Vec2 kCounterCorner{45, 680};
constexpr float kCollectSeconds = 1.4f;
constexpr float kAfterClose = 0.41666666f;
constexpr int kCoins = 11;
constexpr int kItems = 30;
// Last frame of an item's idle loop, which starts at frame 50. An entry of 50 therefore gives a
// range of one frame, a still picture, while 170 loops frames 50 to 170.
constexpr int kLoopEnd[kItems] = {50, 170, 50, 50, 50,  170, 150, 50, 230, 50,  50,  50,  150, 50, 50,
                                  50, 50,  50, 50, 150, 50,  50,  50, 150, 150, 155, 170, 150, 50, 50};
constexpr int kSegment[6] = {4, 4, 5, 5, 6, 6};
// Builds needed in total for each gift, the running sum of kSegment: 4, 4+4=8, 8+5=13 and so on.
// The two tables must change together, and the last entry must stay equal to kItems, because
// refreshGift relies on it to end its search.
constexpr int kMilestone[6] = {4, 8, 13, 18, 24, 30};

std::string name(int slot) {
    return nameFromTable(slot);
}
std::string numbered(int slot, int n) {
    return nameFromTable(slot) + std::to_string(n);
}
std::string itemFile(int i) {
    char file[64];
    std::snprintf(file, sizeof file, "loop/record/adventure/buildItem_%02d.csb", i + 1);
    return file;
}
// Shift of the buy marker from the position of the item it offers. The cases are zero-based
// indexes, so case 4 is the fifth item; items not listed get no shift.
engine::Vec2 spotOffset(int item) {
    switch (item) {
        case 4:
            return {220, -95};
        case 5:
            return {210, -35};
        case 17:
            return {49, 6};
        default:
            return {};
    }
}
// A missing node gives the zero point, so a flight that starts from it still runs, but from the
// origin.
engine::Vec2 worldOf(engine::Node* node) {
    return node ? node->convertToWorldSpace({}) : engine::Vec2{};
}
// Does nothing without a timeline, so callers need not check whether a layout had one.
void play(engine::Timeline* timeline, int from, int to, bool loop = false) {
    if (timeline)
        timeline->gotoFrameAndPlay(from, to, loop);
}
// The next popup of the chain, made on the parent once this one has gone.
void chainAfter(engine::Node* popup, float delay, const char* childName,
                std::function<engine::Node*()> make) {
    // The parent is read now, while the popup is still attached; later the popup could no longer
    // name it.
    engine::Node* parent = popup->getParent();
    if (!parent)
        return;
    // The delay runs on the parent because an action on the popup would end with it. childName is
    // kept as a bare pointer, so callers must pass a string that lives on, such as a literal.
    callAfterDelay(
        parent, [parent, childName, make] { addNamedPopup(parent, childName, make); }, delay);
}
}  // namespace

// Works from any node that shares the shop's parent. A null or detached sibling, or a parent
// without a shop, gives null.
LayerPandaMazeBuild* LayerPandaMazeBuild::find(engine::Node* sibling) {
    engine::Node* parent = sibling ? sibling->getParent() : nullptr;
    return parent ? parent->getChildByName<LayerPandaMazeBuild>(name(kNameSlot)) : nullptr;
}

// Looks up the nodes of the layout, sets them to the state of the track and starts the opening
// animation. The screen is filled at once, but taps count only after the delayed step below sets
// ready_.
bool LayerPandaMazeBuild::init() {
    ready_ = false;
    if (!openLayout(3366, 0))
        return false;
    setBackdropOpacity(kShade);
    const float wide = isWideLayout() ? 80 : 0;
    engine::Node* panel = child<engine::Node>(name(3));
    area_ = engine::findChild<engine::Node>(panel, name(105));
    engine::Node* top = child<engine::Node>(name(103));
    engine::Node* closeHolder = engine::findChild<engine::Node>(top, name(3372));
    if (closeHolder)
        closeHolder->setPositionX(wide);
    close_ = wire(engine::findChild<engine::ui::Widget>(closeHolder, name(12)), 0);
    engine::Node* pointsHolder = engine::findChild<engine::Node>(top, name(104));
    if (pointsHolder)
        pointsHolder->setPositionX(-wide);
    // The points widget is wired under tag 2 but disabled at once, and onButton has no case for
    // that tag either.
    auto* points = engine::findChild<engine::ui::Widget>(pointsHolder, name(3162));
    if (wire(points, 2))
        points->setEnabled(false);
    pointsLabel_ = engine::findChild<engine::ui::Text>(points, "Text");
    engine::Node* giftHolder = engine::findChild<engine::Node>(top, name(3380));
    for (int g = 0; g < 6; ++g)
        gifts_[g] = engine::findChild<engine::Node>(giftHolder, numbered(3381, g + 1));
    giftLabel_ = engine::findChild<engine::ui::Text>(giftHolder, name(472));
    engine::Node* buildsHolder = engine::findChild<engine::Node>(top, name(2906));
    buildsLabel_ = engine::findChild<engine::ui::Text>(buildsHolder, "Text");
    setLabelText(engine::findChild<engine::ui::Text>(buildsHolder, name(194)),
                 LocalText::formatThousandsText("120000"));
    // A tap anywhere on this overlay arrives as tag 3, which hides the overlay and the hand again.
    overlay_ = wire(child<engine::ui::Widget>(name(142)), 3);
    hand_ = child<engine::Node>(name(143));
    // Both move left of their place in the layout by the wide-screen margin. The cast gives the
    // two entries one type, which the braced list needs.
    for (engine::Node* node : {static_cast<engine::Node*>(overlay_), hand_})
        if (node)
            node->setPositionX(node->getPositionX() - wide);
    spot_ = engine::findChild<engine::Node>(area_, name(3385));
    spotTimeline_ = playLayoutTimeline(spot_, name(3386), 20, 20, false);
    costLabel_ = engine::findChild<engine::ui::Text>(spot_, "block/" + name(10));
    wire(engine::findChild<engine::ui::Widget>(spot_, name(1452)), 1);
    // buildIndex is static and keeps its value between openings, so it is read afresh here before
    // anything below depends on it.
    buildIndex = S::buildLevel();
    // buildIndex is both the number of builds done and the index of the next item. With 4 builds,
    // items 0 to 3 are visible and rest at frame 15, while items 4 to 29 wait hidden at frame 0.
    for (int i = 0; i < kItems; ++i) {
        items_[i] = engine::findChild<engine::Node>(area_, numbered(40, i + 1));
        itemTimelines_[i] = playLayoutTimeline(items_[i], itemFile(i), i < buildIndex ? 15 : 0,
                                               i < buildIndex ? 15 : 0, false);
        showIf(items_[i], i < buildIndex);
    }
    hint_ = engine::findChild<engine::Node>(panel, name(3193));
    hintTimeline_ = playLayoutTimeline(hint_, name(3194), 0, 0, false);
    setLabelTextWrapped(engine::findChild<engine::ui::Text>(hint_, slotPath({3195, 243})),
                        LocalText::getCell(kPandaTextTable, 12), 2);
    showIf(overlay_, false);
    showIf(hand_, false);
    play(timeline(), 0, 20);
    refreshDisplay();
    refreshGift();
    // Opens the shop to taps once the entrance has had time to play; until then onButton drops
    // them. The marker's idle loop and the guide start at the same moment.
    callAfterDelay(
        this,
        [this] {
            ready_ = true;
            play(spotTimeline_.get(), 30, 140, true);
            LayerPandaMaze::showGuide(EventGuide::PandaMazeGuide8, spot_);
        },
        0.41666666f);
    // The built items leave their resting frame for their own loop, with the end frame taken from
    // kLoopEnd.
    for (int i = 0; i < kItems; ++i) {
        showIf(items_[i], i < buildIndex);
        if (i < buildIndex)
            play(itemTimelines_[i].get(), 50, kLoopEnd[i], true);
    }
    return true;
}

// Redraws the price, the marker and the counters. The builds come from buildIndex but the points
// straight from the state, so the two can move at different moments.
void LayerPandaMazeBuild::refreshDisplay() {
    // After the last build there is no next item: index 30 would lie outside items_, so the price
    // and the marker stay as they were.
    if (buildIndex < kItems) {
        setLabelText(costLabel_, std::to_string(S::buildCost(buildIndex)));
        if (spot_ && items_[buildIndex])
            spot_->setPosition(items_[buildIndex]->getPosition() + spotOffset(buildIndex));
    }
    setLabelText(buildsLabel_, std::to_string(buildIndex) + "/30");
    setLabelText(pointsLabel_, std::to_string(S::buildPoints()));
}

// Shows the gift being worked towards and the progress within its segment. With 10 builds the
// first larger milestone is 13, so g is 2 and the label reads 5 + 10 - 13 = 2, that is "2/5".
void LayerPandaMazeBuild::refreshGift() {
    // This check also bounds the loop below: any value under 30 stops at the last milestone at the
    // latest.
    if (buildIndex >= kItems)
        return;
    int g = 0;
    // A milestone that has just been reached counts as passed: with 4 builds g becomes 1 and the
    // label starts over at "0/4". The full "4/4" is therefore written separately in
    // onParticlesLanded.
    while (buildIndex >= kMilestone[g])
        ++g;
    for (int k = 0; k < 6; ++k)
        showIf(gifts_[k], k == g);
    setLabelText(giftLabel_, std::to_string(kSegment[g] + buildIndex - kMilestone[g]) + "/" +
                                 std::to_string(kSegment[g]));
}

void LayerPandaMazeBuild::rereadBuilds() {
    buildIndex = S::buildLevel();
    refreshDisplay();
}

// Acts at guide step 9 alone, so it can be called at other times without effect.
void LayerPandaMazeBuild::tryShowGuide() {
    if (S::guideStep() != 9)
        return;
    showIf(overlay_, true);
    showIf(hand_, true);
    LayerPandaMaze::showGuide(EventGuide::PandaMazeGuide9, overlay_);
}

// Also called from the closing notice, not just from the close button, so it doesn't look at
// ready_ but clears it, which stops further taps during the closing animation.
void LayerPandaMazeBuild::closeLayer() {
    if (close_)
        close_->setEnabled(false);
    ready_ = false;
    playEffect(kSoundPopupClose);
    play(timeline(), 60, 75);
    // The maze behind is brought up to date first and the layer removed last, since find() needs
    // the parent that the removal takes away.
    runAction(engine::Sequence::create({engine::DelayTime::create(0.25f), engine::CallFunc::create([this] {
                                            if (LayerPandaMaze* maze = LayerPandaMaze::find(this)) {
                                                maze->updateBuildPointsLabel();
                                                maze->refreshDisplay();
                                            }
                                            removeFromParentAndCleanup(true);
                                        })}));
}

void LayerPandaMazeBuild::onButton(engine::ui::Widget* /*widget*/, int tag) {
    // The gate covers all tags, so even the close button and the overlay do nothing while a build
    // is being played.
    if (!ready_)
        return;
    switch (tag) {
        case 3:
            showIf(overlay_, false);
            showIf(hand_, false);
            return;
        case 0:
            closeLayer();
            return;
        case 1:
            break;
        default:
            return;
    }
    if (buildIndex >= kItems)
        return;
    // The purchase is settled by this call. What follows only has to show it, so an interrupted
    // animation doesn't change what was bought.
    const PandaMazeRewards::BuildResult result = PandaMazeRewards::build();
    ready_ = false;
    // A refused build plays the hint and holds taps back for two seconds, so that the hint isn't
    // restarted halfway.
    if (!result.built) {
        play(hintTimeline_.get(), 0, 120);
        callAfterDelay(
            this, [this] { ready_ = true; }, 2);
        return;
    }
    playEffect("everyonebl_nic_sad");
    // The points drop at the tap, while the build counter waits for the particles to land.
    setLabelText(pointsLabel_, std::to_string(S::buildPoints()));
    buildNext(result);
}

// Plays one build: the marker leaves, the item appears, and a particle flies to the top of the
// screen. onButton has checked that buildIndex is below kItems, so b is a valid index.
void LayerPandaMazeBuild::buildNext(const PandaMazeRewards::BuildResult& result) {
    // Kept apart because buildIndex moves on below, before the delayed step that starts this
    // item's loop has run.
    const int b = buildIndex;
    play(spotTimeline_.get(), 140, 160);
    showIf(items_[b], true);
    play(itemTimelines_[b].get(), 0, 20);
    callAfterDelay(
        this,
        [this, b] {
            playEffect("everyonebl_lea_mangled");
            play(itemTimelines_[b].get(), 50, kLoopEnd[b], true);
        },
        1.0f / 3);
    if (items_[b])
        playLayoutEffectOnce(area_, "loop/record/pool_genericity.csb", items_[b]->getPosition(), 160, 0);
    // From here buildIndex names the next item. The marker still stands at the old one until
    // refreshDisplay runs on landing, so the flight below starts from the item just built.
    buildIndex = result.builds;
    // The target follows the right-hand margin: 1056.5 on a normal screen, 80 more on a wide one.
    const engine::Vec2 to{isWideLayout() ? 1136.5f : 1056.5f, 654};
    const engine::Vec2 from = convertToNodeSpace(worldOf(spot_));
    auto* particle = engine::ParticleSystem::create("loop/record/pound/home_stick.plist");
    particle->setPosition(from);
    addChild(particle, 5);
    const engine::BezierConfig curve{RewardIcons::arcControlPoint(from, to),
                                     RewardIcons::arcControlPoint(from, to), to};
    // The sequence runs on the particle itself, which is why it is hidden on arrival and removed
    // only at the end: removing it sooner would cut off the steps that follow. Taps are accepted
    // again after 1 + 1/3 seconds, and the marker resumes its loop if an item is left to buy.
    particle->runAction(engine::Sequence::create(
        {engine::BezierTo::create(1, curve),
         engine::CallFunc::create([this, result] { onParticlesLanded(result); }), engine::Hide::create(),
         engine::DelayTime::create(1.0f / 3), engine::CallFunc::create([this] {
             ready_ = true;
             if (buildIndex < kItems)
                 play(spotTimeline_.get(), 30, 140, true);
         }),
         engine::RemoveSelf::create()}));
}

// Runs when the flight arrives and moves the counters and the marker to the new build. A negative
// gift means that this build reached no milestone.
void LayerPandaMazeBuild::onParticlesLanded(const PandaMazeRewards::BuildResult& result) {
    if (buildIndex < kItems)
        play(spotTimeline_.get(), 0, 20);
    refreshDisplay();
    if (result.gift < 0) {
        refreshGift();
        return;
    }
    // At a milestone the label is first shown full, such as "5/5". The chest calls refreshGift
    // later, so the row doesn't jump to the next gift before the chest has opened.
    const std::string full = std::to_string(kSegment[result.gift]);
    setLabelText(giftLabel_, full + "/" + full);
    chainAfter(this, 0.1f, LayerPandaMazeChestRewardBox::kChildName,
               [result] { return LayerPandaMazeChestRewardBox::create(result); });
}

// Chest ---------------------------------------------------------------------------------------

bool LayerPandaMazeChestRewardBox::init(const PandaMazeRewards::BuildResult& build) {
    if (!engine::Layer::init())
        return false;
    const PopupLayout layout = openPopupLayout(this, name(3396), 30);
    if (!layout.root)
        return false;
    timeline_ = layout.timeline;
    addBlockingBackdrop(layout.root, name(1));
    engine::Node* group = engine::findChild<engine::Node>(layout.root, slotPath({3, 2171}));
    engine::Node* chest = engine::findChild<engine::Node>(group, name(2172));
    engine::Timeline* chestTimeline = playLayoutTimeline(chest, name(2174), 0, 105, false);
    engine::Node* sparkles = engine::findChild<engine::Node>(group, name(1373));
    callAfterDelay(
        this, [] { playEffect("everyonebl_ite_crosstab"); }, 0.5f);
    callAfterDelay(
        this, [chestTimeline] { play(chestTimeline, 200, 255); }, 0.5f + 1.5833334f);
    callAfterDelay(
        this,
        [this, sparkles] {
            playEffect("everyonebl_aa_linker");
            if (sparkles)
                playLayoutEffectOnce(sparkles, name(2176), {}, 120, 0);
            play(timeline_.get(), 30, 65);
        },
        0.5f + 1.5833334f + 0.26666668f);
    // The result is captured by value because the reference passed to init need not last until
    // this step runs.
    callAfterDelay(
        this,
        [this, build] {
            playEffect("everyonebl_str_lifetime");
            play(timeline_.get(), 80, 81);
            // The gift row moves on to the next milestone here. After the thirtieth build
            // refreshGift returns early, and the row keeps its full count.
            if (LayerPandaMazeBuild* shop = LayerPandaMazeBuild::find(this)) {
                shop->refreshDisplay();
                shop->refreshGift();
            }
            if (engine::Node* parent = getParent())
                addNamedPopup(parent, LayerPandaMazeBuildComplete::kChildName,
                              [build] { return LayerPandaMazeBuildComplete::create(build); });
            // The gift takes the chest's place.
            removeNodeAfter(this, 0.033333335f);
        },
        0.5f + 1.5833334f + 0.26666668f + 1);
    return true;
}

// Gift ----------------------------------------------------------------------------------------

bool LayerPandaMazeBuildComplete::init(const PandaMazeRewards::BuildResult& build) {
    if (!openLayout(3406, 20))
        return false;
    setBackdropOpacity(kShade);
    build_ = build;
    const float wide = isWideLayout() ? 80 : 0;
    if (auto* left = child<engine::Node>(name(104)))
        left->setPositionX(left->getPositionX() - wide);
    if (auto* right = child<engine::Node>(name(106)))
        right->setPositionX(right->getPositionX() + wide);
    engine::Node* panel = child<engine::Node>(slotPath({3, 4}));
    auto* collect = wire(engine::findChild<engine::ui::Widget>(panel, name(13)), 0);
    setLabelTextById(engine::findChild<engine::ui::Text>(collect, "Text"), 144);
    // The rows are named one below the number of cells they hold: three rewards use "Node_2". Rows
    // exist for two to four rewards; with another count all three stay hidden.
    const int count = static_cast<int>(build.giftRewards.size());
    for (int k = 1; k <= 3; ++k)
        showIf(engine::findChild<engine::Node>(panel, "Node_" + std::to_string(k)), k == count - 1);
    engine::Node* group = engine::findChild<engine::Node>(panel, "Node_" + std::to_string(count - 1));
    for (int i = 0; i < count; ++i) {
        const MazeReward& r = build.giftRewards[i];
        engine::Node* cell = engine::findChild<engine::Node>(group, numbered(40, i + 1));
        engine::Node* tool = engine::findChild<engine::Node>(cell, "tool");
        // Stored even when null, so that tools_ keeps the same indexes as giftRewards for the
        // flights.
        tools_.push_back(tool);
        if (engine::Node* icon =
                tool ? RewardIcons::createItemIcon(static_cast<GameItem>(r.item), r.count, 15, false)
                     : nullptr) {
            icon->setScale(0.55f);
            // The icon's own number is hidden because the cell's label below gives the amount.
            showIf(engine::findChild<engine::Node>(icon, "Text"), false);
            tool->addChild(icon, 0, name(3197));
        }
        setLabelText(engine::findChild<engine::ui::Text>(cell, name(121)), mazeAmountText(r.item, r.count));
    }
    return true;
}

// The button is disabled first, since a second tap would start the flights and the follow-up popup
// again.
void LayerPandaMazeBuildComplete::onButton(engine::ui::Widget* widget, int /*tag*/) {
    playEffect(kSoundButton);
    widget->setEnabled(false);
    // The flights go to the parent, so they don't depend on this popup staying open. Coins leave
    // at once; other rewards wait 0.2 s per place, so the third one leaves after 0.4 s.
    for (size_t i = 0; i < build_.giftRewards.size() && i < tools_.size(); ++i) {
        const MazeReward& r = build_.giftRewards[i];
        showPaidReward(getParent(), r, worldOf(tools_[i]), kCounterCorner, 0.55f,
                       r.item == kCoins ? 0 : static_cast<float>(i) * 0.2f);
    }
    callAfterDelay(
        this, [this] { closeWith(80, 100, false); }, kCollectSeconds);
    // After the last build the next notice follows about 1.82 s from the tap: 1.4 for the flights
    // and 0.42 for the closing.
    if (build_.grandPrize > 0)
        chainAfter(this, kCollectSeconds + kAfterClose,
                   LayerPandaMazeBuildNotice::childName(LayerPandaMazeBuildNotice::Kind::FoundAll), [] {
                       return LayerPandaMazeBuildNotice::create(LayerPandaMazeBuildNotice::Kind::FoundAll);
                   });
}

// Notices -------------------------------------------------------------------------------------

const char* LayerPandaMazeBuildNotice::childName(Kind kind) {
    switch (kind) {
        case Kind::FoundAll:
            return "LayerPandaMazeBuildFoundAll";
        case Kind::GrandPrize:
            return "LayerPandaMazeBuildCongrats";
        default:
            return "LayerPandaMazeBuildPandaMaze";
    }
}

bool LayerPandaMazeBuildNotice::init(Kind kind) {
    // Stored before the layout opens because onButton decides by it what comes next.
    kind_ = kind;
    const int layout = kind == Kind::FoundAll ? 3416 : kind == Kind::GrandPrize ? 3423 : 3431;
    if (!openLayout(layout, 35))
        return false;
    setBackdropOpacity(kShade);
    engine::Node* panel = child<engine::Node>(slotPath({3, 4}));
    auto* button = wire(engine::findChild<engine::ui::Widget>(panel, name(13)), 0);
    setLabelTextById(engine::findChild<engine::ui::Text>(button, "Text"), kind == Kind::FoundAll ? 3 : 144);
    auto* text = engine::findChild<engine::ui::Text>(panel, name(1014));
    if (kind == Kind::Finished)
        setLabelTextWrapped(text, LocalText::getCell(kPandaTextTable, 32), 2);
    else
        setLabelText(text, LocalText::getCell(kPandaTextTable, kind == Kind::FoundAll ? 30 : 31));
    // The light turns once in six seconds without end. Delay and rotation both belong to the light
    // node, so they stop when it is removed with the popup.
    if (kind == Kind::GrandPrize)
        if (engine::Node* light = engine::findChild<engine::Node>(panel, "light"))
            callAfterDelay(
                light,
                [light] {
                    light->runAction(engine::RepeatForever::create(engine::RotateBy::create(6, 360)));
                },
                0.5f);
    return true;
}

// Each kind leads to the next: FoundAll opens GrandPrize, GrandPrize opens Finished, and Finished
// closes the shop.
void LayerPandaMazeBuildNotice::onButton(engine::ui::Widget* widget, int /*tag*/) {
    widget->setEnabled(false);
    switch (kind_) {
        case Kind::FoundAll:
            closeWith(80, 100, false);
            chainAfter(this, 1.0f / 3, childName(Kind::GrandPrize),
                       [] { return LayerPandaMazeBuildNotice::create(Kind::GrandPrize); });
            return;
        case Kind::GrandPrize: {
            const engine::Vec2 from{isWideLayout() ? 730.0f : 650.0f, 355};
            // Just the flight of coins; the prize itself was paid with the build.
            showPaidReward(getParent(), {kCoins, PandaMazeRewards::kGrandPrize}, from, kCounterCorner, 1, 0);
            callAfterDelay(
                this, [this] { closeWith(80, 100, false); }, 1);
            engine::Node* parent = getParent();
            if (!parent)
                return;
            // Runs a third of a second after this popup starts to close, so it hangs on the parent
            // and captures nothing of the popup. The shop is looked up by name at that moment
            // instead of being held as a pointer that could be stale. This is where its counters
            // go over to the saved state.
            callAfterDelay(
                parent,
                [parent] {
                    if (auto* shop =
                            parent->getChildByName<LayerPandaMazeBuild>(name(LayerPandaMazeBuild::kNameSlot)))
                        shop->rereadBuilds();
                    addNamedPopup(parent, childName(Kind::Finished),
                                  [] { return LayerPandaMazeBuildNotice::create(Kind::Finished); });
                },
                1 + 1.0f / 3);
            return;
        }
        case Kind::Finished:
            closeWith(80, 100, false);
            // The shop follows a third of a second after the notice, again through the parent
            // because the notice is on its way out.
            if (engine::Node* parent = getParent())
                callAfterDelay(
                    parent,
                    [parent] {
                        if (auto* shop = parent->getChildByName<LayerPandaMazeBuild>(
                                name(LayerPandaMazeBuild::kNameSlot)))
                            shop->closeLayer();
                    },
                    1.0f / 3);
            return;
    }
}
