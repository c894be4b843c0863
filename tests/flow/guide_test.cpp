// The guide overlay and its steps: the tap passed through to the control under the anchor, the
// highlight picture, the tag actions, and the level, key and event guards.
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "FlowTest.h"
#include "app/ActivityRegistry.h"
#include "app/LayoutGeometry.h"
#include "app/LocalText.h"
#include "app/NameTable.h"
#include "app/Settings.h"
#include "engine/Director.h"
#include "engine/LayoutLoader.h"
#include "engine/NotificationCenter.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "flow/GuideSteps.h"
#include "flow/LayerGuide.h"
#include "flow/SceneLevel.h"
#include "play/LayerGameRoot.h"
#include "play/LayerGameTable.h"
#include "play/LevelDataManager.h"
#include "support/Touch.h"

namespace {

// A control of some screen under the guide: a button with a picture, which logs its taps.
engine::ui::Button* addControl(engine::Node* parent, engine::Vec2 at, std::vector<std::string>& log) {
    auto* button = engine::ui::Button::create("control.png");
    // With a centred anchor and a size of 100 by 100, the control covers 50 to each side of `at`,
    // so a tap exactly at `at` hits it.
    button->setContentSize({100, 100});
    button->setAnchorPoint({0.5f, 0.5f});
    button->setPosition(at);
    // The picture is centred in the button's own coordinates, which start at its lower left
    // corner, hence 50, 50. It gives the highlight something opaque to draw at the control's
    // middle.
    auto* picture = engine::Sprite::create("control.png");
    picture->setContentSize({100, 100});
    picture->setPosition({50, 50});
    button->addChild(picture);
    // Logs a tap when the touch ends on the button, so a press alone leaves no entry. The log is
    // held by reference and has to outlive the control.
    button->addTouchEventListener([&log](engine::Ref*, engine::ui::TouchEventType type) {
        if (type == engine::ui::TouchEventType::Ended)
            log.push_back("control");
    });
    parent->addChild(button);
    return button;
}

// What the bubble reads, as one line: the wrapping only adds line breaks.
std::string bubbleReads(const LayerGuide* guide) {
    const auto* text = engine::findChild<engine::ui::Text>(guide->bubble(), "Text");
    // A marker in place of a null dereference: a comparison with the expected text then fails and
    // prints what was missing.
    if (!text)
        return "<no bubble text>";
    std::string line = text->getString();
    // Works because wrapping leaves the spaces in place. If a break ever replaced a space, two
    // words would run together here and the comparisons would fail.
    std::erase(line, '\n');
    return line;
}

// The event is built and has the seconds left that `left` gives.
void registerEvent(EActivitiesType type, std::function<int()> left) {
    // The time is a function rather than a number, so a test can capture a variable and let the
    // event start or end later without registering it again.
    ActivityHooks hooks;
    hooks.secondsLeft = std::move(left);
    ActivityRegistry::registerActivity(type, hooks);
}

// An event screen beside the guide that is asked to go on.
class ChainedScreen : public engine::Layer, public GuidedScreen {
  public:
    static ChainedScreen* create() { return engine::createRef<ChainedScreen>(); }
    // Takes the guide's call but goes no further, so a test sees the tag that arrived and no next
    // step follows.
    void continueGuide(int tag) override { tags.push_back(tag); }
    std::vector<int> tags;
};

// Puts a guide into a bare scene without booting the game. The controls and the notification write
// to one log, which makes their order visible.
class GuideOverlay : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        // The overlay on its own, without the merge game a test before may have wired.
        wiredLinks = std::exchange(mergeGuideLinks(), {});
        scene = engine::Scene::create();
        engine::Director::instance().runWithScene(scene.get());
        // Lets the director take up the scene before any test adds to it or sends touches.
        stepFrames(1);
        engine::NotificationCenter::instance().addObserver(
            this, "guide_taped", [this](engine::Ref*) { log.push_back("guide_taped"); });
    }
    // The observer goes first because its callback captures this fixture. The layout flag and the
    // links are global, so they are returned to what the next test expects before the base class
    // cleans up.
    void TearDown() override {
        engine::NotificationCenter::instance().removeAllObservers(this);
        setWideLayout(false);
        scene.reset();
        mergeGuideLinks() = std::move(wiredLinks);
        GameTest::TearDown();
    }
    // The guide is added at order 1, above the controls at 0, so that it meets a touch before they
    // do. Each call makes a further guide and leaves the earlier ones in the scene.
    LayerGuide* addGuide() {
        auto* guide = LayerGuide::create();
        scene->addChild(guide, 1);
        return guide;
    }
    // Counts matches because `getChildByName` returns a single child and would hide a duplicate.
    static int childrenNamed(const engine::Node* parent, const std::string& name) {
        int count = 0;
        for (const engine::Node* child : parent->getChildren())
            count += child->getName() == name ? 1 : 0;
        return count;
    }
    static engine::Node* finger(const LayerGuide* guide) {
        return guide->getChildByName(LayerGuide::kFingerName);
    }

    engine::RefPtr<engine::Scene> scene;
    std::vector<std::string> log;
    MergeGuideLinks wiredLinks;
};

