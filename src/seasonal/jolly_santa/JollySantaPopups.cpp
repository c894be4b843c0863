/*
 * Shows the popups for a Santa run's reward, a new gift, a new tower, help and a bought pack, and
 * fills the ticket panel after a won level. State changes go through JollySantaState; several
 * popups then play timed sequences whose callbacks hold a reference to the popup, so it lives
 * until the last step removes it. Those last steps hand over to the next popup or to the Santa
 * screen, which is looked up at that moment because it may be absent. Reward flights run on the
 * popup's parent, so they do not depend on the popup staying.
 */
#include "seasonal/jolly_santa/JollySantaPopups.h"

#include <string>

#include "app/LabelText.h"
#include "app/LayoutGeometry.h"
#include "app/LocalText.h"
#include "app/NameTable.h"
#include "app/Popup.h"
#include "app/PurchaseRegistry.h"
#include "app/UiUtilities.h"
#include "engine/Actions.h"
#include "engine/ui/Text.h"
#include "events/EventTicketCounter.h"
#include "play/CoinCounter.h"
#include "play/HudItem.h"
#include "play/RewardIcons.h"
#include "seasonal/jolly_santa/LayerJollySanta.h"
#include "store/GrantedRewardFlight.h"

namespace {
using S = JollySantaState;
constexpr const char* kTable = "table_level_panda_maze.csv";
constexpr float kFlightScale = 0.6f;
constexpr float kItemStagger = 0.2f;
constexpr std::array<float, S::kPacks> kCompleteIconScale = {0.8f, 0.7f, 0.68f, 0.65f, 0.65f};

std::string name(int slot) {
    return nameFromTable(slot);
}
std::string numbered(int slot, int n) {
    return nameFromTable(slot) + std::to_string(n);
}
template <typename N = engine::Node>
N* at(engine::Node* root, std::initializer_list<int> slots) {
    return engine::findChild<N>(root, slotPath(slots));
}
void setRow(engine::Node* label, int row, int lines = -1) {
    const std::string text = LocalText::getCell(kTable, row);
    if (lines < 0)
        setLabelText(label, text);
    else
        setLabelTextWrapped(label, text, lines);
}
// A wide layout moves the side groups 80 units outwards, the left to -80 and the right to 80;
// otherwise both are set to 0.
void shiftSides(engine::Node* root) {
    const float shift = isWideLayout() ? 80 : 0;
    if (auto* left = at(root, {104}))
        left->setPositionX(-shift);
    if (auto* right = at(root, {106}))
        right->setPositionX(shift);
}
// Shows rewards that were granted already: coins fly at once, items one after the other.
void flyShown(engine::Node* host, const std::vector<ShownReward>& rewards,
              const std::vector<engine::Node*>& from) {
    if (!host)
        return;
    // Rewards and start nodes pair by index, and the shorter list ends the loop. A null start node
    // skips its own reward while later pairs stay matched.
    for (size_t i = 0; i < rewards.size() && i < from.size(); ++i) {
        if (!from[i])
            continue;
        // The world position is taken now, since the start node may be gone when a delayed flight
        // begins.
        const engine::Vec2 world = from[i]->convertToWorldSpace({});
        const ShownReward r = rewards[i];
        if (r.item == GameItem::Coins) {
            CoinCounter::showPaidCoinsEffect(host, host->convertToNodeSpace(world),
                                             host->convertToNodeSpace(CoinCounter::endPos()), r.count);
            continue;
        }
        // The copy in the lambda holds the host until the flight starts. An item at index 2 waits
        // 0.4 seconds; coins listed before an item still take up a 0.2 second turn.
        engine::RefPtr<engine::Node> keep(host);
        callAfterDelay(
            host, [keep, r, world] { flyGrantedReward(keep.get(), r.item, r.count, world, kFlightScale); },
            static_cast<float>(i) * kItemStagger);
    }
}
}  // namespace

// Congratulation ------------------------------------------------------------------------------

