/*
 * Pays a random gain into the piggy bank, then plays an animation in which the gain's label counts
 * down to zero. The bank is credited in init before its total is read; the rest is display. Once
 * the explanation has been seen, timeline, countdown and finish timer start together. Otherwise
 * the timeline stops at frame 27, showBubble wires the backdrop, and onButton starts the three
 * from there. Both ways end in finishAfter, which runs the callback and removes the popup.
 */
#include "store/LayerPiggyBankGuide.h"

#include <string>
#include <vector>

#include "app/LabelText.h"
#include "app/LocalText.h"
#include "app/NameTable.h"
#include "app/Settings.h"
#include "engine/Actions.h"
#include "engine/Random.h"
#include "engine/ui/Text.h"
#include "play/HudItem.h"
#include "store/LayerPiggyBank.h"

namespace {
constexpr const char* kGuideKey = "piggy_guide";
constexpr int kLayoutSlot = 2292;
constexpr int kTapFrame = 27;
constexpr int kLastFrame = 157;
constexpr float kBubbleDelay = 0.54f;
constexpr float kFinishDelay = 3.14f;
// Equals kFinishDelay less kBubbleDelay, 3.14 - 0.54 = 2.6, as the tap path resumes where the
// bubble appeared; change the three together.
constexpr float kFinishAfterTap = 2.6f;
constexpr float kStepDelay = 0.1f;
constexpr float kLastStepDelay = 0.78f;
constexpr const char* kCountSound = "everyonebl_con_politely";
constexpr const char* kCountedSound = "everyonebl_dec_dom";
}  // namespace

bool LayerPiggyBankGuide::init(Finish finish) {
    if (!openLayout(kLayoutSlot, 0))
        return false;
    finish_ = std::move(finish);
    gain_ = engine::Random::next() % 1000 + 3000;
    LayerPiggyBank::addCoins(gain_);

    engine::Node* group = child<engine::Node>(nameFromTable(3));
    bubble_ = engine::findChild<engine::Node>(group, nameFromTable(2296));
    if (bubble_) {
        bubble_->setVisible(false);
        setLabelTextByIdWrapped(engine::findChild<engine::ui::Text>(bubble_, "Text"), 590, 3);
    }
    setLabelText(engine::findChild<engine::ui::Text>(group, slotPath({2297, 1833}) + "/Text"),
                 LocalText::formatThousands(LayerPiggyBank::coins()));
    gainText_ = engine::findChild<engine::ui::Text>(group, slotPath({512, 2300}));
    setLabelText(gainText_, std::to_string(gain_));
    backdrop_ = child<engine::ui::Widget>(nameFromTable(1));

    if (getIntSetting(kGuideKey, 0) != 0) {
        timeline()->gotoFrameAndPlay(0, kLastFrame, false);
        countDown(0.6f, true);
        finishAfter(kFinishDelay);
    } else {
        timeline()->gotoFrameAndPlay(0, kTapFrame, false);
        callAfterDelay(
            this, [this] { showBubble(); }, kBubbleDelay);
    }
    return true;
}

void LayerPiggyBankGuide::showBubble() {
    // Saved when the bubble appears, not when it is tapped, so a popup cut off here does not
    // explain itself again.
    setIntSetting(kGuideKey, 1);
    wire(backdrop_, 0);
    if (bubble_)
        bubble_->setVisible(true);
}

void LayerPiggyBankGuide::onButton(engine::ui::Widget*, int) {
    // The bubble's visibility is the state: hidden means not yet shown or already tapped, so a
    // second tap cannot start another countdown and finish.
    if (!bubble_ || !bubble_->isVisible())
        return;
    bubble_->setVisible(false);
    if (backdrop_)
        backdrop_->setEnabled(false);
    timeline()->gotoFrameAndPlay(kTapFrame, kLastFrame, false);
    playEffect(kCountSound);
    countDown(0.06f, false);
    finishAfter(kFinishAfterTap);
    playEffect(kSoundPopupClose);
}

// The gain drains from its label in fifths, as the coins drop into the bank.
void LayerPiggyBankGuide::countDown(float firstDelay, bool firstSound) {
    if (!gainText_)
        return;
    auto* label = gainText_;
    const double gain = gain_;
    std::vector<engine::FiniteTimeAction*> steps;
    float delay = firstDelay;
    for (int fifths = 4; fifths >= 0; --fifths) {
        const bool sound = fifths == 4 && firstSound;
        // A gain of 3217 shows 2573, 1930, 1286, 643 and 0; the cast drops the fraction.
        const std::string text = std::to_string(static_cast<int>(gain * fifths / 5));
        steps.push_back(engine::DelayTime::create(delay));
        steps.push_back(engine::CallFunc::create([label, text, sound] {
            if (sound)
                playEffect(kCountSound);
            setLabelText(label, text);
        }));
        delay = kStepDelay;
    }
    steps.push_back(engine::DelayTime::create(kLastStepDelay));
    steps.push_back(engine::CallFunc::create([] { playEffect(kCountedSound); }));
    label->runAction(engine::Sequence::create(steps));
}

void LayerPiggyBankGuide::finishAfter(float seconds) {
    callAfterDelay(
        this,
        [this] {
            // The callback may drop the last reference to this popup; kept holds it until
            // removeFromParent has returned.
            engine::RefPtr<LayerPiggyBankGuide> kept(this);
            if (finish_)
                finish_();
            removeFromParent();
        },
        seconds);
}