TEST_F(GuideOverlay, ATapPassesThroughToTheControlUnderTheAnchorThenGuideTapedIsPosted) {
    auto* control = addControl(scene.get(), {300, 200}, log);
    LayerGuide* guide = addGuide();
    ASSERT_NE(guide->tapArea(), nullptr);
    EXPECT_FALSE(guide->isVisible());
    // The fourth argument is the finger's rotation and the pair after it the finger's offset from
    // the control, as the test of the reused finger shows. The guide is built hidden and becomes
    // visible here.
    guide->showGuideAt("Tap here", 1, 400, 0, {0, 90}, control);
    ASSERT_TRUE(guide->isVisible());
    EXPECT_EQ(guide->tapArea()->getTag(), 8);

    // Beside the anchor the mask keeps the touch from the screen.
    tapAt({900, 600});
    // A tap that misses neither reaches the screen below nor ends the step: the player has to hit
    // the control.
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(guide->isVisible());

    tapAt({300, 200});
    // The control hears the tap before the notification goes out, so an observer of "guide_taped"
    // finds the control's work already done.
    EXPECT_EQ(log, (std::vector<std::string>{"control", "guide_taped"}));
    EXPECT_FALSE(guide->isVisible());
    EXPECT_EQ(guide->getChildByName(LayerGuide::kPictureName), nullptr);
    EXPECT_EQ(finger(guide), nullptr);
}

TEST_F(GuideOverlay, TheHighlightIsAPictureOfTheGivenNodesWhereTheyStand) {
    auto* first = addControl(scene.get(), {300, 200}, log);
    auto* second = addControl(scene.get(), {900, 500}, log);
    // A third control that is not handed to the guide, to show that the picture leaves out what it
    // wasn't given.
    auto* other = addControl(scene.get(), {640, 600}, log);
    LayerGuide* guide = addGuide();
    guide->showGuideAt("Two", 2, 400, 0, {}, first, second);
    engine::RenderTexture* picture = guide->highlight();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->alphaAt(300, 200), 255);
    EXPECT_EQ(picture->alphaAt(900, 500), 255);
    // Transparent at the third control, although it stands in the same scene, and at an empty spot
    // below.
    EXPECT_EQ(picture->alphaAt(640, 600), 0);
    EXPECT_EQ(picture->alphaAt(100, 100), 0);
    // The controls themselves are neither moved nor re-parented.
    EXPECT_EQ(first->getParent(), scene.get());
    EXPECT_EQ(first->getPosition(), engine::Vec2(300, 200));
    EXPECT_EQ(other->getParent(), scene.get());
    auto* shown = guide->getChildByName<engine::Sprite>(LayerGuide::kPictureName);
    ASSERT_NE(shown, nullptr);
    // A render texture's rows run bottom to top compared with a sprite's, so without the flip the
    // controls would appear upside down and at mirrored heights.
    EXPECT_TRUE(shown->isFlippedY());
    // Drawn above the guide's root, so that the controls stand out from the dimmed screen.
    EXPECT_GT(shown->getLocalZOrder(), guide->root()->getLocalZOrder());
    // The picture lies on the screen pixel for pixel, so each control's picture is over the control.
    EXPECT_EQ(shown->getWorldBoundingBox().origin, engine::Vec2(0, 0));
    EXPECT_EQ(shown->getWorldBoundingBox().size, engine::Size(1280, 720));
}