bool LayerJollySantaCongrats::init() {
    // Pays the run at once and keeps the result, so the animation has nothing left to grant and
    // afterRun can compare the gift counts.
    const SantaCongrats paid = S::payCongratulation();
    rewards_ = paid.rewards;
    giftsShownBefore_ = paid.giftsShownBefore;
    gifts_ = paid.gifts;
    if (!build(gifts_ >= S::kGifts ? 60 : 59))
        return false;
    const bool coins = !rewards_.empty() && rewards_.front().item == GameItem::Coins;
    engine::RefPtr<LayerJollySantaCongrats> self(this);
    // Coins get half a second more before the closing frames: the whole sequence takes 3.5 seconds
    // with coins in front and 3 without.
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(1.5f), engine::CallFunc::create([self] { self->payOut(); }),
         engine::DelayTime::create(coins ? 1.5f : 1.0f),
         engine::CallFunc::create([self] { self->timeline()->gotoFrameAndPlay(80, 110, false); }),
         engine::DelayTime::create(0.5f), engine::CallFunc::create([self] { self->afterRun(); })}));
    return true;
}

bool LayerJollySantaCongrats::init(const SantaPackClaim& levelReward) {
    levelReward_ = true;
    rewards_ = S::levelReward(levelReward.bonusCoins);
    if (!build(59))
        return false;
    // Hides the group that holds the text build has just set, so this mode shows the rewards
    // without it.
    showIf(at(root(), {507}), false);
    engine::RefPtr<LayerJollySantaCongrats> self(this);
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(1), engine::CallFunc::create([self] { self->payOut(); }),
         engine::DelayTime::create(1),
         engine::CallFunc::create([self] { self->timeline()->gotoFrameAndPlay(80, 110, false); }),
         engine::DelayTime::create(0.5f), engine::CallFunc::create([self] { self->afterLevelReward(); })}));
    return true;
}

// The layout has one group for a single reward and one for two, and only the group matching the
// count is shown. With no rewards both are hidden; with three or more the first two are used.
bool LayerJollySantaCongrats::build(int textRow) {
    if (!openLayout(2926, 30))
        return false;
    shiftSides(root());
    setRow(at(at(root(), {507}), {1014}), textRow);
    const int count = std::min(static_cast<int>(rewards_.size()), 2);
    for (int k = 1; k <= 2; ++k)
        showIf(engine::findChild<engine::Node>(root(), numbered(40, k)), k == count);
    engine::Node* group = engine::findChild<engine::Node>(root(), numbered(40, std::max(count, 1)));
    for (int i = 0; i < count; ++i) {
        engine::Node* holder = engine::findChild<engine::Node>(group, numbered(116, i + 1));
        const ShownReward& r = rewards_[static_cast<size_t>(i)];
        if (engine::Node* node =
                holder ? RewardIcons::createRewardNode(r.item, r.count, 15, true, false, 1.3f) : nullptr)
            holder->addChild(node);
        // Stored even when null, so holders_ keeps the same indexes as rewards_ for flyShown.
        holders_.push_back(holder);
    }
    return true;
}

void LayerJollySantaCongrats::payOut() {
    flyShown(getParent(), rewards_, holders_);
}

// A changed gift count, say 1 before and 2 now, opens the new-gift popup, whose button later tells
// the screen to reveal the gift. If that popup is not opened, an open screen lays out its tower
// here instead. The parent is read before this popup removes itself.
void LayerJollySantaCongrats::afterRun() {
    engine::Node* parent = getParent();
    LayerJollySanta* screen = LayerJollySanta::find(this);
    if (giftsShownBefore_ != gifts_ && parent && !parent->getChildByName(name(LayerJollySanta::kInfoSlot))) {
        const int from = giftsShownBefore_;
        addNamedPopup(parent, name(LayerJollySanta::kInfoSlot),
                      [from] { return LayerJollySantaInfo::create(from); });
    } else if (screen) {
        screen->layoutTower();
    }
    removeFromParent();
}

// The door starts first and the screen restarts its round a second later. The screen is looked up
// again then, as it may have closed in between.
void LayerJollySantaCongrats::afterLevelReward() {
    if (LayerJollySanta* screen = LayerJollySanta::find(this))
        screen->startDoor();
    engine::RefPtr<LayerJollySantaCongrats> self(this);
    runAction(engine::Sequence::create({engine::DelayTime::create(1), engine::CallFunc::create([self] {
                                            if (LayerJollySanta* screen = LayerJollySanta::find(self.get()))
                                                screen->roundRestarted();
                                            self->removeFromParent();
                                        })}));
}

