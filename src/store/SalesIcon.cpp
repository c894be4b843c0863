/*
 * Shows the picture and countdown of the running sale and opens its offer on a tap. Binding lets
 * SalesManager replace a stale offer before anything is drawn, then looks up the pictures and the
 * label that the refresh every second works on. Each refresh reads the kind and the time anew, so
 * a new offer appears without binding again.
 */
#include "store/SalesIcon.h"

#include "app/GameClock.h"
#include "app/LabelText.h"
#include "app/NameTable.h"
#include "app/PressStyle.h"
#include "app/UiUtilities.h"
#include "engine/ui/Text.h"
#include "store/SalesManager.h"

namespace {
constexpr int kLayoutSlot = 426;
constexpr int kButtonSlot = 95;
constexpr int kLabelBoxSlot = 96;
constexpr int kFirstPictureSlot = 428;
constexpr const char* kName = "SalesIcon";

// The picture of each kind, by ESalesType.
constexpr std::array<int, kSalesTypeCount> kPictures = {3, 1, 1, 0, 2, 1};
}  // namespace

void SalesIcon::bindWidget(engine::Node* widget, engine::Node* parent) {
    // Checked ahead of resetIfStale, because an offer is counted and its time runs from the moment
    // it starts; without a widget none should be used up.
    if (!widget || !parent)
        return;
    SalesManager::resetIfStale();
    if (!attach(widget, parent, kLayoutSlot, kName))
        return;
    listenTo(child<engine::ui::Widget>(nameFromTable(kButtonSlot)));
    // The pictures sit in consecutive slots: picture 0 in 428, picture 3 in 431.
    for (int i = 0; i < kPictureCount; ++i)
        pictures_[static_cast<size_t>(i)] = child<engine::Node>(nameFromTable(kFirstPictureSlot + i));
    label_ = child<engine::ui::Text>(nameFromTable(kLabelBoxSlot) + "/Text");
    refreshDisplay();
    refreshEverySecond();
}

void SalesIcon::refreshDisplay() {
    // Several kinds share a picture: stored kind 4 shows picture 2, while kinds 1, 2 and 5 all
    // show picture 1.
    const int shown = pictureFor(SalesManager::salesType());
    for (int i = 0; i < kPictureCount; ++i)
        if (engine::Node* picture = pictures_[static_cast<size_t>(i)])
            picture->setVisible(i == shown);
    const int left = SalesManager::secondsLeft();
    if (engine::Node* widget = getWidget())
        widget->setVisible(left >= 1);
    if (left >= 1)
        setLabelText(label_, formatClockShort(left));
}

int SalesIcon::pictureFor(int type) {
    return isSalesType(type) ? kPictures[static_cast<size_t>(type)] : 0;
}

void SalesIcon::onTouch(engine::ui::Widget* button, engine::ui::TouchEventType type) {
    if (!applyPressStyle(button, type))
        return;
    playEffect(kSoundButton);
    SalesManager::openSalesLayer();
}