TEST_F(GuideOverlay, StepsReuseOneFingerWhichFollowsTheAnchorOnWideLayoutsToo) {
    for (bool wide : {false, true}) {
        // Set before the guide is created, since the guide is checked for the position its root
        // takes on that layout.
        setWideLayout(wide);
        auto* control = addControl(scene.get(), {300, 200}, log);
        LayerGuide* guide = addGuide();
        guide->showGuideAt("One", 1, 400, 90, {110, 0}, control);
        // A second step without clearing the first: the existing finger has to be moved and
        // turned, not joined by another.
        guide->showGuideAt("Two", 1, 400, 180, {0, -70}, control);
        EXPECT_EQ(childrenNamed(guide, LayerGuide::kFingerName), 1);
        ASSERT_NE(finger(guide), nullptr);
        // The root moves 80 right on wide layouts, the finger with it: it stays by the control.
        EXPECT_EQ(guide->root()->getPositionX(), wide ? 80 : 0);
        // The control's position plus the offset, (300, 200) + (0, -70), on both layouts.
        EXPECT_EQ(finger(guide)->getPosition(), engine::Vec2(300, 130));
        EXPECT_EQ(finger(guide)->getRotation(), 180);
        // The tap area lies inside the root and is placed in its coordinates. On a wide layout the
        // root is 80 to the right, so 220 there is 300 on the screen, right over the control.
        EXPECT_EQ(guide->tapArea()->getPosition(), engine::Vec2(wide ? 220 : 300, 200));
        guide->clearGuideNodes();
        EXPECT_FALSE(guide->isVisible());
        EXPECT_EQ(guide->getChildByName(LayerGuide::kPictureName), nullptr);
        EXPECT_EQ(finger(guide), nullptr);
    }
}

TEST_F(GuideOverlay, TheInstanceIsTheGuideBuiltLastAndIsClearedWhenItGoes) {
    engine::RefPtr<LayerGuide> first = LayerGuide::create();
    engine::RefPtr<LayerGuide> last = LayerGuide::create();
    // A created object is also held by the autorelease pool until a frame ends. Without this step
    // `reset` wouldn't destroy the guides.
    stepFrames(1);  // only the test holds them now
    EXPECT_EQ(LayerGuide::instance, last.get());
    last.reset();
    // The first guide is still alive, but the instance doesn't fall back to it. Code that uses the
    // instance has to expect null even with a guide around.
    EXPECT_EQ(LayerGuide::instance, nullptr);
    first.reset();
    EXPECT_EQ(LayerGuide::instance, nullptr);
}

TEST_F(GuideOverlay, ChainedTagsAskTheScreenBesideTheGuideAndAMissingScreenIsLeftAlone) {
    registerEvent(EActivitiesType::PandaMaze, [] { return 3600; });
    int step = 5;
    // Hands the guide a local variable as its saved step, so the test can see what was written and
    // set it back.
    const GuideStepCounter counter{[&step] { return step; }, [&step](int n) { step = n; }};
    auto* control = addControl(scene.get(), {300, 200}, log);
    LayerGuide* guide = addGuide();

    // No maze screen beside the guide: the tap ends the step and nothing else happens.
    ASSERT_TRUE(guide->showEventGuide(EventGuide::PandaMazeGuide5, counter, control));
    EXPECT_EQ(guide->tapArea()->getTag(), 15);
    EXPECT_EQ(guide->bubble()->getPositionX(), 575);
    EXPECT_EQ(guide->mask()->getOpacity(), 0);
    tapAt({300, 200});
    EXPECT_FALSE(guide->isVisible());
    // Neither entry appears: a chained tag neither passes the tap to the control nor posts
    // "guide_taped".
    EXPECT_TRUE(log.empty());

    auto* maze = ChainedScreen::create();
    // The guide finds the screen by this name among its own siblings, so it has to be added to the
    // same parent.
    scene->addChild(maze, 0, nameFromTable(1198));
    // Showing the step has already moved the count to 6, and the guide would be refused unless it
    // stood at 5 again.
    step = 5;
    ASSERT_TRUE(guide->showEventGuide(EventGuide::PandaMazeGuide5, counter, control));
    tapAt({300, 200});
    EXPECT_EQ(maze->tags, std::vector<int>{15});
    EXPECT_TRUE(log.empty());
    // The 6 comes from showing the step; the fake screen writes nothing when it is asked to go on.
    EXPECT_EQ(step, 6);
}