// New pack -----------------------------------------------------------------------------------

bool LayerJollySantaInfo::init(int giftsShownBefore) {
    if (!openLayout(2951, 35))
        return false;
    from_ = giftsShownBefore;
    shiftSides(root());
    engine::Node* badges = at(root(), {470});
    // Only the badge numbered like the current gift count is visible. Each light found turns once
    // in 10 seconds, even on a hidden badge.
    for (int g = 1; g <= S::kGifts; ++g) {
        engine::Node* badge = engine::findChild<engine::Node>(badges, "more_" + std::to_string(g));
        showIf(badge, g == S::gifts());
        if (auto* light = engine::findChild<engine::Node>(badge, "light"))
            light->runAction(engine::RepeatForever::create(engine::RotateBy::create(10, 360)));
    }
    auto* ok = wire(at<engine::ui::Widget>(root(), {13}), 0);
    setLabelTextById(engine::findChild<engine::Node>(ok, "Text"), 3);
    setRow(at(root(), {243}), 61);
    return true;
}

// Disabling the button keeps a second press from starting the sequence twice. The gift is revealed
// only after the closing frames, and the screen is given the count from before it.
void LayerJollySantaInfo::onButton(engine::ui::Widget* widget, int /*tag*/) {
    widget->setEnabled(false);
    playEffect(kSoundPopupClose);
    timeline()->gotoFrameAndPlay(80, 110, false);
    engine::RefPtr<LayerJollySantaInfo> self(this);
    runAction(engine::Sequence::create({engine::DelayTime::create(0.5f), engine::CallFunc::create([self] {
                                            if (LayerJollySanta* screen = LayerJollySanta::find(self.get()))
                                                screen->revealNewGift(self->from_);
                                            self->removeFromParent();
                                        })}));
}

// New tower ----------------------------------------------------------------------------------

bool LayerJollySantaPopup::init() {
    if (!openLayout(2941, 35))
        return false;
    const struct {
        int slot;
        int tag;
        int label;
    } buttons[] = {{2946, 0, 88}, {1005, 1, 87}};
    for (const auto& b : buttons) {
        auto* widget = wire(at<engine::ui::Widget>(root(), {b.slot}), b.tag);
        setLabelTextById(engine::findChild<engine::Node>(widget, "Text"), b.label);
        buttons_.push_back(widget);
    }
    setRow(at(root(), {30}), 57);
    setRow(at(root(), {243}), 58, 3);
    return true;
}

// Tag 1 restarts the round in the state before the screen is told, so the screen can work from the
// new round. Tag 0 only closes. Both buttons are then disabled, which keeps a press during the
// closing from restarting again.
void LayerJollySantaPopup::onButton(engine::ui::Widget* /*widget*/, int tag) {
    if (tag == 1) {
        S::restartRound();
        if (LayerJollySanta* screen = LayerJollySanta::find(this))
            screen->roundRestarted();
    }
    for (engine::ui::Widget* b : buttons_)
        if (b)
            b->setEnabled(false);
    closeWith(80, 100, false);
}

// Help ---------------------------------------------------------------------------------------

bool LayerJollySantaHelp::init() {
    if (!openLayout(2916, 108))
        return false;
    setBackdropOpacity(200);
    wire(at<engine::ui::Widget>(root(), {12}), 0);
    for (int k = 0; k < 3; ++k)
        setRow(at(root(), {71 + k}), 53 + k, 2);
    // Language 0 shows the node in slot 6 in place of the text title; every other language shows
    // the title.
    const bool western = currentLanguage() == 0;
    auto* title = at(root(), {30});
    setLabelTextById(title, 328);
    showIf(title, !western);
    showIf(at(root(), {6}), western);
    return true;
}

void LayerJollySantaHelp::onButton(engine::ui::Widget* /*widget*/, int /*tag*/) {
    closeWith(120, 140, false);
}

// Pack bought --------------------------------------------------------------------------------

