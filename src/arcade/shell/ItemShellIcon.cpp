/*
 * Shows the way into the shell game on the home scene and the ticket progress after a won level,
 * both from the same stored ticket count. The icon refreshes once a second through a keyed
 * schedule, hides when no time is left and, on an accepted tap, adds the game layer to the scene
 * given by setScene. The popup runs on frame updates instead, until its bar has filled.
 */
#include "arcade/shell/ItemShellIcon.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "app/LabelText.h"
#include "app/NameTable.h"
#include "app/PressStyle.h"
#include "app/Settings.h"
#include "app/UiUtilities.h"
#include "arcade/shell/LayerShellGame.h"
#include "engine/LayoutLoader.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"

namespace {
constexpr int kIconSlot = 1164;
constexpr int kButtonSlot = 95;
constexpr int kTimeGroupSlot = 734;
constexpr int kTimeTextSlot = 1168;
constexpr int kBadgeSlot = 88;
constexpr const char* kTickKey = "shell_icon_tick";

constexpr int kWinSlot = 1151;
constexpr int kGroupSlot = 635;
constexpr int kTitleSlot = 82;
constexpr int kCountSlot = 84;
constexpr int kBarSlot = 86;
constexpr int kFullSlot = 88;
constexpr int kHeadParentSlot = 91;
constexpr int kHeadSlot = 92;
constexpr float kHeadSpan = 222;
constexpr int kTitleText = 254;

int storedTickets() {
    return getIntSetting("shell_ticket", LayerShellGame::kTicketsPerRun);
}

// Days when there are any, then hours, minutes and seconds of the day.
std::string countdownText(int seconds) {
    // A negative time counts as 0 and reads 00:00:00. 90061 seconds read 1d 01:01:01: one day is
    // split off and the remaining 3661 seconds make up the clock.
    const int s = std::max(0, seconds);
    char clock[16];
    std::snprintf(clock, sizeof clock, "%02d:%02d:%02d", s % 86400 / 3600, s % 3600 / 60, s % 60);
    return (s >= 86400 ? std::to_string(s / 86400) + "d " : std::string()) + clock;
}
}  // namespace

bool ItemShellIcon::init() {
    if (!engine::Layer::init())
        return false;
    // Named as its kind, so that a script finds it on the home scene.
    setName("ItemShellIcon");
    auto& loader = engine::LayoutLoader::instance();
    iconNode_ = loader.createNode(nameFromTable(kIconSlot));
    if (!iconNode_)
        return false;
    addChild(iconNode_);
    timeline_ = loader.createTimeline(nameFromTable(kIconSlot));
    if (timeline_) {
        iconNode_->runAction(timeline_.get());
        timeline_->gotoFrameAndPause(0);
    }
    iconNode_->setVisible(LayerShellGame::secondsLeft() > 0);
    button_ = engine::findChild<engine::ui::Widget>(iconNode_, nameFromTable(kButtonSlot));
    if (button_) {
        button_->setTouchEnabled(true);
        button_->addTouchEventListener(
            [this](engine::Ref*, engine::ui::TouchEventType type) { onTouch(type); });
    }
    countdown_ = engine::findChild<engine::ui::Text>(
        button_, nameFromTable(kTimeGroupSlot) + "/" + nameFromTable(kTimeTextSlot));
    badge_ = engine::findChild<engine::Node>(button_, nameFromTable(kBadgeSlot));
    refreshDisplay();
    schedule([this](float dt) { countdownTick(dt); }, 1.0f, kTickKey);
    return true;
}

ItemShellIcon::~ItemShellIcon() {
    // The scheduled callback holds a bare pointer to this icon, so it has to be taken off before
    // the icon goes.
    unschedule(kTickKey);
}

void ItemShellIcon::refreshDisplay() {
    // Nine tickets leave the badge hidden, ten show it.
    if (badge_)
        badge_->setVisible(storedTickets() > 9);
    const int left = LayerShellGame::secondsLeft();
    iconNode_->setVisible(left > 0);
    setLabelText(countdown_, countdownText(left));
}

void ItemShellIcon::countdownTick(float) {
    refreshDisplay();
}

void ItemShellIcon::onTouch(engine::ui::TouchEventType type) {
    if (!applyPressStyle(button_, type))
        return;
    playEffect(kSoundButton);
    // Without a scene the tap still sounds but opens nothing.
    if (!scene_)
        return;
    if (auto* game = LayerShellGame::create())
        scene_->addChild(game, 1);
}

bool LayerShellWin::init() {
    if (!engine::Layer::init())
        return false;
    auto& loader = engine::LayoutLoader::instance();
    root_ = loader.createNode(nameFromTable(kWinSlot));
    if (!root_)
        return false;
    addChild(root_);
    timeline_ = loader.createTimeline(nameFromTable(kWinSlot));
    if (timeline_) {
        root_->runAction(timeline_.get());
        // The first showing runs through to frame 275, while show replays just frames 0 to 35.
        timeline_->gotoFrameAndPlay(0, 275, false);
    }
    group_ = engine::findChild<engine::Node>(root_, nameFromTable(kGroupSlot));
    refreshDisplay();
    progress_ = 0;
    showProgress(0);
    scheduleUpdate();
    return true;
}

void LayerShellWin::refreshDisplay() {
    setLabelTextById(engine::findChild<engine::ui::Text>(group_, nameFromTable(kTitleSlot)), kTitleText);
}

void LayerShellWin::show() {
    setVisible(true);
    if (timeline_)
        timeline_->gotoFrameAndPlay(0, 35, false);
}

void LayerShellWin::update(float dt) {
    // Half a unit a second, so the fill takes two seconds. At the end the value is pinned to
    // exactly 1, which showProgress needs to count the last ticket as whole. Nothing starts the
    // updates again, so the bar fills once in the life of the popup.
    progress_ += dt * 0.5f;
    if (progress_ > 1) {
        unscheduleUpdate();
        progress_ = 1;
    }
    showProgress(progress_);
}

// The ticket just earned is the one that fills; a full set shows the marker from the start.
void LayerShellWin::showProgress(float progress) {
    const int tickets = storedTickets();
    // With 4 tickets, before is 3: the bar goes from 30 to 40 percent, and the text stays at 3/10
    // until progress reaches 1, then reads 4/10. With ten or more it is held at 9, so the popup
    // ends on 10/10 however many are stored.
    const int before = tickets < 10 ? tickets - 1 : 9;
    if (auto* full = engine::findChild<engine::Node>(group_, nameFromTable(kFullSlot)))
        full->setVisible(tickets >= 10);
    setLabelText(engine::findChild<engine::ui::Text>(group_, nameFromTable(kCountSlot)),
                 std::to_string(before + static_cast<int>(progress)) + "/10");
    const float percent = (progress + static_cast<float>(before)) / 10 * 100;
    if (auto* bar = engine::findChild<engine::ui::LoadingBar>(group_, nameFromTable(kBarSlot)))
        bar->setPercent(percent);
    // The head rides on the end of the bar: 222 units stand for 100 percent, so 40 percent puts it
    // at 88.8.
    if (auto* head = engine::findChild<engine::Node>(
            group_, nameFromTable(kHeadParentSlot) + "/" + nameFromTable(kHeadSlot)))
        head->setPositionX(percent / 100 * kHeadSpan);
}