TEST_F(GuideOverlay, TheMergeStorageGuideTakesASecondTapWithItsDraggingFinger) {
    auto* control = addControl(scene.get(), {300, 200}, log);
    LayerGuide* guide = addGuide();
    ASSERT_TRUE(guide->showKeyGuide(KeyGuide::MergeStorageGuide, control));
    EXPECT_EQ(getIntSetting("merge_storage_guide", 0), 1);
    // The control stands at 300, 200, so this tap is far from it. The step accepts it all the
    // same, unlike one that wants its anchor hit.
    tapAt({640, 360});
    EXPECT_EQ(getIntSetting("merge_storage_guide", 0), 2);
    EXPECT_TRUE(guide->isVisible());
    // The dragging finger takes the place of the plain one, and the mask turns transparent for
    // this second part.
    EXPECT_NE(guide->getChildByName(LayerGuide::kFingerMoveName), nullptr);
    EXPECT_EQ(finger(guide), nullptr);
    EXPECT_EQ(guide->mask()->getOpacity(), 0);

    tapAt({640, 360});
    EXPECT_FALSE(guide->isVisible());
    EXPECT_EQ(guide->getChildByName(LayerGuide::kFingerMoveName), nullptr);
    // The mask gets its opacity back when the guide ends; otherwise the next step shown by this
    // layer wouldn't dim the screen.
    EXPECT_EQ(guide->mask()->getOpacity(), 150);
    EXPECT_EQ(getIntSetting("merge_storage_guide", 0), 2);
}

// Records the saved step each time the guide draws it: the highlight draws the target while it shows.
class StepWitness : public engine::Node {
  public:
    static StepWitness* create() { return engine::createRef<StepWitness>(); }
    // The setting is read at the moment of drawing, before the base class draws, so `seen` tells
    // what was already saved when the node was first drawn.
    void visit() override {
        seen.push_back(getIntSetting("monthly_guide", 0));
        engine::Node::visit();
    }
    std::vector<int> seen;
};

TEST_F(GuideOverlay, KeyGuidesWriteTheirNextStepBeforeShowingAndARefusedGuardChangesNothing) {
    auto* icon = StepWitness::create();
    icon->setPosition({440, 75});
    // No frame is stepped between adding the icon and showing the guide, so the first entry in
    // `seen` comes from the guide's own drawing of the highlight.
    scene->addChild(icon);
    LayerGuide* guide = addGuide();
    ASSERT_TRUE(guide->showMonthlyGuide1(icon));
    // A 1 means the step was saved before the highlight was drawn. Had it been saved afterwards,
    // the first entry would be 0, and a guide cut short in between would come again.
    EXPECT_EQ(icon->seen.front(), 1);
    guide->clearGuideNodes();

    // Cut short, the step does not come again; nor does a later step show out of turn.
    const size_t children = guide->getChildrenCount();
    // Refused for different reasons: the monthly step is already past, this test registers no
    // treasure express, and the merge links were emptied in `SetUp`. The child count shows that a
    // refusal leaves no half-built picture or finger behind.
    for (KeyGuide refused : {KeyGuide::MonthlyGuide1, KeyGuide::TreasureExpressGuide1, KeyGuide::MergeGuide1,
                             KeyGuide::MergeStoreGuide1}) {
        EXPECT_FALSE(guide->showKeyGuide(refused, icon)) << static_cast<int>(refused);
        EXPECT_FALSE(guide->isVisible());
        EXPECT_EQ(guide->getChildrenCount(), children);
    }
    EXPECT_EQ(getIntSetting("monthly_guide", 0), 1);
    EXPECT_EQ(getIntSetting("te_guide", 0), 0);
    EXPECT_EQ(getIntSetting("merge_guide", 0), 0);
    // The saved 1 is what the second step asks for, so the order holds although the first step was
    // cleared without a tap.
    ASSERT_TRUE(guide->showKeyGuide(KeyGuide::MonthlyGuide2, icon));
    EXPECT_EQ(getIntSetting("monthly_guide", 0), 2);
    EXPECT_EQ(guide->tapArea()->getTag(), 6);
    // Stretched a hundredfold across, so that the tap counts far beyond the icon.
    EXPECT_EQ(guide->tapArea()->getScaleX(), 100);
}