bool LayerJollySantaShopComplete::init(const SantaPackClaim& claim) {
    if (!openLayout(2900, 20))
        return false;
    claim_ = claim;
    auto* ok = wire(at<engine::ui::Widget>(root(), {13}), 0);
    setLabelTextById(engine::findChild<engine::Node>(ok, "Text"), 3);
    setLabelTextById(engine::findChild<engine::Node>(at(root(), {4}), "Text"), 17);
    // Keeps the group number and the scale index in range: pack -1 uses the first pack, and a
    // number too high uses the last.
    const int p = std::clamp(claim.pack, 0, S::kPacks - 1);
    for (int k = 1; k <= S::kPacks; ++k)
        showIf(engine::findChild<engine::Node>(root(), numbered(40, k)), k == p + 1);
    engine::Node* group = engine::findChild<engine::Node>(root(), numbered(40, p + 1));
    const std::vector<ShownReward>& items = S::shopPack(p);
    for (size_t j = 0; j < items.size(); ++j) {
        engine::Node* holder = engine::findChild<engine::Node>(group, numbered(116, static_cast<int>(j) + 1));
        holders_.push_back(holder);
        // The first entry is written into the coins node already in the layout; the others get an
        // icon created in their holder.
        if (j == 0) {
            engine::Node* coins = at(holder, {2906});
            if (coins && p >= 3)
                coins->setPositionY(-24);
            auto* label = at<engine::Node>(coins, {194});
            setLabelText(label, LocalText::formatThousands(15000));
            setLabelText(label, LocalText::formatThousands(items[j].count));
            continue;
        }
        engine::Node* icon =
            holder ? RewardIcons::createItemIcon(items[j].item, items[j].count, 15, true) : nullptr;
        if (!icon)
            continue;
        icon->setScale(kCompleteIconScale[static_cast<size_t>(p)]);
        if (auto* label = at(icon, {194}))
            label->setScale(1.1f);
        holder->addChild(icon);
    }
    return true;
}

void LayerJollySantaShopComplete::onButton(engine::ui::Widget* widget, int /*tag*/) {
    playEffect(kSoundButton);
    widget->setEnabled(false);
    flyShown(getParent(), S::shopPack(claim_.pack), holders_);
    engine::RefPtr<LayerJollySantaShopComplete> self(this);
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(1.6f), engine::CallFunc::create([self] {
             playEffect(kSoundPopupClose);
             self->timeline()->gotoFrameAndPlay(80, 100, false);
         }),
         engine::DelayTime::create(0.5f), engine::CallFunc::create([self] {
             engine::Node* parent = self->getParent();
             // An open screen takes the claim and shows the level bar's step. Without it, a claim
             // that earned the level reward opens the congratulation directly, with its own copy
             // of the claim because this popup is about to go.
             if (LayerJollySanta* screen = LayerJollySanta::find(self.get()))
                 screen->showLevelBarStep(self->claim_);
             else if (self->claim_.levelReward && parent)
                 addNamedPopup(parent, name(LayerJollySanta::kCongratsSlot),
                               [claim = self->claim_] { return LayerJollySantaCongrats::create(claim); });
             self->removeFromParent();
         })}));
}

// The claim comes before the scene check, so the pack counts even with nothing to show it on. An
// open screen is told next; then a leftover popup of the same name is removed, so two quick
// purchases do not stack two popups.
void LayerJollySantaShopComplete::onPackBought(engine::Node* scene, const Purchase& /*purchase*/) {
    const SantaPackClaim claim = S::claimPack();
    if (!scene)
        return;
    if (LayerJollySanta* screen = LayerJollySanta::find(scene))
        screen->onPackClaimed(claim);
    scene->removeChildByName(kChildName);
    if (auto* popup = create(claim))
        scene->addChild(popup, 0, kChildName);
}

// Level-won panel ----------------------------------------------------------------------------

bool LayerJollySantaWin::init() {
    // Prefixes each path with the name in slot 153, under which the panel's nodes are looked up.
    const auto under = [](std::initializer_list<int> slots) { return name(153) + "/" + slotPath(slots); };
    if (!initPanel(name(2882), 275, {under({88}), under({84}), under({86}), under({91, 92})},
                   {.same = PanelTiming::Same::Run}))
        return false;
    setRow(engine::findChild<engine::Node>(root(), under({82})), 49);
    // Progress is passed as a callback that reads the state when called, and its second value
    // turns true once the tickets reach the cost of a run.
    creditAndFill(NodeJollySantaTicket::takeCount(), S::addTickets, [] {
        return PanelProgress{S::ticketProgress(), S::tickets() >= S::runCost()};
    });
    return true;
}
