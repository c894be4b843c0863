/*
 * Drives the dice board's popups from opening to closing. Each init opens its layout through
 * openOver, fills the labels and icons, and lines up timed steps with callAfterDelay; a press then
 * comes back through onButton by tag. The stage reward and the board prize open only while
 * DreamDashRules::pending() holds one, and their press asks the rules to pay before anything is
 * animated. Steps that must outlast a popup are given to the board, the others to the popup
 * itself.
 */
#include "dice/dreamdash/DreamDashPopups.h"

#include <string>

#include "app/LabelText.h"
#include "app/LayerRegistry.h"
#include "app/LocalText.h"
#include "app/UiUtilities.h"
#include "dice/dreamdash/DreamDashRules.h"
#include "dice/dreamdash/DreamDashScreens.h"
#include "dice/dreamdash/DreamDashState.h"
#include "dice/dreamdash/LayerDreamDash.h"
#include "engine/Actions.h"
#include "engine/LayoutLoader.h"
#include "engine/ui/Text.h"
#include "play/CoinCounter.h"
#include "play/RewardIcons.h"

namespace {
using State = DreamDashState;
using namespace dreamdash;

constexpr int kPanelSlot = 1078;
constexpr int kTitleTextSlot = 1122;
constexpr int kBodySlot = 1247;
constexpr int kNumberHolderSlot = 1383;
constexpr int kNumberSlot = 1384;
constexpr int kClaimSlot = 1385;
constexpr int kTitlePictureSlot = 1386;
constexpr int kClaimTextSlot = 1389;
constexpr int kGoldStarLabelSlot = 1576;
constexpr int kRewardSlot = 40;

constexpr int kStageLayoutSlot = 1608;
constexpr int kGlowLayoutSlot = 1639;
constexpr int kStageEffectSlot = 1606;
constexpr int kHintEffectSlot = 1642;
constexpr int kCompleteLayoutSlot = 1619;
constexpr int kLuckyBoxLayoutSlot = 1655;
constexpr int kDiceGiftLayoutSlot = 1644;
constexpr int kHelpLayoutSlot = 1692;

constexpr int kClaimTextId = 310;

// A node's position is in its parent's space, so the parent converts it. With no node or no
// parent, flights start from the fixed point (640, 360).
engine::Vec2 worldOf(engine::Node* node) {
    return node && node->getParent() ? node->getParent()->convertToWorldSpace(node->getPosition())
                                     : engine::Vec2{640, 360};
}

// At scale 0.1 the button would still be a visible speck, hence the hide at the end.
void shrinkAway(engine::Node* button) {
    button->runAction(
        engine::Sequence::create({engine::ScaleTo::create(0.3f, 0.1f), engine::Hide::create()}));
}
}  // namespace

// The board may be null, as it is for the help popup, so code shared by the popups must not count
// on it.
bool DreamDashPopup::openOver(LayerDreamDash* board, int layoutSlot, int openTo, const char* sound) {
    board_ = board;
    return openLayout(layoutSlot, openTo, sound);
}

// The delay has to match the opening: a popup that opens to frame 36 passes 36/60 s, so its loop
// takes over as the opening ends at 60 frames a second.
void DreamDashPopup::loopAfterOpening(int from, int to, float delay) {
    callAfterDelay(
        this,
        [this, from, to] {
            if (timeline())
                timeline()->gotoFrameAndPlay(from, to, true);
        },
        delay);
}

// Removal goes by time, not by the end of the frames, so the popup leaves even without a timeline.
// The caller picks seconds to suit its frames.
void DreamDashPopup::closeAfter(int from, int to, float seconds) {
    if (timeline())
        timeline()->gotoFrameAndPlay(from, to, false);
    removeNodeAfter(this, seconds);
}

void DreamDashPopup::showTitle(int pictureSlot, int textSlot, int textId) {
    const bool picture = currentLanguage() == 0;
    engine::Node* panel = child<engine::Node>(named(kPanelSlot));
    showIf(slotChild<engine::Node>(panel, {pictureSlot}), picture);
    auto* text = slotChild<engine::ui::Text>(panel, {textSlot});
    showIf(text, !picture);
    setLabelTextById(text, textId);
}

// The tag given here is what onButton compares later. The result may be null when the layout lacks
// the button.
engine::ui::Widget* DreamDashPopup::claimButton(int tag) {
    engine::Node* panel = child<engine::Node>(named(kPanelSlot));
    auto* button = wire(slotChild<engine::ui::Widget>(panel, {kClaimSlot}), tag, PressFeel::GreyOnly);
    setLabelTextById(slotChild<engine::ui::Text>(button, {kClaimTextSlot}), kClaimTextId);
    return button;
}

