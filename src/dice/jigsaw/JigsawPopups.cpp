/*
 * Runs the popups around the jigsaw board: the rolled reward, the all-collected notice, the shop,
 * the purchase result and the help, plus the jigsaw panel of the level-won dialog. A rolled reward
 * stays pending in JigsawState until a button claims it, and a shop pack is paid only in
 * onPackBought, never by the shop's own button. The purchase result finds its pack through the
 * static buyIndex, which has to be set before that popup is created. The other four popups close
 * through closeToBoard, which brings the 3D die back.
 */
#include "dice/jigsaw/JigsawPopups.h"

#include <array>
#include <string>

#include "app/LabelText.h"
#include "app/LocalText.h"
#include "app/NameTable.h"
#include "app/Popup.h"
#include "app/PriceCaption.h"
#include "app/ProcessState.h"
#include "dice/jigsaw/JigsawState.h"
#include "dice/jigsaw/LayerJigsawBoard.h"
#include "engine/ui/Text.h"
#include "play/CoinCounter.h"
#include "play/HudItem.h"
#include "play/HudLinks.h"
#include "play/InventoryManager.h"
#include "play/RewardIcons.h"
#include "store/GrantedRewardFlight.h"

namespace {
using State = JigsawState;

constexpr int kRewardSlot = 2766;
constexpr int kConvertSlot = 2779;
constexpr int kShopSlot = 2754;
constexpr int kCompleteSlot = 2788;
constexpr int kHelpSlot = 2744;
constexpr float kShopIconScale = 0.75f;
constexpr int kWinSlot = 2798;
constexpr int kTitleSlot = 6;
constexpr int kNoteSlot = 8;
constexpr int kCountSlot = 10;
constexpr int kCloseSlot = 12;
constexpr int kConfirmSlot = 13;
constexpr int kTitleTextSlot = 30;
constexpr int kBuySlot = 44;
constexpr int kHolderSlot = 326;
constexpr int kClaimSlot = 1513;
constexpr int kPackSlot = 2057;
constexpr int kPieceItem = 31;

constexpr int kCaptionRow = 6;
constexpr int kClaimRow = 10;

// The packs by their message, 87..89: coins, items, the dice they add and what the shop shows they
// cost.
struct JigsawPack {
    // An entry whose item is GameItem::None is passed over both when the pack is drawn and when it
    // is granted, so a pack may hold fewer than three rewards.
    std::array<ShownReward, 3> rewards;
    int dice;
    int priceCents;
};
const std::array<JigsawPack, LayerJigsawComplete::kPacks> kPacks = {{
    {{{{GameItem::Coins, 20000}, {GameItem::AddFive, 2}, {}}}, 3, 199},
    {{{{GameItem::Coins, 40000}, {GameItem::WildBooster, 5}, {}}}, 6, 399},
    {{{{GameItem::Coins, 80000}, {GameItem::WildBooster, 5}, {GameItem::Undo, 10}}}, 10, 799},
}};
// A message is the product number plus kProductMessageOffset, so product 38 and message 88 mean
// the same pack.
constexpr int kFirstMessage = LayerJigsawComplete::kFirstProduct + kProductMessageOffset;

[[maybe_unused]] const bool registered =
    ProcessState::registerReset([] { LayerJigsawComplete::buyIndex = kFirstMessage; });

// Message 88 gives k = 1, the pack with 40000 coins. A message outside the three packs gives null,
// which makes onPackBought return and the complete popup's init fail.
const JigsawPack* packOf(int message) {
    const int k = message - kFirstMessage;
    return k >= 0 && k < LayerJigsawComplete::kPacks ? &kPacks[static_cast<std::size_t>(k)] : nullptr;
}

std::string text(int row) {
    return LocalText::getCell(kJigsawTable, row);
}

template <typename T>
T* find(engine::Node* parent, int slot) {
    return engine::findChild<T>(parent, nameFromTable(slot));
}

// The pack's rewards in the holders "reward_holder1".. and its dice as "x3". A shop slot holds three
// icons in its width, so they are drawn smaller there than in the purchase-complete popup.
void showPack(engine::Node* node, const JigsawPack& pack, float iconScale) {
    // Rewards count from 0 and holders from 1, so rewards[2] goes into holder 3. Icons are added
    // to the holder and none is removed, so a second call on the same node would stack them.
    for (std::size_t i = 0; i < pack.rewards.size(); ++i) {
        engine::Node* holder =
            engine::findChild<engine::Node>(node, nameFromTable(kHolderSlot) + std::to_string(i + 1));
        const ShownReward& reward = pack.rewards[i];
        showIf(holder, reward.item != GameItem::None);
        if (holder && reward.item != GameItem::None)
            if (engine::Node* icon =
                    RewardIcons::createRewardNode(reward.item, reward.count, 1, true, false, 1)) {
                icon->setScale(iconScale);
                holder->addChild(icon);
            }
    }
    setLabelText(find<engine::ui::Text>(node, kCountSlot), "x" + std::to_string(pack.dice));
}
}  // namespace