TEST_F(GuideOverlay, EventStepsAreRefusedForUnbuiltOrEndedEventsAndAdvanceOnlyFromTheirStep) {
    auto* icon = addControl(scene.get(), {80, 190}, log);
    LayerGuide* guide = addGuide();
    int step = 0;
    int writes = 0;
    // Counts the writes as well as keeping the value, because a refused step that wrote the same
    // number back would otherwise go unnoticed.
    const GuideStepCounter counter{[&step] { return step; },
                                   [&step, &writes](int n) {
                                       step = n;
                                       ++writes;
                                   }};
    // Nobody built the egg smash: its steps are refused.
    EXPECT_FALSE(guide->showEventGuide(EventGuide::EggSmashIconGuide, counter, icon));
    // Captured by reference: raising it to 600 further down starts the event without a new
    // registration.
    int left = -1;
    registerEvent(EActivitiesType::EggSmash, [&left] { return left; });
    // Ended: the icon guide is refused, a later step is not the saved one.
    EXPECT_FALSE(guide->showEventGuide(EventGuide::EggSmashIconGuide, counter, icon));
    EXPECT_FALSE(guide->showEventGuide(EventGuide::EggSmashGuide1, counter, icon));
    EXPECT_EQ(writes, 0);
    EXPECT_FALSE(guide->isVisible());

    left = 600;
    ASSERT_TRUE(guide->showEventGuide(EventGuide::EggSmashIconGuide, counter, icon));
    EXPECT_EQ(step, 1);
    // The event still runs, but the count has moved on to 1, and the icon guide belongs to step 0.
    EXPECT_FALSE(guide->showEventGuide(EventGuide::EggSmashIconGuide, counter, icon));
    ASSERT_TRUE(guide->showEventGuide(EventGuide::EggSmashGuide1, counter, icon));
    ASSERT_TRUE(guide->showEventGuide(EventGuide::EggSmashGuide2, counter, icon));
    EXPECT_EQ(guide->tapArea()->getScaleX(), 3.5f);
    EXPECT_EQ(guide->tapArea()->getScaleY(), 0.8f);
    EXPECT_EQ(step, 3);
    // Three steps shown and three writes, so none of the four refusals touched the counter.
    EXPECT_EQ(writes, 3);
}

TEST_F(GuideOverlay, ThePassingSnowmanStepsLetTouchesThroughUntilCleared) {
    registerEvent(EActivitiesType::SnowmanRider, [] { return 600; });
    int step = 2;
    const GuideStepCounter counter{[&step] { return step; }, [&step](int n) { step = n; }};
    auto* control = addControl(scene.get(), {900, 500}, log);
    LayerGuide* guide = addGuide();
    ASSERT_TRUE(guide->showEventGuide(EventGuide::SnowmanRiderGuide2, counter, control));
    tapAt({900, 500});
    // The tap goes straight to the control. The guide takes no part in it, so there is no
    // "guide_taped" and the step stays up.
    EXPECT_EQ(log, std::vector<std::string>{"control"});
    EXPECT_TRUE(guide->isVisible());
    guide->clearGuideNodes();
    // These steps switch off the touches of the panel and the tap area. Clearing must switch them
    // on again, or the next ordinary step would neither block the screen nor feel its tap.
    EXPECT_TRUE(guide->maskPanel()->isEnabled());
    EXPECT_TRUE(guide->tapArea()->isEnabled());
}

