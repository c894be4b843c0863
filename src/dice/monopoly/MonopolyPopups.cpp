#include "dice/monopoly/MonopolyPopups.h"

#include <string>

#include "app/LabelText.h"
#include "app/LayerMessageBox.h"
#include "app/LayoutGeometry.h"
#include "app/NameTable.h"
#include "dice/monopoly/LayerMonopolyBoard.h"
#include "dice/monopoly/MonopolyState.h"
#include "engine/Actions.h"
#include "engine/ui/Text.h"
#include "play/CoinCounter.h"
#include "play/HudItem.h"
#include "store/GrantedRewardFlight.h"

namespace {
using State = MonopolyState;

constexpr int kRandRewardSlot = 1465;
constexpr int kBoxSlot = 1517;
constexpr int kItemsSlot = 1508;
constexpr int kCompleteSlot = 1477;
constexpr int kWinSlot = 1488;
constexpr int kPanelSlot = 1078;
constexpr int kCaptionSlot = 243;
constexpr int kAmountSlot = 10;
constexpr int kOpenedSlot = 1522;
constexpr int kCollectSlot = 1513;
constexpr int kPrizeGroupSlot = 1383;
constexpr int kPrizeSlot = 1384;
constexpr int kPrizeCollectSlot = 1385;
constexpr int kHolderSlot = 326;
constexpr int kWinGroupSlot = 635;

constexpr int kCaptionId = 306;
constexpr int kBoxCaptionId = 311;
constexpr int kCollectId = 310;
constexpr int kItemsTitleId = 303;
constexpr int kItemsTextId = 309;
constexpr int kPrizeCollectId = 248;
constexpr int kPrizeNoteId = 313;
constexpr int kMessageTitleId = 303;
constexpr int kMessageId = 305;
constexpr int kMessageButtonId = 302;

// An opened box bursts; the completion's prize sparkles while the popup lasts.
constexpr const char* kBoxParticles[] = {"frustrated/everyonebl_sid_arm.plist",
                                         "frustrated/everyonebl_sec_modeling.plist",
                                         "frustrated/everyonebl_sto_boolean.plist"};
const engine::Vec2 kBoxParticleAt{119, 63};
constexpr const char* kPrizeParticle = "frustrated/everyonebl_moi_you.plist";
const engine::Vec2 kPrizeParticleAt{160, -70};

constexpr float kRandRewardShown = 2.3f;
constexpr float kFlightsDone = 1.9f;
constexpr float kPopupGone = 0.36667f;
const engine::Vec2 kBoosterTarget{40, 600};

engine::Vec2 diceTarget() {
    return {isWideLayout() ? 1320.0f : 1160.0f, 110};
}

std::string numbered(const std::string& name, int number) {
    return name + std::to_string(number);
}

void fly(engine::Node* host, const State::Reward& reward, engine::Vec2 from, float delay) {
    if (!host || reward.item == GameItem::None)
        return;
    const engine::Vec2 to = reward.item == GameItem::MonopolyDice ? diceTarget()
                            : reward.item == GameItem::Coins      ? CoinCounter::endPos()
                                                                  : kBoosterTarget;
    engine::RefPtr<engine::Node> keep(host);
    host->runAction(engine::Sequence::create(
        {engine::DelayTime::create(delay), engine::CallFunc::create([keep, reward, from, to] {
             playEffect("everyonebl_str_lifetime");
             flyGrantedReward(keep.get(), reward.item, reward.count, from, to, 0.6f);
         })}));
}
}  // namespace

LayerMonopolyBoard* MonopolyBoardPopup::board() const {
    return dynamic_cast<LayerMonopolyBoard*>(getParent());
}

void MonopolyBoardPopup::closeToBoard(float after) {
    engine::RefPtr<LayerMonopolyBoard> keep(board());
    runAction(
        engine::Sequence::create({engine::DelayTime::create(after), engine::CallFunc::create([this, keep] {
                                      closeWith(182, 204, false, kPopupGone);
                                      if (keep)
                                          keep->runAction(engine::Sequence::create(
                                              {engine::DelayTime::create(kPopupGone + 0.01f),
                                               engine::CallFunc::create([keep] { keep->afterPopup(); })}));
                                  })}));
}

// The random reward ------------------------------------------------------------------------------

