/*
 * Holds the small helpers that the chance screens share for titles, timelines, buttons, wheels,
 * lights and bubbles. Most of them accept a null node or timeline and then do nothing, so a screen
 * can pass on the result of a layout lookup without testing it. They keep no state of their own;
 * whatever must last is handed to the node, as an action or a touch listener.
 */
#include "chance/ChanceScreens.h"

#include "app/LocalText.h"
#include "app/NameTable.h"
#include "app/PressStyle.h"
#include "app/UiUtilities.h"
#include "engine/Actions.h"
#include "play/CoinCounter.h"

namespace chance {

std::string numberedName(int slot, int number) {
    return nameFromTable(slot) + std::to_string(number);
}

void showTitleByLanguage(engine::Node* picture, engine::Node* label) {
    const bool pictureLanguage = currentLanguage() == 0;
    if (picture)
        picture->setVisible(pictureLanguage);
    if (label)
        label->setVisible(!pictureLanguage);
}

engine::Timeline* standTimeline(engine::Node* node, int layoutSlot, int frame) {
    // Start and end are the same frame and looping is off, so the timeline is created without
    // moving. standAt then pauses it there until playFrames is called.
    engine::Timeline* timeline = playLayoutTimeline(node, nameFromTable(layoutSlot), frame, frame, false);
    standAt(timeline, frame);
    return timeline;
}

void standAt(engine::Timeline* timeline, int frame) {
    if (timeline)
        timeline->gotoFrameAndPause(frame);
}

void playFrames(engine::Timeline* timeline, int from, int to, bool loop) {
    if (timeline)
        timeline->gotoFrameAndPlay(from, to, loop);
}

engine::ui::Widget* wirePressButton(engine::ui::Widget* button, int tag,
                                    std::function<void(int tag)> onRelease) {
    if (!button)
        return nullptr;
    button->setTag(tag);
    button->setTouchEnabled(true);
    button->addTouchEventListener(
        [button, onRelease = std::move(onRelease)](engine::Ref*, engine::ui::TouchEventType type) {
            // The tag is read at release, not captured, so a later setTag changes what the handler
            // receives.
            if (applyPressStyle(button, type))
                onRelease(button->getTag());
        });
    return button;
}

void enable(engine::ui::Widget* button, bool enabled) {
    if (button)
        button->setEnabled(enabled);
}

void bindCoinCounter(engine::Node* owner, engine::Node* widget) {
    if (!owner || !widget)
        return;
    // The local reference holds the counter while bindWidget runs.
    engine::RefPtr<CoinCounter> counter(CoinCounter::create());
    counter->bindWidget(widget, owner);
}

engine::ActionInterval* wheelTurn(float seconds, float degrees) {
    return engine::EaseSineOut::create(
        engine::EaseSineOut::create(engine::RotateBy::create(seconds, degrees)));
}

void runLights(engine::Node* holder, int slot, int otherSlot, const std::string& otherPrefix) {
    if (!holder)
        return;
    for (engine::Node* light : holder->getChildren()) {
        // rfind with position 0 can match at the start alone, which makes this a prefix test. An
        // empty prefix would match each light.
        const bool other = light->getName().rfind(otherPrefix, 0) == 0;
        playLayoutTimeline(light, nameFromTable(other ? otherSlot : slot), 0, 60, true);
    }
}

void popBubble(engine::Node* bubble, float scale, bool stays) {
    constexpr float kPopSeconds = 0.33f;
    constexpr float kStay = 1.5f;
    if (!bubble)
        return;
    // Stopping the earlier actions lets a bubble be popped again while its last run is still
    // going; otherwise the old closing steps would hide the new one.
    bubble->stopAllActions();
    bubble->setVisible(false);
    bubble->setScale(0);
    std::vector<engine::FiniteTimeAction*> steps = {
        engine::Show::create(), engine::EaseBackOut::create(engine::ScaleTo::create(kPopSeconds, scale)),
        engine::DelayTime::create(kStay)};
    // With `stays` the sequence ends after the delay and the bubble remains at `scale`.
    if (!stays)
        steps.insert(steps.end(), {engine::EaseBackOut::create(engine::ScaleTo::create(kPopSeconds, 0)),
                                   engine::Hide::create()});
    bubble->runAction(engine::Sequence::create(steps));
}

}  // namespace chance
