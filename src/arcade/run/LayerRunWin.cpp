/*
 * Shows the bananas of a won run and pays them out once, multiplied or not, before going home.
 * init() stores the win first, then either swings the needle for a video reward or, with no video
 * ready, fixes it at x1. The swing's callbacks keep multiplier_ and the labels in step with the
 * needle. A collect tap and the watched-video notice both end in collect(), where collected_ lets
 * only the first through, and closing the layer then runs leaveRun().
 */
#include "arcade/run/LayerRunWin.h"

#include <cmath>
#include <numbers>
#include <string>

#include "app/LabelText.h"
#include "app/LayoutGeometry.h"
#include "app/LocalText.h"
#include "app/NameTable.h"
#include "app/VideoAdManager.h"
#include "arcade/MiniGamePopups.h"
#include "arcade/run/ItemBananaCount.h"
#include "arcade/run/LayerMonkeyRunStart.h"
#include "arcade/run/LayerRunLevel.h"
#include "arcade/run/LayerRunPause.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/NotificationCenter.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "engine/Sprite3D.h"
#include "engine/ui/Text.h"
#include "flow/SceneHome.h"
#include "play/HudItem.h"

namespace {
constexpr int kLayoutSlot = 5554;
constexpr int kInnerSlot = 526;
constexpr int kCounterSlot = 5544;
constexpr int kCollectWithVideoSlot = 5562;
constexpr int kCollectSlot = 5563;
constexpr int kVideoSlot = 5564;
constexpr int kAmountSlot = 2192;
constexpr int kButtonAmountSlot = 10;
constexpr int kSourceSlot = 2989;
constexpr int kNeedleSlot = 1116;
constexpr int kLightSlot = 600;
constexpr int kStageSlot = 965;
constexpr int kVideoTextSlot = 5316;
constexpr float kWideShift = 80;
// Each angle lies in the needleSwing() zone of the multiplier that init() shows with it: -90 under
// x4, 70 under x1.
constexpr float kNeedleAtVideo = -90;
constexpr float kNeedleFixed = 70;
constexpr int kConfettiBatches = 5;
constexpr int kConfettiPairs = 15;
constexpr const char* kConfetti[kConfettiBatches] = {"hometown/drop_inner.png", "hometown/drop_hi.png",
                                                     "hometown/drop_beef.png", "hometown/drop_beef.png",
                                                     "hometown/drop_moving.png"};

enum Tag { kNothing = 0, kCollect = 1, kVideo = 2 };

int draw(int range) {
    return engine::Random::next() % range;
}

// One piece of confetti: shot up and out from the origin at a random speed, then falling and
// tumbling for 5 s.
void throwConfetti(engine::Node* origin, const char* picture) {
    engine::Sprite* piece = engine::Sprite::create(picture);
    if (!piece)
        return;
    piece->setVisible(false);
    piece->setScale(1 + static_cast<float>(draw(30)) / 100);
    piece->setRotation(static_cast<float>(draw(360)));
    origin->addChild(piece);
    float speed = static_cast<float>(draw(900));
    // Up to five times a slow piece may gain a fifth: a start of 300 can reach about 746, while
    // one near 899 is seldom raised. The speed stays below 1079.
    for (int i = 0; i < 5; ++i)
        if (speed < static_cast<float>(draw(900)))
            speed *= 1.2f;
    // The angle is measured from the vertical: about one piece in ten gets 20 to 69 degrees, the
    // others 25 to 64. At 30 degrees half the speed goes sideways.
    const int degrees = draw(100) < 10 ? 20 + draw(50) : 25 + draw(40);
    const float angle = static_cast<float>(degrees) * std::numbers::pi_v<float> / 180;
    // Faster pieces fly longer: a speed of 900 gives 0.5 s, plus at most 0.09 s of chance.
    const float shot = speed * 0.5f / 900 + static_cast<float>(draw(10)) * 0.01f;
    const engine::Vec3 tumble{static_cast<float>(draw(3600) - 1800), static_cast<float>(draw(3600) - 1800),
                              static_cast<float>(draw(3600) - 1800)};
    // The piece stays hidden for the first 0.5 s and removes itself at the end of its fall, so
    // nothing piles up under the origin.
    piece->runAction(engine::Sequence::create(
        {engine::DelayTime::create(0.5f), engine::Show::create(),
         engine::Spawn::create({engine::EaseCubicOut::create(engine::MoveBy::create(
                                    shot, {speed * std::sin(angle), speed * std::cos(angle)})),
                                engine::RotateBy::create(shot, static_cast<float>(draw(720) - 360))}),
         engine::Spawn::create(
             {engine::EaseSineIn::create(engine::MoveBy::create(5, {speed / 900 * 100, -1000})),
              engine::RotateBy3D::create(5, tumble)}),
         engine::RemoveSelf::create()}));
}

// The needle's swing over the gauge, -90 to 90 degrees and back, telling the value under it.
engine::FiniteTimeAction* needleSwing(LayerRunWin* layer) {
    const auto show = [layer](int m) {
        return engine::CallFunc::create([layer, m] { layer->showMultiplier(m); });
    };
    // From -90 the needle reaches -20, 25, 65 and 90, which makes the zones x4, x3, x2 and x1; on
    // the way back the same borders show the next higher value. The turns add up to zero, so
    // repeating the 2.4 s swing doesn't drift. Changing one angle means changing its twin.
    return engine::Sequence::create({
        engine::RotateBy::create(0.46666667f, 70),
        show(3),
        engine::RotateBy::create(0.3f, 45),
        show(2),
        engine::RotateBy::create(0.26666668f, 40),
        show(1),
        engine::RotateBy::create(0.16666667f, 25),
        engine::RotateBy::create(0.16666667f, -25),
        show(2),
        engine::RotateBy::create(0.26666668f, -40),
        show(3),
        engine::RotateBy::create(0.3f, -45),
        show(4),
        engine::RotateBy::create(0.46666667f, -70),
    });
}
}  // namespace