bool LayerMonopolyRandReward::init(int outcome) {
    if (!openLayout(kRandRewardSlot, 40, "everyonebl_thi_pizza"))
        return false;
    engine::Node* panel = child<engine::Node>(nameFromTable(kPanelSlot));
    setLabelTextById(engine::findChild<engine::Node>(panel, nameFromTable(kCaptionSlot)),
                     kCaptionId + outcome);
    static const char* const kAmounts[] = {"8000", "+1", "+5000"};
    setLabelText(engine::findChild<engine::Node>(panel, nameFromTable(kAmountSlot)), kAmounts[outcome % 3]);
    for (int r = 0; r < 3; ++r)
        showIf(engine::findChild<engine::Node>(panel, numbered("Image", r + 1)), r == outcome);
    closeToBoard(kRandRewardShown);
    return true;
}

// The treasure box --------------------------------------------------------------------------------

bool LayerMonopolyBox::init() {
    const auto box = State::pendingBox();
    if (!box || !openLayout(kBoxSlot, 35))
        return false;
    engine::Node* panel = child<engine::Node>(nameFromTable(kPanelSlot));
    setLabelTextById(engine::findChild<engine::Node>(panel, nameFromTable(1084)), kBoxCaptionId);
    for (int i = 0; i < State::kBoxes; ++i) {
        engine::Node* node = engine::findChild<engine::Node>(panel, numbered("Node_", i + 1));
        auto* button = wire(engine::findChild<engine::ui::Widget>(node, nameFromTable(95)), i);
        setLabelText(engine::findChild<engine::Node>(node, "Text"),
                     std::to_string(box->rewards[static_cast<std::size_t>(i)].count));
        if (button && box->opened[static_cast<std::size_t>(i)])
            button->setTouchEnabled(false);
    }
    auto* collect =
        wire(engine::findChild<engine::ui::Widget>(panel, nameFromTable(kCollectSlot)), kCollectTag);
    setLabelTextById(engine::findChild<engine::Node>(collect, "text"), kCollectId);
    refreshOpened();
    return true;
}

void LayerMonopolyBox::refreshOpened() {
    const auto box = State::pendingBox();
    const int opened = box ? box->openedCount() : 0;
    engine::Node* panel = child<engine::Node>(nameFromTable(kPanelSlot));
    setLabelText(engine::findChild<engine::Node>(panel, nameFromTable(kOpenedSlot)),
                 "(" + std::to_string(opened) + "/3)");
    // Collecting pays what is open, so it is offered once three are.
    showIf(engine::findChild<engine::Node>(panel, nameFromTable(kCollectSlot)),
           opened >= State::kBoxesToOpen);
}

void LayerMonopolyBox::onButton(engine::ui::Widget* widget, int tag) {
    playEffect(kSoundButton);
    if (tag != kCollectTag) {
        if (!State::openBox(tag))
            return;
        playEffect("everyonebl_wor_introspection");
        for (const char* file : kBoxParticles)
            addParticle(widget->getParent(), file, kBoxParticleAt, {0.5f, 0.5f}, 1);
        widget->setTouchEnabled(false);
        refreshOpened();
        return;
    }
    widget->setEnabled(false);
    const auto box = State::pendingBox();
    const auto paid = State::collectBox();
    if (box) {
        engine::Node* panel = child<engine::Node>(nameFromTable(kPanelSlot));
        float delay = 0;
        for (int i = 0; i < State::kBoxes; ++i) {
            if (!box->opened[static_cast<std::size_t>(i)])
                continue;
            engine::Node* node = engine::findChild<engine::Node>(panel, numbered("Node_", i + 1));
            fly(getParent(), box->rewards[static_cast<std::size_t>(i)],
                node ? node->convertToWorldSpace({0, 0}) : engine::Vec2(640, 360), delay);
            delay += 0.3f;
        }
    }
    closeToBoard(kFlightsDone);
}

// The building reward ------------------------------------------------------------------------------