engine::Node* JigsawPopup::panel() const {
    return child<engine::Node>(slotPath({3, 4}));
}

void JigsawPopup::setRow(const std::string& path, int row, int wrap) const {
    auto* label = engine::findChild<engine::ui::Text>(panel(), path);
    if (wrap > 0)
        setLabelTextWrapped(label, text(row), wrap);
    else
        setLabelText(label, text(row));
}

// `then` runs after the 3D die is back, so it can still change the die: the reward popup uses it
// to switch to the flat one when no dice are left. It must not touch the popup, which is why that
// caller captures the parent and not `this`.
void JigsawPopup::closeToBoard(int from, int to, std::function<void()> then) {
    closeWith(from, to, kPopupCloseSeconds, [then = std::move(then)] {
        LayerJigsawBoard::show3dDice();
        if (then)
            then();
    });
}

// The reward -------------------------------------------------------------------------------------

bool LayerJigsawReward::init() {
    // With nothing pending, init fails before any layout is loaded. The reward is only read here;
    // it stays saved until onButton claims it, so a popup closed some other way doesn't lose it.
    const std::optional<State::Roll> reward = State::pendingReward();
    if (!reward || !openLayout(kRewardSlot, 35))
        return false;
    setRow(nameFromTable(kTitleSlot), 9);
    setRow(nameFromTable(kNoteSlot), 11, 2);
    // A piece is not an inventory item, so its icon number is cast to GameItem to go through the
    // same icon call, with a count of 1.
    const GameItem item = reward->piece() ? static_cast<GameItem>(kPieceItem) : reward->item;
    if (auto* holder = find<engine::Node>(panel(), kHolderSlot))
        if (engine::Node* icon =
                RewardIcons::createRewardNode(item, reward->piece() ? 1 : reward->count, 1, true, false, 1))
            holder->addChild(icon);
    auto* claim = wire(find<engine::ui::Widget>(panel(), kClaimSlot), 0);
    setLabelText(engine::findChild<engine::ui::Text>(claim, "text"), text(kClaimRow));
    return true;
}

void LayerJigsawReward::onButton(engine::ui::Widget* widget, int) {
    widget->setEnabled(false);
    // Copied before claimReward, which clears the saved reward; the item and count are still
    // needed for the flight below.
    const std::optional<State::Roll> reward = State::pendingReward();
    // Taken now, because the closing callback runs when this popup can no longer be asked for its
    // parent.
    engine::Node* parent = getParent();
    const int piece = State::claimReward();
    // Piece 0 is a valid piece, so the test is >= 0. A negative result means no piece was set, and
    // the copied reward decides whether something flies to its counter.
    if (piece >= 0) {
        if (LayerJigsawBoard* board = LayerJigsawBoard::openOn(parent))
            board->showNewPiece(piece);
    } else if (reward && reward->item != GameItem::None) {
        playEffect("everyonebl_str_lifetime");
        engine::Node* holder = find<engine::Node>(panel(), kHolderSlot);
        flyGrantedReward(parent, reward->item, reward->count,
                         holder ? holder->convertToWorldSpace({0, 0}) : engine::Vec2(640, 360), 0.6f);
    }
    closeToBoard(kPopupCloseFrom, kPopupCloseTo, [parent] {
        // Counted once the popup has gone. With dice left, the 3D die stays as closeToBoard set
        // it; with none, the die goes flat again before the shop opens.
        if (State::dice() > 0)
            return;
        LayerJigsawBoard::show2dDice();
        LayerJigsawShop::open(parent);
    });
}

