/*
 * Records a won level, pays its coins and leads on to the next one. The work is split in two: init
 * builds the dialog and records the win, while refreshDisplay, which needs the stars counted
 * there, pays the coins, adds the panels of the running events and starts the animation. The
 * animation only shows what has already been paid, so cutting it short loses nothing. Either
 * button ends in continueToNextLevel, which stores the next level and changes scene. The gap
 * between wins, the win count and the interstitial counter are kept per process and cleared by a
 * registered reset.
 */
#include "flow/LayerLevelWin.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/ActivityRegistry.h"
#include "app/GameClock.h"
#include "app/HomeFeatureRegistry.h"
#include "app/JavaCalls.h"
#include "app/LabelText.h"
#include "app/LayoutGeometry.h"
#include "app/LevelAnalytics.h"
#include "app/NameTable.h"
#include "app/ProcessState.h"
#include "app/UiUtilities.h"
#include "engine/Actions.h"
#include "engine/LayoutLoader.h"
#include "engine/NotificationCenter.h"
#include "engine/ParticleSystem.h"
#include "engine/Skeleton.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "flow/LevelOutcome.h"
#include "flow/SceneHome.h"
#include "flow/SceneLevel.h"
#include "play/CoinCounter.h"
#include "play/CoinWallet.h"
#include "play/EventTickets.h"
#include "play/GameConfigStore.h"
#include "play/InventoryManager.h"
#include "play/ItemLevelChest.h"
#include "play/ItemLevelScore.h"
#include "play/ItemStarChest.h"
#include "play/ItemVillaStar.h"
#include "play/LayerGameTable.h"
#include "play/LevelDataManager.h"
#include "play/NodePokerCard.h"
#include "play/Saturating.h"
#include "store/LayerMagicalContract.h"
#include "store/LayerMonthlyVip.h"

// Holds the time of the win before the one being recorded, not of the latest: recordWin copies the
// stored time here before overwriting it.
int LayerLevelWin::lastWinTime = 0;
int LayerLevelWin::winsRecorded = 0;