bool LayerMonopolyItems::init() {
    if (!State::pendingBuildingReward() || !openLayout(kItemsSlot, 35, "everyonebl_din_communication"))
        return false;
    engine::Node* panel = child<engine::Node>(nameFromTable(kPanelSlot));
    setLabelTextById(engine::findChild<engine::Node>(panel, nameFromTable(1122)), kItemsTitleId);
    setLabelTextById(engine::findChild<engine::Node>(panel, nameFromTable(1123)), kItemsTextId);
    const auto rewards = *State::pendingBuildingReward();
    for (int j = 0; j < 3; ++j)
        setLabelText(
            engine::findChild<engine::Node>(panel, numbered(nameFromTable(kHolderSlot), j + 1) + "/Text"),
            std::to_string(rewards[static_cast<std::size_t>(j)].count));
    auto* collect = wire(engine::findChild<engine::ui::Widget>(panel, nameFromTable(kCollectSlot)), 0);
    setLabelTextById(engine::findChild<engine::Node>(collect, "text"), kCollectId);
    return true;
}

void LayerMonopolyItems::onButton(engine::ui::Widget* widget, int) {
    playEffect(kSoundButton);
    widget->setEnabled(false);
    const auto rewards = State::collectBuildingReward();
    engine::Node* panel = child<engine::Node>(nameFromTable(kPanelSlot));
    for (int j = 0; j < 3; ++j) {
        engine::Node* holder =
            engine::findChild<engine::Node>(panel, numbered(nameFromTable(kHolderSlot), j + 1));
        fly(getParent(), rewards[static_cast<std::size_t>(j)],
            holder ? holder->convertToWorldSpace({0, 0}) : engine::Vec2(640, 360),
            0.3f * static_cast<float>(j));
    }
    closeToBoard(kFlightsDone);
}

// The completion ------------------------------------------------------------------------------------

bool LayerMonopolyComplete::init() {
    if (!openLayout(kCompleteSlot, 40))
        return false;
    engine::Node* panel = child<engine::Node>(nameFromTable(kPanelSlot));
    engine::Node* prize = engine::findChild<engine::Node>(panel, nameFromTable(kPrizeGroupSlot));
    setLabelText(engine::findChild<engine::Node>(prize, nameFromTable(kPrizeSlot)),
                 std::to_string(State::completionPrize()));
    addParticle(prize, kPrizeParticle, kPrizeParticleAt, {0.5f, 0.5f}, 1);
    setLabelTextByIdWrapped(engine::findChild<engine::Node>(panel, nameFromTable(1247)), kPrizeNoteId, 2);
    auto* collect = wire(engine::findChild<engine::ui::Widget>(panel, nameFromTable(kPrizeCollectSlot)), 5);
    setLabelTextById(engine::findChild<engine::Node>(collect, "Text"), kPrizeCollectId);
    return true;
}

void LayerMonopolyComplete::onButton(engine::ui::Widget* widget, int) {
    playEffect(kSoundButton);
    widget->setEnabled(false);
    const int prize = State::collectCompletion();
    engine::Node* host = getParent() ? getParent() : this;
    const engine::Vec2 centre{isWideLayout() ? 720.0f : 640.0f, 360};
    if (prize > 0)
        CoinCounter::showPaidCoinsEffect(host, centre, host->convertToNodeSpace(CoinCounter::endPos()),
                                         prize);
    engine::RefPtr<engine::Node> keep(host);
    host->runAction(engine::Sequence::create(
        {engine::DelayTime::create(1.0f / 3), engine::CallFunc::create([keep] {
             if (auto* box = LayerMessageBox::create("bang/jit_neck.csb", kMessageTitleId, kMessageId,
                                                     kMessageButtonId, 2))
                 keep->addChild(box, 10);
         })}));
    closeToBoard(0);
}

// The level-won panel --------------------------------------------------------------------------------

WonLevelStars& LayerMonopolyWin::stars() {
    static WonLevelStars stars;
    return stars;
}

bool LayerMonopolyWin::init() {
    const std::string group = nameFromTable(kWinGroupSlot) + "/";
    const Parts parts{group + nameFromTable(88), group + nameFromTable(84), group + nameFromTable(86),
                      group + slotPath({91, 92})};
    if (!initPanel(nameFromTable(kWinSlot), 275, parts, kDiceBoardCountUp))
        return false;
    setLabelTextById(engine::findChild<engine::Node>(root(), group + nameFromTable(82)), kItemsTitleId);
    creditAndShow(
        stars().take(), [](int tickets) { State::addTickets(tickets); },
        [] {
            const int dice = State::diceAhead();
            return PanelProgress{{dice, State::tickets() % State::kTicketsPerSet, State::kTicketsPerSet},
                                 dice > 0};
        });
    return true;
}