// --- Stage reward --------------------------------------------------------------------------------

bool LayerDreamDashStageReward::init(LayerDreamDash* board) {
    // With no stage reward waiting, the test stops before the layout is opened, and init fails.
    const DashPending waiting = DreamDashRules::pending();
    if (!waiting.hasStageReward() || !openOver(board, kStageLayoutSlot, 36, kSoundOpen))
        return false;
    amounts_[0] = State::kStageGoldStars;
    // Only the third item varies with the stage; gold stars and dice keep the kinds set in the
    // header.
    items_[2] = static_cast<GameItem>(waiting.reward.item);
    amounts_[1] = waiting.reward.dice;
    amounts_[2] = waiting.reward.amount;
    for (int k = 0; k < 3; ++k) {
        engine::Node* holder = rewardNode(k);
        if (engine::Node* node =
                holder ? RewardIcons::createRewardNode(items_[k], amounts_[k], 0, true, false, 1) : nullptr) {
            node->setScale(0.85f);
            holder->addChild(node);
        }
    }
    engine::Node* panel = child<engine::Node>(named(kPanelSlot));
    showTitle(kTitlePictureSlot, kTitleTextSlot, 553);
    setLabelTextByIdWrapped(slotChild<engine::ui::Text>(panel, {kBodySlot}), waiting.stage == 1 ? 554 : 555,
                            2);
    claimButton(LayerDreamDash::ClaimStage);
    loopAfterOpening(36, 335, 36.0f / 60);
    // The glow hangs on the board, not on this popup, so it does not go when the popup does:
    // onButton has to remove it.
    if (board) {
        glow_ = engine::LayoutLoader::instance().createNode(named(kGlowLayoutSlot));
        if (glow_) {
            glow_->setPositionX(wideShift());
            board->addChild(glow_.get(), 4);
            playLayoutTimeline(glow_.get(), named(kGlowLayoutSlot), 0, 155, true);
        }
    }
    return true;
}

engine::Node* LayerDreamDashStageReward::rewardNode(int k) const {
    // Reward holders are numbered from 1, so k = 0..2 finds numbers 1..3.
    return child<engine::Node>(named(kPanelSlot) + "/" + numbered(named(kRewardSlot), k + 1));
}

void LayerDreamDashStageReward::onButton(engine::ui::Widget* widget, int tag) {
    // The tag is tested first, so another button cannot trigger the claim. A refused claim leaves
    // the button as it was.
    if (tag != LayerDreamDash::ClaimStage || !DreamDashRules::claimStageReward())
        return;
    widget->setTouchEnabled(false);
    shrinkAway(widget);
    LayerDreamDash* board = board_;
    // Item, amount and start point are copied now, because the flights run on the board and must
    // not reach into a popup that may be closing. They start at 0, 0.3 and 0.6 s; the gold star
    // label follows at 0.8 s.
    for (int k = 0; k < 3; ++k) {
        const GameItem item = items_[k];
        const int amount = amounts_[k];
        const engine::Vec2 from = worldOf(rewardNode(k));
        callAfterDelay(
            board,
            [board, item, amount, from] {
                playEffect(kSoundFlight);
                board->flyPaidReward(item, amount, from);
            },
            0.3f * static_cast<float>(k));
    }
    callAfterDelay(
        board, [board] { board->updateGoldStarLabel(); }, 0.8f);
    // At 1.4 s the last flight has been under way for 0.8 s. The glow gets the same third of a
    // second as the popup, so both leave together.
    callAfterDelay(
        this,
        [this, board] {
            playEffect(kSoundOpen);
            closeAfter(343, 365, 1.0f / 3);
            if (glow_)
                removeNodeAfter(glow_.get(), 1.0f / 3);
            // Given to the board because the popup is removed at this same moment. The stage
            // effects and the new mark thus appear once the popup is out of the way, about 1.73 s
            // after the press.
            callAfterDelay(
                board,
                [board] {
                    playLayoutEffectOnce(board, named(kStageEffectSlot), {640 + wideShift(), 280}, 70,
                                         0.0833f);
                    playLayoutEffectOnce(board, named(kHintEffectSlot), {640 + wideShift(), 310}, 100,
                                         0.8333f);
                    board->showNewStageMark();
                },
                1.0f / 3);
        },
        1.4f);
}

// --- Board complete ------------------------------------------------------------------------------