namespace {
constexpr int kLayoutSlot = 2178;
constexpr int kPanelLayoutSlot = 2182;
constexpr int kOpenTo = 150;
constexpr int kGlowSlot = 1373;
constexpr int kGroupSlot = 3;
constexpr int kPanelSlot = 4;
constexpr int kCloseSlot = 12;
constexpr int kContinueSlot = 2187;
constexpr int kTextsSlot = 526;
constexpr int kLevelCaptionSlot = 2189;
constexpr int kStreakCaptionSlot = 2190;
constexpr int kTotalCaptionSlot = 2191;
constexpr int kTotalSlot = 2192;
constexpr int kStreakBoxSlot = 96;
constexpr int kLevelBoxSlot = 2194;
constexpr int kBonusSlot = 2196;
constexpr int kStarSlot = 2197;
constexpr int kStarImageSlot = 727;
constexpr int kDoubleCoinsSlot = 2199;
constexpr int kShareBurstSlot = 2220;

constexpr int kCloseTag = 0;
constexpr int kContinueTag = 1;
constexpr int kLevelCaptionId = 79;
constexpr int kStreakCaptionId = 80;
constexpr int kTotalCaptionId = 81;
constexpr int kContinueId = 82;

// Wins below this level do not add to the win streak.
constexpr int kStreakFromLevel = 16;
constexpr int kCarriedShiftAfterWin = -100;
// Up to this level a win leads straight into the next level; beyond it, the change goes through
// "go_to_level".
constexpr int kLastChainedLevel = 4;
constexpr int kAlwaysInterstitialAfter = 49;

constexpr float kPanelDelay = 2.0833f;
constexpr int kPanelTo = 35;
constexpr float kStarDelay = 0.5f;
constexpr float kStarDrop = 250;
constexpr float kStarIn = 0.4f;
constexpr float kPanelY = 159;
constexpr int kEffectZ = 11;
constexpr int kShareZ = 10;

// The events' panels stand in a column beside the dialog, which moves left to make room: stacked
// over it they would cover its stars from the first row and its coins from the fourth. The rows keep
// their heights, 110 apart from 655 down, so six fit the screen; more share the column's height, made
// smaller. The column's centre is 80 further right on the wide screen, as the dialog is.
constexpr float kColumnX = 980;
constexpr float kDialogShift = -280;
constexpr float kTopRowY = 655;
constexpr float kRowPitch = 110;
constexpr float kRowHalfHeight = 50;
constexpr int kRowsShown = 6;
// The flying star lands on a panel's badge, left of its centre.
constexpr float kBadgeOffsetX = -187;

// The running events' panels, in the order the dialog stacks them; no activity: the merge season.
struct WinShare {
    std::optional<EActivitiesType> type;
    // Names the panel as a child of the dialog, so showRewards can remove an earlier one before
    // adding it.
    int nameSlot;
};
constexpr WinShare kWinShares[] = {
    {EActivitiesType::ShellGame, 2201},       {EActivitiesType::JackpotDrop, 2202},
    {EActivitiesType::MonopolyBoard, 2203},   {std::nullopt, 2204},
    {EActivitiesType::MagicPair, 2205},       {EActivitiesType::MonkeyRun, 2206},
    {EActivitiesType::DreamDash, 2207},       {EActivitiesType::WishWheel, 2208},
    {EActivitiesType::TreasureExpress, 2209}, {EActivitiesType::JigsawBoard, 2210},
    {EActivitiesType::AsiaJourney, 2211},     {EActivitiesType::SuperRoulette, 2212},
    {EActivitiesType::SnowmanRider, 2213},    {EActivitiesType::PandaHome, 2214},
    {EActivitiesType::EggSmash, 2215},        {EActivitiesType::PandaMaze, 2216},
    {EActivitiesType::JollySanta, 2217},      {EActivitiesType::DecorateHome, 2218},
    {EActivitiesType::PandaBingo, 2219},
};

// Continuing shows an interstitial on every other win below level 50; counted per process.
int continues = 0;
// Puts the process-wide counters back to their starting values. With continues at 0 again, the
// next continue counts as an even one and shows an interstitial.
[[maybe_unused]] const bool registered = ProcessState::registerReset([] {
    LayerLevelWin::lastWinTime = 0;
    LayerLevelWin::winsRecorded = 0;
    continues = 0;
});

std::string slotPath(int parent, int child) {
    return nameFromTable(parent) + "/" + nameFromTable(child);
}

float wide(float narrow, float wideValue) {
    return isWideLayout() ? wideValue : narrow;
}

// Six rows or fewer keep full size; eight are scaled by 6 / 8 = 0.75. No panels at all also gives
// 1, so there is no division by zero.
float rowScaleFor(int rows) {
    return rows > kRowsShown ? static_cast<float>(kRowsShown) / static_cast<float>(rows) : 1.0f;
}

// A row's centre: the top row's top edge stays where it is when the rows are made smaller.
engine::Vec2 shareRowPosition(int row, float scale) {
    // The top edge is 655 + 50 = 705. At scale 1, row 0 lies at 705 - 50 = 655 and row 5 at 105.
    // At 0.75, row 0 lies at 667.5 and row 7 at 705 - 0.75 * 820 = 90.
    const float top = kTopRowY + kRowHalfHeight;
    return {wide(kColumnX, kColumnX + 80),
            top - scale * (kRowHalfHeight + kRowPitch * static_cast<float>(row))};
}

// The event grants its share as its panel is made; null while it does not run.
engine::Node* createSharePanel(const WinShare& share) {
    if (!share.type)
        return eventSecondsLeft(EventTicket::Merge) > 0 ? HomeFeatureRegistry::createMergeWinPanel()
                                                        : nullptr;
    return ActivityRegistry::isRunning(*share.type) ? ActivityRegistry::createWinPanel(*share.type) : nullptr;
}
}  // namespace

LayerLevelWin::LayerLevelWin() = default;
LayerLevelWin::~LayerLevelWin() = default;