bool LayerRunWin::init() {
    if (!openLayout(kLayoutSlot, 45, "everyonebl_mum_earlier"))
        return false;
    // The run scene below is frozen with its video node: the win layer brings its own, so that a
    // video watched from here is reported.
    addChild(VideoAdManager::create());
    engine::Node* panel = child<engine::Node>(slotPath({3, 4}));
    engine::Node* inner = engine::findChild<engine::Node>(panel, nameFromTable(kInnerSlot));
    counterNode_ = child<engine::Node>(nameFromTable(kCounterSlot));
    if (counterNode_ && isWideLayout())
        counterNode_->setPositionX(counterNode_->getPositionX() - kWideShift);
    ItemBananaCount::create()->bind(counterNode_, this);

    const auto button = [panel](int slot) {
        return engine::findChild<engine::ui::Widget>(panel, nameFromTable(slot));
    };
    wire(button(12), kNothing);
    // The first collect button accompanies the video button, the second stands in when no video is
    // ready; the branch below hides the one not needed. Both pay x1.
    collectButtons_[0] = wire(button(kCollectWithVideoSlot), kCollect);
    collectButtons_[1] = wire(button(kCollectSlot), kCollect);
    videoButton_ = wire(button(kVideoSlot), kVideo);
    const std::string amount = nameFromTable(kButtonAmountSlot);
    amountLabels_[0] = engine::findChild<engine::ui::Text>(inner, nameFromTable(kAmountSlot));
    amountLabels_[1] = engine::findChild<engine::ui::Text>(videoButton_, amount);
    amountLabels_[2] = engine::findChild<engine::ui::Text>(collectButtons_[1], amount);
    source_ = engine::findChild<engine::Node>(inner, nameFromTable(kSourceSlot));
    needle_ = engine::findChild<engine::Node>(inner, nameFromTable(kNeedleSlot));
    if (auto* light = engine::findChild<engine::Node>(panel, nameFromTable(kLightSlot)))
        light->runAction(engine::RepeatForever::create(engine::RotateBy::create(1, 50)));

    if (VideoAdManager::isReady) {
        showIf(collectButtons_[1], false);
        if (needle_)
            needle_->setRotation(kNeedleAtVideo);
        // The x4 shown here covers the first stretch of the swing, whose first callback comes only
        // at -20 degrees.
        showMultiplier(4);
        swingNeedle();
    } else {
        showIf(videoButton_, false);
        showIf(collectButtons_[0], false);
        showMultiplier(1);
        if (needle_)
            needle_->setRotation(kNeedleFixed);
    }

    setTextAt(panel, nameFromTable(6) + "/Text", 357);
    setLabelText(engine::findChild<engine::ui::Text>(inner, nameFromTable(kStageSlot)),
                 localString(358) + " " + std::to_string(LayerMonkeyRunStart::level()));
    setTextAt(videoButton_, nameFromTable(kVideoTextSlot), 359);
    for (engine::ui::Widget* collect : collectButtons_)
        setTextAt(collect, "Text", 360);

    // collectWonBananas() multiplies this stored count and sets it to 0, so it has to be stored
    // before collect() can run.
    LayerMonkeyRunStart::finishLevel(LayerRunPause::bananaCount);
    engine::NotificationCenter::instance().addObserver(this, "msg_video_watched", [this](engine::Ref*) {
        if (VideoAdManager::watchedFor(kVideoLevelStart))
            collect();
    });
    addConfetti();
    return true;
}

