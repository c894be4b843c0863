#include "chance/ChanceScreens.h"

#include "app/LocalText.h"
#include "app/NameTable.h"
#include "app/PressStyle.h"
#include "app/UiUtilities.h"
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
    engine::RefPtr<CoinCounter> counter(CoinCounter::create());
    counter->bindWidget(widget, owner);
}

}  // namespace chance