// Loads two layouts: the outer one through openDialog and the panel with the texts, stars and
// buttons as a second node under its root. If the second does not load, dialog_ and winPanel_ stay
// null and the win is still recorded, which is why later steps test them.
bool LayerLevelWin::init(LayerGameTable* table) {
    if (!engine::Layer::init())
        return false;
    table_ = table;
    level_ = LevelDataManager::level();
    if (!openDialog(nameFromTable(kLayoutSlot), kOpenTo, Panel::Separate))
        return false;
    glow_ = engine::findChild<engine::Node>(root(), nameFromTable(kGlowSlot));
    if (glow_) {
        glow_->setVisible(true);
        // The glow's own x is kept because moveDialog places it relative to this value.
        glowX_ = glow_->getPositionX();
    }
    auto& loader = engine::LayoutLoader::instance();
    if (engine::Node* second = loader.createNode(nameFromTable(kPanelLayoutSlot))) {
        root()->addChild(second);
        dialog_ = second;
        panelTimeline_ = loader.createTimeline(nameFromTable(kPanelLayoutSlot));
        if (panelTimeline_) {
            second->runAction(panelTimeline_.get());
            // Held on its first frame until startAnimation plays it.
            panelTimeline_->gotoFrameAndPause(0);
        }
        winPanel_ = engine::findChild<engine::Node>(second, slotPath(kGroupSlot, kPanelSlot));
    }
    wireButton(winPanel_, nameFromTable(kCloseSlot), kCloseTag);
    continue_ = wireButton(winPanel_, nameFromTable(kContinueSlot), kContinueTag);
    showTexts();
    // Comes after winPanel_ is found, since a win with three stars adds its light there.
    recordWin();
    return true;
}

// Sets the fixed captions and keeps the nodes that refreshDisplay fills with numbers. The stars
// are hidden here and appear one by one in starStep.
void LayerLevelWin::showTexts() {
    engine::Node* texts = engine::findChild<engine::Node>(winPanel_, nameFromTable(kTextsSlot));
    setTextAt(texts, nameFromTable(kLevelCaptionSlot), kLevelCaptionId);
    setTextAt(texts, nameFromTable(kStreakCaptionSlot), kStreakCaptionId);
    setTextAt(texts, nameFromTable(kTotalCaptionSlot), kTotalCaptionId);
    setTextAt(continue_, "Text", kContinueId);
    totalText_ = engine::findChild<engine::ui::Text>(winPanel_, nameFromTable(kTotalSlot));
    streakText_ = engine::findChild<engine::ui::Text>(winPanel_, nameFromTable(kStreakBoxSlot) + "/Text");
    levelText_ = engine::findChild<engine::ui::Text>(winPanel_, nameFromTable(kLevelBoxSlot) + "/Text");
    bonusBadge_ = engine::findChild<engine::Node>(winPanel_, slotPath(kLevelBoxSlot, kBonusSlot));
    for (size_t i = 0; i < starImages_.size(); ++i) {
        const std::string star =
            nameFromTable(kStarSlot) + std::to_string(i + 1) + "/" + nameFromTable(kStarImageSlot);
        starImages_[i] = engine::findChild<engine::Sprite>(winPanel_, star);
        if (starImages_[i])
            starImages_[i]->setVisible(false);
    }
}

// The win is recorded with the dialog: stars, chest, difficulty counters and the time of the win.
void LayerLevelWin::recordWin() {
    // The stars must be updated before they are read; the rest of the dialog works from the copy
    // in stars_.
    ItemLevelScore::updateStars();
    stars_ = ItemLevelScore::stars();
    ++winsRecorded;
    if (stars_ == 3 && winPanel_) {
        auto* light = engine::SkeletonAnimation::create("wor_corner/wor_which/star_win_light.skel",
                                                        "wor_corner/wor_which/star_win_light.atlas");
        light->setPosition({92, 364});
        light->setAnimation(0, "animation", true);
        winPanel_->addChild(light, 0, "light");
    }
    ItemLevelChest::addLevels(1);
    // The stars are the chest's from now on; the home scene only flies them in.
    ItemStarChest::addStars(stars_);
    LayerMonthlyVip::addFinishedLevel();
    ActivityRegistry::onLevelWon(EActivitiesType::Tournament, stars_);
    // The order matters: the old time is read before the new one is stored, otherwise
    // secondsSinceLastWin would measure from this win and lose the gap.
    lastWinTime = GameConfigStore::get(EGameConfig::LastWinTime);
    GameConfigStore::set(EGameConfig::LastWinTime, nowSeconds());
    GameConfigStore::set(EGameConfig::CarriedShift, kCarriedShiftAfterWin);
    GameConfigStore::set(EGameConfig::LossCount, 0);
    if (level_ >= kStreakFromLevel)
        GameConfigStore::change(EGameConfig::WinStreak, 1);
}