TEST_F(GuideOverlay, TheBoosterGuideShowsOncePerKindAndPassesItsTapToTheCell) {
    // Stands in for the popup that holds the booster cells: the guide is given this layer and a
    // position instead of the cell itself.
    auto* owner = engine::Layer::create();
    scene->addChild(owner);
    addControl(owner, {500, 300}, log);
    loadLocalTexts();
    LayerGuide* guide = addGuide();
    ASSERT_TRUE(guide->showBoosterGuide(owner, {500, 300}, GameItem::Light));
    EXPECT_EQ(bubbleReads(guide), "A new booster is ready! Choose it before you start a level.");
    // The key is kept per kind, so using up this one still lets the guide for `Qualifier` show
    // further down.
    EXPECT_EQ(getIntSetting("booster_guide3", 0), 1);
    EXPECT_EQ(guide->tapArea()->getTag(), 3);
    // The picture is a copy of the booster cell, standing on the cell.
    engine::Node* copy = guide->getChildByName(LayerGuide::kPictureName);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getPosition(), engine::Vec2(500, 300));
    EXPECT_FALSE(guide->showBoosterGuide(owner, {500, 300}, GameItem::Light));
    // Coins get no guide at all, as they are not a booster with a cell to choose.
    EXPECT_FALSE(guide->showBoosterGuide(owner, {500, 300}, GameItem::Coins));

    tapAt({500, 300});
    EXPECT_EQ(log, std::vector<std::string>{"control"});
    EXPECT_FALSE(guide->isVisible());

    // The popup went before the tap: the tap ends the guide only.
    ASSERT_TRUE(guide->showBoosterGuide(owner, {500, 300}, GameItem::Qualifier));
    // With the owner gone there is no cell left to receive the tap. The guide has to notice that
    // and merely close, so the log keeps its single entry from before.
    owner->removeFromParent();
    tapAt({500, 300});
    EXPECT_EQ(log, std::vector<std::string>{"control"});
    EXPECT_FALSE(guide->isVisible());
}

// The card guides of the level scene's own guide layer, on a real table.
class LevelSceneGuide : public FlowTest {
  protected:
    // The level scene of the level, entered from home after level 1.
    bool startLevel(int number) {
        writeLevel(number, oneCardLevel());
        boot(number);
        // Booting may already have led into the level; the scene is replaced when it has not.
        if (!level())
            SceneLevel::replaceRunning();
        // Returned rather than asserted, so that the calling test can stop on a failure.
        return stepUntil([this] { return level() != nullptr; });
    }
};

// Each card guide on its own level reads its text in the bubble.
struct CardGuideText {
    LevelGuide guide;
    const char* reads;
};

class CardGuideTexts : public LevelSceneGuide, public testing::WithParamInterface<CardGuideText> {};

TEST_P(CardGuideTexts, TheBubbleReadsTheGuidesText) {
    // The guide's own row supplies the level and the saved key it needs, so a changed row doesn't
    // call for a change here.
    const LevelGuideRow& row = levelGuideRow(GetParam().guide);
    // A row with level 0 is not bound to a level, and level 5 is played for it instead.
    ASSERT_TRUE(startLevel(row.level != 0 ? row.level : 5));
    if (row.key)
        setIntSetting(row.key, row.keyIs);
    ASSERT_TRUE(waitForPlay());
    LayerGuide* guide = level()->guide();
    // The level may have put up a guide of its own on entry. It is cleared so that the bubble read
    // below belongs to the step asked for here.
    guide->clearGuideNodes();
    ASSERT_TRUE(guide->showLevelGuide(GetParam().guide, *table()->tableCards().front()));
    EXPECT_EQ(bubbleReads(guide), GetParam().reads);
}