bool LayerDreamDashBoardComplete::init(LayerDreamDash* board) {
    const DashPending waiting = DreamDashRules::pending();
    if (!waiting.hasPrize() || !openOver(board, kCompleteLayoutSlot, 43, kSoundFanfare))
        return false;
    // The waiting board number indexes the table directly, so it must be a valid entry whenever a
    // prize waits.
    total_ = State::moneyTotalData[static_cast<std::size_t>(waiting.board)];
    prize_ = waiting.prize;
    engine::Node* panel = child<engine::Node>(named(kPanelSlot));
    prizeLabel_ = slotChild<engine::ui::Text>(panel, {kNumberHolderSlot, kNumberSlot});
    setLabelText(prizeLabel_, "0");
    goldStarLabel_ = slotChild<engine::ui::Text>(panel, {kGoldStarLabelSlot});
    // The gold star part is what the prize holds beyond the board's total: a prize of 1200 on a
    // total of 1000 gives 200. It is never shown below 0.
    setLabelText(goldStarLabel_, RewardIcons::amountText(GameItem::CoinsShown, std::max(0, prize_ - total_)));
    showIf(goldStarLabel_, false);
    showTitle(kTitlePictureSlot, kTitleTextSlot, 312);
    setLabelTextByIdWrapped(slotChild<engine::ui::Text>(panel, {kBodySlot}), 557, 2);
    collect_ = claimButton(LayerDreamDash::CollectPrize);
    // Collecting stays closed until the count and the steps after it have run; onCountDone opens
    // it.
    if (collect_) {
        collect_->setVisible(false);
        collect_->setEnabled(false);
    }
    // Counts only to the board's total; the gold star part joins later, in onCountDone.
    countUpLabel(this, prizeLabel_, 0, total_, [this] { onCountDone(); });
    return true;
}

// Runs when the count reaches the total. All delays below start from that moment: the gold star
// part shows at 0.7 s, particles burst at 1 s, the label changes to the full prize at 1.2 s and
// collect appears at 1.7 s.
void LayerDreamDashBoardComplete::onCountDone() {
    if (prizeLabel_)
        prizeLabel_->runAction(engine::Sequence::create(
            {engine::DelayTime::create(0.4f), engine::MoveTo::create(0.2f, {-85, -30})}));
    if (timeline())
        timeline()->gotoFrameAndPlay(43, 168, false);
    playEffect("everyonebl_bes_application");
    callAfterDelay(
        this, [this] { showIf(goldStarLabel_, true); }, 0.7f);
    callAfterDelay(
        this,
        [this] {
            playEffect("everyonebl_vee_slow");
            // Five bursts in a slightly rising row: x runs 547, 594, 641, 688, 735 and y climbs
            // from 312 to 323, before the wide-screen shift.
            for (int k = 0; k < 5; ++k)
                addParticle(
                    this, "frustrated/everyonebl_ora_app.plist",
                    {547 + 47.0f * static_cast<float>(k) + wideShift(), 312 + 2.75f * static_cast<float>(k)},
                    {0.5f, 0.5f}, 1);
            for (const char* file :
                 {"frustrated/everyonebl_imm_newspaper.plist", "frustrated/everyonebl_fir_canadian.plist",
                  "frustrated/everyonebl_pre_url.plist", "frustrated/everyonebl_mis_salesgirl.plist"})
                addParticle(this, file, {640 + wideShift(), 360}, {0.5f, 0.5f}, 1);
        },
        1);
    callAfterDelay(
        this,
        [this] {
            setLabelText(prizeLabel_, std::to_string(prize_));
            showIf(goldStarLabel_, false);
        },
        1.2f);
    callAfterDelay(
        this,
        [this] {
            countDone_ = true;
            if (collect_) {
                collect_->setVisible(true);
                collect_->setEnabled(true);
            }
        },
        1.7f);
}

void LayerDreamDashBoardComplete::onButton(engine::ui::Widget* widget, int tag) {
    if (tag != LayerDreamDash::CollectPrize)
        return;
    // The rules decide what is paid. On 0 nothing is animated and the button stays usable.
    const int paid = DreamDashRules::collectBoardPrize();
    if (paid == 0)
        return;
    widget->setTouchEnabled(false);
    widget->setEnabled(false);
    playEffect(kSoundDigital);
    LayerDreamDash* board = board_;
    if (board)
        board->flyPaidReward(GameItem::Coins, paid, worldOf(prizeLabel_));
    shrinkAway(widget);
    // The wait leaves the coins time to fly before the screen changes.
    callAfterDelay(
        this,
        [this, board] {
            playEffect(kSoundOpen);
            if (timeline())
                timeline()->gotoFrameAndPlay(262, 284, false);
            // The level map is requested before the board goes. Frames 262 to 284 are 22 frames,
            // or 0.3667 s at 60 a second, which is when the board is removed, and this popup with
            // it.
            LayerRegistry::requestOpen(ELayers::DreamDashLevels);
            if (board)
                removeNodeAfter(board, 0.3667f);
            else
                removeNodeAfter(this, 0.3667f);
        },
        2.5f);
}