// The base grows by 10 for each full 95 levels: 100 up to level 94, 110 from level 95, 120 at
// level 200. A perk is a percentage on top, so level 200 with a perk of 25 pays 120 * 1.25 = 150.
// Fractions are dropped, and the result is widened to 64 bits and clamped so a huge perk cannot
// overflow.
int LayerLevelWin::levelCoins(int level, int perk) {
    const int coins = level / 95 * 10 + 100;
    if (perk <= 0)
        return coins;
    return clampToInt(static_cast<std::int64_t>(coins * (static_cast<double>(perk) / 100 + 1)));
}

void LayerLevelWin::refreshDisplay() {
    // Guards the payment: a second call would add the coins, report the win and make the event
    // panels again.
    if (shown_)
        return;
    shown_ = true;
    const int perk = InventoryManager::itemCount(GameItem::PerkWinCoins);
    if (bonusBadge_)
        bonusBadge_->setVisible(perk > 0);
    levelCoins_ = levelCoins(level_, perk);
    // LevelPlays is read into the stats before it is set back to 0 below, so the log gets the
    // number of plays this win took.
    const LevelPlayStats stats{ItemLevelScore::leftCardsCount, stars_, ItemLevelScore::score,
                               GameConfigStore::get(EGameConfig::LevelPlays),
                               nowSeconds() - LayerGameTable::startTime};
    logLevelWon(level_, stats);
    GameConfigStore::set(EGameConfig::LevelPlays, 0);
    logABGroupWin(level_);
    const int streakCoins = LayerGameTable::streakCoinsCount;
    // The total is what the dialog shows; the streak coins in it are not added to the wallet on
    // their own in this method. With 60 streak coins and 120 level coins the total reads 180, 120
    // are added here, and the bonus, when active, adds 180 more.
    total_ = saturatingAdd(streakCoins, levelCoins_);
    setLabelText(streakText_, std::to_string(streakCoins));
    setLabelText(levelText_, std::to_string(levelCoins_));
    setLabelText(totalText_, std::to_string(total_));
    ItemVillaStar::setTopStarCount(saturatingAdd(stars_, ItemVillaStar::topStarCount()));
    CoinWallet::addCoins(levelCoins_);
    // The double-coins bonus pays the whole total again, with the win; the star step shows it.
    doubled_ = stars_ > 0 && InventoryManager::unlimitedSecondsLeft(GameItem::CoinBonus) > 0;
    // Tied to having a star because the first star's step is what shows the doubling; without
    // stars it would be paid unseen.
    if (doubled_)
        CoinWallet::addCoins(total_);
    playEffect("everyonebl_the_connect");
    // Must run before startAnimation plays out, as it moves the dialog, and showDoubleCoins later
    // reads the dialog's position.
    showRewards(stars_);
    LevelOutcome::reportWon(level_, stars_);
    startAnimation(stars_);
}

// Builds one sequence for the whole dialog. The panel starts at about 2.08 seconds and the stars
// follow half a second apart, at about 2.58, 3.08 and 3.58; with no stars, only the panel plays.
void LayerLevelWin::startAnimation(int stars) {
    std::vector<engine::FiniteTimeAction*> steps = {
        engine::DelayTime::create(kPanelDelay), engine::CallFunc::create([this] {
            if (panelTimeline_)
                panelTimeline_->gotoFrameAndPlay(0, kPanelTo, false);
        })};
    for (int i = 0; i < stars; ++i) {
        steps.push_back(engine::DelayTime::create(kStarDelay));
        steps.push_back(engine::CallFunc::create([this, i] { starStep(i); }));
    }
    runAction(engine::Sequence::create(steps));
}