// Each entry boots its level in a separate test. A new card guide has to be added by hand; the
// last test of the file walks the whole table, but checks just that a text exists.
INSTANTIATE_TEST_SUITE_P(
    EveryCardGuide, CardGuideTexts,
    testing::Values(
        CardGuideText{LevelGuide::Level1, "Tap a card one higher or one lower than the open card!"},
        CardGuideText{LevelGuide::Level2,
                      "This card lies face down. Play the cards on top of it to turn it over!"},
        CardGuideText{LevelGuide::Level23, "A wild card fits any card. Save it for when you are stuck!"},
        CardGuideText{LevelGuide::Level41,
                      "Play three cards of the bottle's suit to fill it. A full bottle knocks "
                      "three cards off the table!"},
        CardGuideText{LevelGuide::Level61, "Play a card with a coin on it to win extra coins!"},
        CardGuideText{LevelGuide::Level81A,
                      "A mole is hiding among the cards. Uncover the hammer to chase it away!"},
        CardGuideText{LevelGuide::Level81B, "Tap the hammer to chase the mole off the table!"},
        CardGuideText{LevelGuide::Level601, "Tap the magnet to pull every card of its colour off the table!"},
        CardGuideText{LevelGuide::MedusaGuide2,
                      "This card turned to stone! Tap it twice with matching cards to break it."}));

// Every key and event step, shown the way its screen shows it, reads its own text in the bubble:
// none is blank, none borrows another step's text, and the ones below read exactly so.
TEST_F(GuideOverlay, EveryKeyAndEventStepReadsItsOwnTextInTheBubble) {
    loadLocalTexts();
    registerEvent(EActivitiesType::TreasureExpress, [] { return 600; });
    // Several steps share an event, so the same one may be registered repeatedly, which does no
    // harm as the seconds are the same.
    for (int e = 0; e < kEventGuideCount; ++e)
        registerEvent(eventGuideRow(static_cast<EventGuide>(e)).event, [] { return 600; });
    int storeStep = 0;
    MergeGuideLinks& links = mergeGuideLinks();
    links.seasonSecondsLeft = [] { return 600; };
    links.storeGuideStep = [&storeStep] { return storeStep; };
    auto* control = addControl(scene.get(), {640, 300}, log);
    LayerGuide* guide = addGuide();

    using K = KeyGuide;
    // Wording is checked for these steps alone. The others must still be non-empty and differ from
    // every text seen before.
    const std::map<K, std::string> keyTexts = {
        {K::MergeGuide1, "The merge garden is open! Tap here to start merging."},
        {K::MergeGuide3, "Drag one item onto its twin to merge them into a better one."},
        {K::MergeOrderGuide1, "Tap here to see the orders."},
        {K::MergeOrderGuide2, "A special order! Deliver the items it asks for to win its reward."},
        {K::MergeStorageGuide, "No room for the chest! The storage keeps items off the board."},
        {K::MergeBuildGuide1, "Tap here to see what you can build."},
        {K::MergeBuildGuide2, "This tip shows the items the building needs."},
        {K::MergeBuildGuide3, "Well done! Build every piece to finish the building and win its coins."},
        {K::MergeBuyItemGuide, "A bubble item! Buy it with coins here before its bubble bursts."},
    };
    std::map<std::string, std::string> shownBy;
    // `emplace` keeps the first step that used a text and returns its entry when the text comes
    // again, so the failure names both steps. The map serves the key and the event guides
    // together, so neither group may borrow from the other.
    auto expectOwnText = [&](const std::string& step, const std::string& reads) {
        EXPECT_FALSE(reads.empty()) << step;
        const auto [at, fresh] = shownBy.emplace(reads, step);
        EXPECT_TRUE(fresh) << step << " reads the text of " << at->second << ": " << reads;
    };
    for (int g = 0; g < kKeyGuideCount; ++g) {
        const K key = static_cast<K>(g);
        const KeyGuideRow& row = keyGuideRow(key);
        // Sets the saved key to the value this step starts from. Without it the order guard would
        // refuse any step whose predecessor hadn't just been shown.
        if (row.key)
            setIntSetting(row.key, row.from);
        // The store guides read their step from the merge links instead of a setting, so it is set
        // to 1 for the row that needs 1 and to 0 otherwise.
        storeStep = row.need == GuideNeed::MergeStoreStep1 ? 1 : 0;
        const std::string step = "key guide " + std::to_string(g);
        ASSERT_TRUE(guide->showKeyGuide(key, control)) << step;
        expectOwnText(step, bubbleReads(guide));
        if (const auto quoted = keyTexts.find(key); quoted != keyTexts.end()) {
            EXPECT_EQ(bubbleReads(guide), quoted->second) << step;
        }
        guide->clearGuideNodes();
    }

    // The merge guides that go on after a tap on their first bubble.
    setIntSetting("merge_order_guide", 1);
    ASSERT_TRUE(guide->showKeyGuide(K::MergeOrderGuide2, control));
    // The first tap doesn't end this guide but replaces its bubble, a text that the loop above
    // never gets to see.
    tapAt({640, 300});
    EXPECT_EQ(bubbleReads(guide), "Merge the items the order asks for, then tap Deliver.");
    guide->clearGuideNodes();
    // Showing the guide in the loop has moved this key on, so it goes back to 0 before the guide
    // can show again.
    setIntSetting("merge_storage_guide", 0);
    ASSERT_TRUE(guide->showKeyGuide(K::MergeStorageGuide, control));
    tapAt({640, 300});
    EXPECT_EQ(bubbleReads(guide), "Drag an item from the board onto the storage to make room.");
    guide->clearGuideNodes();

    const std::map<EventGuide, std::string> eventTexts = {
        {EventGuide::DecorateHomeGuide1, "Tap a block to break it. Each block costs one ticket."},
        {EventGuide::DecorateHomeGuide2, "Break every block over the hidden item to find it."},
        {EventGuide::DecorateHomeGuide4, "Tap here to place your items in the room."},
        {EventGuide::DecorateHomeGuide5, "The next room is open! Tap here to decorate it."},
    };
    // The maze's last two steps say the same on purpose: build on, at the shop and back on the board.
    const std::set<EventGuide> repeatsTheStepBefore = {EventGuide::PandaMazeGuide9};
    for (int e = 0; e < kEventGuideCount; ++e) {
        const auto guideStep = static_cast<EventGuide>(e);
        const EventGuideRow& row = eventGuideRow(guideStep);
        // Starts at the step the row asks for, so each guide can be shown on its own, whatever
        // came before it.
        int saved = row.step;
        const GuideStepCounter counter{[&saved] { return saved; }, [&saved](int n) { saved = n; }};
        const std::string step = "event guide " + std::to_string(e);
        ASSERT_TRUE(guide->showEventGuide(guideStep, counter, control)) << step;
        EXPECT_EQ(saved, row.step + 1) << step;
        // The repeated text is kept out of `shownBy`, where it would be reported as borrowed; it
        // still may not be blank.
        if (repeatsTheStepBefore.contains(guideStep))
            EXPECT_FALSE(bubbleReads(guide).empty()) << step;
        else
            expectOwnText(step, bubbleReads(guide));
        if (const auto quoted = eventTexts.find(guideStep); quoted != eventTexts.end()) {
            EXPECT_EQ(bubbleReads(guide), quoted->second) << step;
        }
        guide->clearGuideNodes();
    }
    // Drops the function that captured `storeStep` by reference before that variable goes out of
    // scope.
    links = {};
}