// The all-collected notice -------------------------------------------------------------------------

bool LayerJigsawConvert::init() {
    if (!openLayout(kConvertSlot, 35))
        return false;
    setRow(nameFromTable(kTitleSlot), kCaptionRow);
    setRow(nameFromTable(kNoteSlot), 20, 2);
    auto* confirm = wire(find<engine::ui::Widget>(panel(), kConfirmSlot), 0);
    setLabelText(engine::findChild<engine::ui::Text>(confirm, "Text"), text(kClaimRow));
    return true;
}

void LayerJigsawConvert::onButton(engine::ui::Widget* widget, int) {
    widget->setEnabled(false);
    // The copy keeps the item and count for the coin effect, since the next call clears the saved
    // reward.
    const std::optional<State::Roll> reward = State::pendingReward();
    State::claimReward();
    // Both ends of the coin effect are converted into the host's own space, from the tapped button
    // to the coin counter. Without a parent the popup itself serves as host.
    engine::Node* host = getParent() ? getParent() : this;
    if (reward && reward->item == GameItem::Coins)
        CoinCounter::showPaidCoinsEffect(host, host->convertToNodeSpace(widget->convertToWorldSpace({0, 0})),
                                         host->convertToNodeSpace(CoinCounter::endPos()), reward->count);
    closeToBoard(kPopupCloseFrom, kPopupCloseTo);
}

// The shop ------------------------------------------------------------------------------------------

void LayerJigsawShop::open(engine::Node* parent) {
    // A null parent is ignored, so the reward popup's callback can pass its parent on unchecked.
    if (parent)
        addNamedPopup(parent, nameFromTable(kNameSlot), [] { return create(); });
}

bool LayerJigsawShop::init() {
    if (!openLayout(kShopSlot, 35))
        return false;
    // The drawn title is the first language's; the others read the caption.
    showIf(find<engine::Node>(panel(), kTitleSlot), currentLanguage() == 0);
    showIf(find<engine::Node>(panel(), kTitleTextSlot), currentLanguage() != 0);
    setRow(nameFromTable(kTitleTextSlot), kCaptionRow);
    setRow(nameFromTable(kNoteSlot), 13, 2);
    wire(find<engine::ui::Widget>(panel(), kCloseSlot), 0);
    for (int p = 1; p <= LayerJigsawComplete::kPacks; ++p) {
        // Nodes count from 0, but tags count from 1 because tag 0 is the close button. For p = 2
        // this is node 1 and kPacks[1], and a tap asks for product 37 + 2 - 1 = 38.
        engine::Node* node =
            engine::findChild<engine::Node>(panel(), nameFromTable(kPackSlot) + std::to_string(p - 1));
        const JigsawPack& pack = kPacks[static_cast<std::size_t>(p - 1)];
        showPack(node, pack, kShopIconScale);
        auto* buy = wire(find<engine::ui::Widget>(node, kBuySlot), p);
        setLabelText(engine::findChild<engine::ui::Text>(buy, "Text"), priceCaption(pack.priceCents));
    }
    return true;
}