// Drops one star into its place. It is first put 250 above its spot, five times as large, turned
// by 90 degrees and faint; the actions then undo all of that together in 0.4 seconds. The
// double-coins effect goes with the first star, so it shows once.
void LayerLevelWin::starStep(int index) {
    if (index == 0 && doubled_)
        showDoubleCoins();
    engine::Sprite* star = starImages_[static_cast<size_t>(index)];
    if (!star)
        return;
    const engine::Vec2 spot = star->getPosition();
    star->setPosition(spot + engine::Vec2(0, kStarDrop));
    star->setVisible(true);
    star->setScale(5);
    star->setOpacity(60);
    star->setRotation(90);
    star->runAction(engine::Sequence::create(
        {engine::EaseSineIn::create(engine::Spawn::create(
             {engine::ScaleTo::create(kStarIn, 1), engine::RotateTo::create(kStarIn, 0),
              engine::MoveBy::create(kStarIn, {0, -kStarDrop}), engine::FadeTo::create(kStarIn, 255)})),
         engine::CallFunc::create([this, star] {
             playEffect("everyonebl_gra_thankful");
             if (auto* shine =
                     addParticle(star, "frustrated/everyonebl_ope_shine.plist", {63, 62}, {0.5f, 0.5f}, 1))
                 shine->setDuration(0.5f);
             if (auto* sparks =
                     addParticle(star, "frustrated/everyonebl_wai_instead.plist", {63, 62}, {0.5f, 0.5f}, 1))
                 sparks->setDuration(3.0f);
             if (!winPanel_)
                 return;
             // Each landing shakes the panel. Stopping the last shake and restoring position and
             // scale first keeps an unfinished one from leaving the panel displaced, since the
             // moves below are relative.
             winPanel_->stopAllActions();
             winPanel_->setPosition({0, kPanelY});
             winPanel_->setScale(1);
             // The jump has no displacement and the two moves cancel out, so the panel ends where
             // it began.
             winPanel_->runAction(
                 engine::Spawn::create({engine::JumpBy::create(0.2f, {0, 0}, 20, 1),
                                        engine::Sequence::create({engine::MoveBy::create(0.1f, {-10, 0}),
                                                                  engine::MoveBy::create(0.1f, {10, 0})}),
                                        engine::Sequence::create({engine::ScaleTo::create(0.1f, 0.98f, 1.02f),
                                                                  engine::ScaleTo::create(0.1f, 1)})}));
         })}));
}

// Shows a bonus that refreshDisplay has already paid. The label grows, changes to twice the total
// at its largest and shrinks again; then the coins fly to the counter, with total_ as the amount
// because that is what the bonus added.
void LayerLevelWin::showDoubleCoins() {
    // Follows the dialog when the event panels push it aside: on the narrow layout the centre
    // moves from 640 to 640 - 280 = 360.
    const engine::Vec2 centre(wide(640, 720) + (dialog_ ? dialog_->getPositionX() : 0), 360);
    playLayoutEffectOnce(this, nameFromTable(kDoubleCoinsSlot), centre, 110, 0);
    if (!totalText_)
        return;
    const int doubledTotal = saturatingAdd(total_, total_);
    totalText_->runAction(engine::Sequence::create(
        {engine::ScaleTo::create(0.3f, 1.1f), engine::CallFunc::create([this, doubledTotal] {
             setLabelText(totalText_, std::to_string(doubledTotal));
         }),
         engine::ScaleTo::create(0.3f, 1), engine::CallFunc::create([this, centre] {
             const engine::Vec2 to = convertToNodeSpace(CoinCounter::endPos());
             CoinCounter::showPaidCoinsEffect(this, centre, to, total_);
         })}));
}