TEST_F(GuideOverlay, EveryStepHasABubbleText) {
    loadLocalTexts();
    for (int g = 0; g < kLevelGuideCount; ++g)
        EXPECT_FALSE(localString(levelGuideRow(static_cast<LevelGuide>(g)).textId).empty())
            << "level guide " << g;
    // The events' own strings come with the events; the feature tables' rows are here already.
    using K = KeyGuide;
    // Named one by one, because the remaining key guides have texts that come with their events
    // and can't be asked for here.
    for (K g : {K::MedusaGuide1, K::MissGuide, K::StreakGuide, K::LevelQuestGuide, K::MergeWelcomeGuide,
                K::MergeStoreGuide1, K::MergeStoreGuide2, K::MonthlyGuide1, K::MonthlyGuide2,
                K::TreasureExpressGuide1, K::TreasureExpressGuide2, K::TreasureExpressGuide3})
        EXPECT_FALSE(guideText(keyGuideRow(g).text).empty()) << "key guide " << static_cast<int>(g);
    for (int g = 0; g < kEventGuideCount; ++g) {
        const GuideText& text = eventGuideRow(static_cast<EventGuide>(g)).text;
        // A row without a table takes its text from elsewhere and is passed over.
        if (text.table) {
            EXPECT_FALSE(guideText(text).empty())
                << "event guide " << g << " row " << text.row << " of " << text.table;
        }
    }
}

}  // namespace