void LayerJigsawShop::onButton(engine::ui::Widget* widget, int tag) {
    // Only the close button is disabled, as it ends the popup; the pack buttons stay live so that
    // another purchase can be requested.
    if (tag == 0) {
        widget->setEnabled(false);
        closeToBoard(kPopupCloseFrom, kPopupCloseTo);
        return;
    }
    playEffect(kSoundButton);
    PurchaseRegistry::requestPurchase(LayerJigsawComplete::kFirstProduct + tag - 1);
}

// The purchase ---------------------------------------------------------------------------------------

void LayerJigsawComplete::onPackBought(engine::Node* scene, const Purchase& purchase) {
    const JigsawPack* pack = packOf(purchase.product + kProductMessageOffset);
    if (!pack)
        return;
    // Granted whole as the purchase is dispatched, whether or not the board is open.
    for (const ShownReward& reward : pack->rewards)
        if (reward.item != GameItem::None)
            InventoryManager::addItem(reward.item, reward.count);
    State::addDice(pack->dice);
    // Must be set before the popup is created, since create takes no argument and init looks the
    // pack up from here.
    buyIndex = purchase.product + kProductMessageOffset;
    // Only the display below needs a scene; by now the pack has been paid.
    if (!scene)
        return;
    addNamedPopup(
        scene, kName, [] { return create(); }, 3);
    // Comes after the grant, so the redraw works from the new dice count. With no board on the
    // scene there is nothing to redraw.
    if (LayerJigsawBoard* board = LayerJigsawBoard::openOn(scene))
        board->refresh();
}

bool LayerJigsawComplete::init() {
    // A buyIndex that matches no pack fails init, so the popup never opens without a pack to show.
    const JigsawPack* pack = packOf(buyIndex);
    if (!pack || !openLayout(kCompleteSlot, 20))
        return false;
    setRow(nameFromTable(kTitleSlot), 4);
    showPack(panel(), *pack, 1);
    wire(find<engine::ui::Widget>(panel(), kCloseSlot), 0);
    return true;
}

void LayerJigsawComplete::onButton(engine::ui::Widget* widget, int) {
    widget->setEnabled(false);
    // Closes directly and not through closeToBoard, so the die is left as it is; this popup can
    // also lie on a scene where no board is open.
    closeWith(kPopupCloseFrom, kPopupCloseTo, false);
}

// The help ---------------------------------------------------------------------------------------------

bool LayerJigsawHelp::init() {
    if (!openLayout(kHelpSlot, 35, "everyonebl_nob_idl"))
        return false;
    setRow(nameFromTable(kTitleSlot), 14);
    for (int line = 1; line <= 3; ++line)
        setRow(nameFromTable(kNoteSlot) + std::to_string(line), 14 + line, 2);
    wire(find<engine::ui::Widget>(panel(), kCloseSlot), 0);
    return true;
}

void LayerJigsawHelp::onButton(engine::ui::Widget* widget, int) {
    widget->setEnabled(false);
    closeToBoard(120, 140);
}

// The level-won panel ------------------------------------------------------------------------------------

WonLevelStars& LayerJigsawWin::stars() {
    static WonLevelStars stars;
    return stars;
}

bool LayerJigsawWin::init() {
    const std::string group = nameFromTable(4) + "/";
    const Parts parts{group + nameFromTable(88), group + nameFromTable(84), group + nameFromTable(86),
                      group + slotPath({91, 92})};
    if (!initPanel(nameFromTable(kWinSlot), 275, parts, kDiceBoardCountUp))
        return false;
    setLabelText(engine::findChild<engine::ui::Text>(root(), group + nameFromTable(82)), text(kCaptionRow));
    creditAndShow(
        stars().take(), [](int tickets) { State::addTickets(tickets); },
        [] {
            // Passed as a function, so the numbers are read when the panel asks for them. With
            // sets of 10, 27 tickets leave 7 towards the next set.
            const int dice = State::diceAhead();
            return PanelProgress{{dice, State::tickets() % State::kTicketsPerSet, State::kTicketsPerSet},
                                 dice > 0};
        });
    return true;
}