// Makes the running events' panels first and places them afterwards, since the row scale depends
// on how many there are. Making a panel also grants its share, so this must run once per win; the
// guard in refreshDisplay sees to that.
void LayerLevelWin::showRewards(int stars) {
    std::vector<std::pair<engine::Node*, std::string>> panels;
    for (const WinShare& share : kWinShares) {
        // A panel the event does not make is no share.
        if (engine::Node* panel = createSharePanel(share)) {
            const std::string name = nameFromTable(share.nameSlot);
            removeChildByName(name);
            addChild(panel, kShareZ, name);
            panels.emplace_back(panel, name);
        }
    }
    // Without panels the dialog stays in the middle; a single one is enough to move it aside.
    moveDialog(panels.empty() ? 0 : kDialogShift);
    // Set before the loop because flyStar reads it to find the badge it aims at.
    rowScale_ = rowScaleFor(static_cast<int>(panels.size()));
    for (size_t row = 0; row < panels.size(); ++row) {
        engine::Node* panel = panels[row].first;
        panel->setScale(rowScale_);
        panel->setPosition(shareRowPosition(static_cast<int>(row), rowScale_));
        flyStar(static_cast<int>(row));
    }
    if (ActivityRegistry::isRunning(EActivitiesType::MagicalContract))
        LayerMagicalContract::setStarCount(saturatingAdd(LayerMagicalContract::starCount(), stars));
    ActivityRegistry::onLevelWon(EActivitiesType::CarRace, stars);
}

// The glow stays behind the dialog's stars.
void LayerLevelWin::moveDialog(float shift) {
    // Sets positions outright instead of adding to them, so calling this again with the same shift
    // changes nothing.
    if (dialog_)
        dialog_->setPositionX(shift);
    if (glow_)
        glow_->setPositionX(glowX_ + shift);
}

void LayerLevelWin::flyStar(int row) {
    // The badge offset shrinks with the row. At full size on the narrow layout, row 0 gives x 980
    // - 187 = 793 and y 655, and the star sets out from 250 left of and below that point.
    const engine::Vec2 target = shareRowPosition(row, rowScale_) + engine::Vec2(kBadgeOffsetX * rowScale_, 0);
    callAfterDelay(
        this,
        [this, target] {
            auto* particle = engine::ParticleSystem::create("frustrated/everyonebl_med_education.plist");
            particle->setPosition(target - engine::Vec2(250, 250));
            addChild(particle, kEffectZ);
            // The star needs 0.7 seconds to reach the badge, the burst plays where it lands, and
            // then the particle removes itself. Rows start 0.2 seconds apart: row 0 after about
            // 0.78 seconds, row 2 after about 1.18.
            particle->runAction(engine::Sequence::create(
                {engine::MoveTo::create(0.7f, target), engine::CallFunc::create([this, target] {
                     playLayoutEffectOnce(this, nameFromTable(kShareBurstSlot), target, 45, 0);
                 }),
                 engine::RemoveSelf::create()}));
        },
        static_cast<float>(row) * 0.2f + 0.7833f);
}

void LayerLevelWin::onButtonTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
    if (!releasedButton(sender, type))
        return;
    // Closing the dialog of a won level goes on as continuing does: the win is already recorded.
    continueToNextLevel();
}

// Counts from the level kept at init, not from the stored one, so the number written is the same
// however often this runs. The new level and fromType are both set before the scene change, as
// what comes next reads them.
void LayerLevelWin::continueToNextLevel() {
    leave();
    playEffect(kSoundButton);
    const int next = level_ + 1;
    LevelDataManager::setLevel(next);
    // From next level 50 on an interstitial is asked for on each continue; before that, on even
    // values of the counter, so the first, third and fifth continue of a process ask for one.
    if (next > kAlwaysInterstitialAfter || continues % 2 == 0)
        sendMessageToJava(kMessageInterstitial);
    ++continues;
    SceneHome::fromType = EnterLevelFromType::LevelWon;
    if (continue_)
        continue_->setEnabled(false);
    // After level 3 the next level, 4, starts directly; after level 4 the message is posted
    // instead.
    if (next > kLastChainedLevel)
        engine::NotificationCenter::instance().postNotification("go_to_level");
    else
        SceneLevel::replaceRunning();
}

// Returns 0 when no earlier win is known, which callers cannot tell apart from a win in this very
// second. After recordWin it measures from the win before the one just recorded.
int LayerLevelWin::secondsSinceLastWin() {
    return lastWinTime <= 0 ? 0 : nowSeconds() - lastWinTime;
}

// Reads the stored count, which recordWin raises by one for each win from level 16 on.
int LayerLevelWin::winStreak() {
    return GameConfigStore::get(EGameConfig::WinStreak);
}

void LayerLevelWin::resetWinStreak() {
    GameConfigStore::set(EGameConfig::WinStreak, 0);
}