// --- Lucky box -----------------------------------------------------------------------------------

bool LayerDreamDashLuckyBox::init(LayerDreamDash* board, GameItem item, int amount) {
    if (!openOver(board, kLuckyBoxLayoutSlot, 290, kSoundOpen))
        return false;
    engine::Node* panel = child<engine::Node>(named(kPanelSlot));
    engine::Node* holder = slotChild<engine::Node>(panel, {kNumberHolderSlot});
    engine::Node* prize = holder ? RewardIcons::createRewardNode(item, amount, 0, true, false, 1) : nullptr;
    if (prize) {
        // Built now but kept hidden until the box has opened.
        prize->setVisible(false);
        holder->addChild(prize);
    }
    // The sums chain the steps: the bang at 1.583 s, the prize at about 2.95 s, its flight at
    // about 4.28 s and the popup's removal 1.5 s after that.
    callAfterDelay(
        this, [] { playEffect("everyonebl_dif_bang"); }, 1.583f);
    callAfterDelay(
        this, [prize] { showIf(prize, true); }, 1.583f + 0.45f + 0.9167f);
    callAfterDelay(
        this,
        [this, board, prize, item, amount] {
            // Hiding leaves the position unchanged, so worldOf still finds where the flight
            // starts.
            showIf(prize, false);
            if (board)
                board->flyPaidReward(item, amount, worldOf(prize));
            removeNodeAfter(this, 1.5f);
        },
        1.583f + 0.45f + 0.9167f + 1.333f);
    return true;
}

// --- Dice gift -----------------------------------------------------------------------------------

bool LayerDreamDashDiceGift::init(LayerDreamDash* board) {
    if (!openOver(board, kDiceGiftLayoutSlot, 36, kSoundOpen))
        return false;
    engine::Node* panel = child<engine::Node>(named(kPanelSlot));
    setLabelTextById(slotChild<engine::ui::Text>(panel, {kTitleTextSlot}), 553);
    // The flag only picks the texts here; it is read again at the press, which settles the number
    // of dice.
    const bool five = State::bFirstBuy;
    setLabelTextByIdWrapped(slotChild<engine::ui::Text>(panel, {kBodySlot}), five ? 567 : 557, 2);
    setLabelText(slotChild<engine::ui::Text>(panel, {kNumberHolderSlot, kNumberSlot}), five ? "x5" : "x1");
    claimButton(LayerDreamDash::ClaimDiceGift);
    loopAfterOpening(36, 335, 36.0f / 60);
    return true;
}

void LayerDreamDashDiceGift::onButton(engine::ui::Widget* widget, int tag) {
    if (tag != LayerDreamDash::ClaimDiceGift)
        return;
    // No rule call refuses a second claim here, unlike in the stage reward and the board prize, so
    // disabling the button is what stops a repeated press from paying twice.
    widget->setTouchEnabled(false);
    widget->setEnabled(false);
    playEffect(kSoundDigital);
    // The gift is paid on the press; the counter follows through "add_dice_num".
    const int dice = State::bFirstBuy ? 5 : 1;
    // Cleared after the count is read: the other way round, a gift of 5 would pay 1.
    State::bFirstBuy = false;
    State::addDice(dice);
    playEffect(kSoundOpen);
    closeAfter(335, 357, 0.5f);
}

// --- Help ----------------------------------------------------------------------------------------

bool LayerDreamDashHelp::init() {
    if (!openOver(nullptr, kHelpLayoutSlot, 108, kSoundOpen))
        return false;
    setBackdropOpacity(200);
    engine::Node* group = child<engine::Node>(named(3));
    // The only button wired here, so onButton closes without looking at the tag.
    wire(slotChild<engine::ui::Widget>(group, {12}), 1, PressFeel::GreyOnly);
    const bool picture = currentLanguage() == 0;
    showIf(slotChild<engine::Node>(group, {75}), picture);
    auto* title = slotChild<engine::ui::Text>(group, {30});
    showIf(title, !picture);
    setLabelTextById(title, 328);
    setLabelTextByIdWrapped(slotChild<engine::ui::Text>(group, {71}), 558, 3);
    setLabelTextByIdWrapped(slotChild<engine::ui::Text>(group, {72}), 559, 3);
    setLabelTextByIdWrapped(slotChild<engine::ui::Text>(group, {73}), 560, 3);
    return true;
}

void LayerDreamDashHelp::onButton(engine::ui::Widget* widget, int) {
    widget->setTouchEnabled(false);
    widget->setEnabled(false);
    playEffect(kSoundButton);
    playEffect(kSoundOpen);
    closeAfter(120, 140, 1.0f / 3);
}