LayerRunWin::~LayerRunWin() {
    // The observer's function holds this layer's pointer, so it must not outlive the layer.
    engine::NotificationCenter::instance().removeAllObservers(this);
}

void LayerRunWin::showMultiplier(int m) {
    multiplier_ = m;
    // The labels show the product, not the factor: 40 bananas under x3 read "x120".
    const std::string text = "x" + std::to_string(m * LayerRunPause::bananaCount);
    for (engine::ui::Text* label : amountLabels_)
        setLabelText(label, text);
}

void LayerRunWin::swingNeedle() {
    if (needle_)
        needle_->runAction(engine::RepeatForever::create(needleSwing(this)));
}

// Stopping the needle also freezes multiplier_, since its callbacks no longer run: the video pays
// the value under the needle at the tap. The collect buttons stay live, so x1 can still be taken
// if the video isn't watched.
void LayerRunWin::stopChoosing() {
    if (needle_)
        needle_->stopAllActions();
    if (videoButton_)
        videoButton_->setEnabled(false);
}

// A mirrored origin at the right edge throws the other half of each pair.
void LayerRunWin::addConfetti() {
    engine::Node* mirrored = engine::Node::create();
    mirrored->setPosition(isWideLayout() ? 1440 : 1280, 0);
    // Flipped in x, the same throw to the right goes left on the screen, so throwConfetti() needs
    // no direction.
    mirrored->setScaleX(-1);
    addChild(mirrored);
    for (const char* picture : kConfetti)
        for (int i = 0; i < kConfettiPairs; ++i) {
            throwConfetti(this, picture);
            throwConfetti(mirrored, picture);
        }
}

void LayerRunWin::onButton(engine::ui::Widget*, int tag) {
    if (collected_)
        return;
    if (tag == kVideo) {
        stopChoosing();
        VideoAdManager::request(kVideoLevelStart);
    } else if (tag == kCollect) {
        // A plain collect pays x1 whatever the needle points at.
        multiplier_ = 1;
        collect();
    }
}

// The whole payout is stored here, before anything flies: leaving early loses none of it.
void LayerRunWin::collect() {
    if (collected_)
        return;
    // Set before anything else, so that a second tap or a late video notice finds the payout
    // already taken.
    collected_ = true;
    stopChoosing();
    for (engine::ui::Widget* button : collectButtons_)
        if (button)
            button->setEnabled(false);
    LayerMonkeyRunStart::collectWonBananas(multiplier_);
    // Only the flight needs the source node; without it the bananas start from the world's origin.
    ItemBananaCount::addAnimation(counterNode_, source_ ? source_->convertToWorldSpace({}) : engine::Vec2{});
    callAfterDelay(
        this, [this] { closeWith(95, 115, 1.0f / 3, [] { leaveRun(); }); }, kLeaveAfter);
}

// Back to the run scene under the snapshot, which the home scene then replaces: no run is left on
// the stack.
void LayerRunWin::leaveRun() {
    // Static, so the function run when the layer has closed needs nothing of the layer.
    auto& director = engine::Director::instance();
    if (director.sceneStackDepth() > 1)
        director.popScene();
    if (LayerRunLevel::isToPos)
        LayerRunLevel::nextLevel();
    LayerMonkeyRunStart::isRestart = true;
    SceneHome::enterHome(EnterLevelFromType::EventClosed);
}
