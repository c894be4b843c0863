// The table's life: creation, attempts, the per-frame update, the random pool, the hint and the
// dealt-rank wrappers.
#include "play/LayerGameTable.h"

#include <algorithm>

#include "app/GameClock.h"
#include "app/JavaCalls.h"
#include "app/LevelAnalytics.h"
#include "app/NameTable.h"
#include "app/ProcessState.h"
#include "engine/Actions.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/NotificationCenter.h"
#include "engine/Random.h"
#include "engine/Skeleton.h"
#include "play/CardKinds.h"
#include "play/DealRank.h"
#include "play/GameConfigStore.h"
#include "play/LevelDataManager.h"
#include "play/SpecialCardRules.h"
#include "play/TableHud.h"

// These are shared by the whole process, not held per table. resetLevel() gives the first three
// the same values at the start of each attempt and sets startTime to the current time.
bool LayerGameTable::isForbid = true;
bool LayerGameTable::hasPlayed = false;
int LayerGameTable::streakCoinsCount = 0;
int LayerGameTable::startTime = 0;

namespace {
constexpr int kSlotHint = 2231;
constexpr float kHintAfter = 5;
constexpr size_t kPoolSize = 100;
constexpr int kLastHintLevel = 4;

// The table whose init() last got past loading its level; not an owning pointer.
LayerGameTable* instance = nullptr;

// Exists for the call in its initialiser, which registers the reset of the statics; the value
// itself is not read.
[[maybe_unused]] const bool registered = ProcessState::registerReset([] {
    LayerGameTable::isForbid = true;
    LayerGameTable::hasPlayed = false;
    LayerGameTable::streakCoinsCount = 0;
    LayerGameTable::startTime = 0;
});

// Lists the ranks of uncovered suit cards with a number of 0 or more, and whether a bomb count is
// still running on each. Duplicates stay: two uncovered cards of one rank give two entries.
std::vector<UncoveredRank> uncoveredRanks(const LayerGameTable::Cards& cards) {
    std::vector<UncoveredRank> ranks;
    for (const auto& card : cards) {
        const CardData& c = card->record();
        if (card->isUncovered() && isSuit(c.type) && c.number >= 0)
            ranks.push_back({c.number, c.bombCount > 0});
    }
    return ranks;
}
}  // namespace

LayerGameTable::~LayerGameTable() {
    engine::NotificationCenter::instance().removeAllObservers(this);
    // A newer table may have taken over the pointer before this one is destroyed; it must then
    // stay.
    if (instance == this)
        instance = nullptr;
}

LayerGameTable* LayerGameTable::getInstance() {
    return instance;
}

bool LayerGameTable::init() {
    if (!Layer::init())
        return false;
    levelNumber_ = LevelDataManager::level();
    // The level must be loaded before resetLevel() deals from it. On failure the table leaves
    // before it becomes the current instance.
    if (!LevelDataManager::loadLevel(levelNumber_))
        return false;
    instance = this;
    const auto& director = engine::Director::instance();
    const engine::Size visible = director.getVisibleSize();
    setPosition(director.getVisibleOrigin() + engine::Vec2(visible.width / 2, visible.height / 2));
    tableCards_.clear();
    stockPile_.clear();
    openPile_.clear();
    resetLevel();
    attemptBookkeeping();
    scheduleUpdate();
    engine::NotificationCenter::instance().addObserver(this, "restart_game",
                                                       [this](engine::Ref*) { onRestartGame(); });
    if (interstitialLevelReached())
        sendMessageToJava(kMessageLevelPlay);
    return true;
}

void LayerGameTable::setHud(TableHud* hud) {
    hud_ = hud;
    if (!hud_)
        return;
    // Keys are shown while a further desk follows. With three desks that holds for indexes 0 and 1
    // but not for 2.
    hud_->showDeskKeys(deskIndex_ < LevelDataManager::deskCount() - 1);
    hud_->setDeskKeyCount(keyCount_);
}

// The step runs as an action of this node, so the stopAllActions() in resetLevel() also cancels
// steps that are still waiting.
void LayerGameTable::after(float seconds, std::function<void()> step) {
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(seconds), engine::CallFunc::create(std::move(step))}));
}

// Used for the first attempt and for restarts. Pending steps are stopped before cards are removed,
// so none can act on the new desk; old cards go before the deal, and event markers are placed once
// the new cards lie. Input is locked at the start and not released here.
void LayerGameTable::resetLevel() {
    isForbid = true;
    levelOver_ = false;
    effectLocks_ = 0;
    hideHint();
    streakCoinsCount = 0;
    hasPlayed = false;
    startTime = nowSeconds();
    playCounter_ = 0;
    streak_ = 0;
    lightBoosterLevel_ = 0;
    deskIndex_ = 0;
    ++attempt_;
    // Steps still pending from the earlier attempt belong to it.
    stopAllActions();
    removeNodes(stockPile_);
    removeNodes(openPile_);
    removeStrayCards();
    dealTable();
    SpecialCardRules::current().placeEventMarkers(*this);
    addStockCards(LevelDataManager::data().bottomNum, 0.5f);
}

void LayerGameTable::attemptBookkeeping() {
    // Counted before it is read back, so the logged number includes this attempt.
    GameConfigStore::change(EGameConfig::LevelPlays, 1);
    playsOfLevel_ = GameConfigStore::get(EGameConfig::LevelPlays);
    logLevelEntered(levelNumber_, playsOfLevel_);
    // updateDifficulty() takes the percentage computed here, so the two calls cannot be swapped.
    computeLevelPercent();
    updateDifficulty();
}

void LayerGameTable::onRestartGame() {
    resetLevel();
    attemptBookkeeping();
    // In the first attempt there is no HUD yet and setHud() sends the key state later; on a
    // restart it is told here, after its own reset.
    if (hud_) {
        hud_->reset();
        hud_->showDeskKeys(true);
        hud_->setDeskKeyCount(keyCount_);
    }
    hideHint();
}

// Clearing the vector alone would leave the cards on screen, because their parent still holds
// them.
void LayerGameTable::removeNodes(Cards& cards) {
    for (auto& card : cards)
        card->removeFromParent();
    cards.clear();
}

// A rock's target in flight, say: the step that would lay it on the open pile belonged to the
// earlier attempt and will not run, so the card would lie over the new desk and take its taps.
void LayerGameTable::removeStrayCards() {
    // Walks a copy, since removing a card changes the list of children. The test knows only
    // tableCards_, so cards of the stock or open pile would count as stray too; resetLevel()
    // empties both piles first.
    for (engine::Node* child : std::vector<engine::Node*>(getChildren()))
        if (auto* card = dynamic_cast<NodeCard*>(child);
            card && std::none_of(tableCards_.begin(), tableCards_.end(),
                                 [card](const engine::RefPtr<NodeCard>& c) { return c.get() == card; }))
            card->removeFromParent();
}

void LayerGameTable::update(float dt) {
    hintTimer_ += dt;
    if (hintTimer_ > kHintAfter) {
        // Starting again from 0 repeats the hint every 5 seconds or so, which moves it to the card
        // that is playable by then.
        hintTimer_ = 0;
        showHint();
    }
    refillRandomPool();
}

void LayerGameTable::refillRandomPool() {
    // Splits time into steps of 0.05 s, filling in two and pausing in the next two: at 0.12 s the
    // step is 2 and nothing is drawn, at 0.21 s it is 4 % 4 = 0 and one number is added. A pool of
    // 100 is full.
    if (static_cast<int>(hintTimer_ * 20) % 4 > 1 || randomPool_.size() >= kPoolSize)
        return;
    engine::Random::seed(static_cast<unsigned>(engine::Clock::clockTicks()));
    const int draw = engine::Random::next();
    // The place is random as well. An empty pool needs its own case, as the remainder by 0 is
    // undefined.
    const size_t at = randomPool_.empty() ? 0 : engine::Random::next() % randomPool_.size();
    randomPool_.insert(randomPool_.begin() + static_cast<std::ptrdiff_t>(at), draw);
}

// Takes a number from the back of the pool and draws directly when the pool is empty, so a caller
// always gets one.
int LayerGameTable::nextRandom() {
    if (randomPool_.empty())
        return engine::Random::next();
    const int draw = randomPool_.back();
    randomPool_.pop_back();
    return draw;
}

void LayerGameTable::showHint() {
    if (tableCards_.empty() || levelNumber_ > kLastHintLevel)
        return;
    // A playable card on the table goes first; the front card of the stock is the fallback.
    NodeCard* target = findPlayableCard();
    if (!target && !stockPile_.empty())
        target = stockPile_.front().get();
    if (!target)
        return;
    // Created at the first hint and reused; hideHint() just makes it invisible.
    if (!hint_) {
        hint_ = engine::SkeletonAnimation::create("wor_corner/wor_view/dq_doily_beenies.skel",
                                                  "wor_corner/wor_view/dq_doily_beenies.atlas");
        hint_->setAnimation(0, "animation", true);
        hint_->setScale(0.8f);
        addChild(hint_.get(), 99, nameFromTable(kSlotHint));
    }
    hint_->setPosition(target->getPosition() + engine::Vec2(0, 70));
    hint_->setVisible(true);
}

void LayerGameTable::hideHint() {
    hintTimer_ = 0;
    if (hint_)
        hint_->setVisible(false);
}

void LayerGameTable::computeLevelPercent() {
    levelPercent_ = levelPercentFor(levelNumber_);
}

void LayerGameTable::updateDifficulty() {
    difficultyShift_ = updateDifficultyShift(levelNumber_, levelPercent_);
}

namespace {
// Built anew for each question, because it receives the uncovered ranks as they are now. It gets
// two random sources, the pool and the plain generator, and the first refers to the table, so the
// chooser must not outlive it.
DealRankChooser chooserFor(LayerGameTable& table) {
    return DealRankChooser(
        table.levelNumber(), table.levelPercent(), table.difficultyShift(),
        uncoveredRanks(table.tableCards()), [&table] { return table.nextRandom(); },
        [] { return engine::Random::next(); });
}
}  // namespace

int LayerGameTable::chooseDealRank(bool preferFront) {
    return chooserFor(*this).chooseDealRank(preferFront);
}

int LayerGameTable::chooseFittingRank(bool preferFront) {
    return chooserFor(*this).chooseFittingRank(preferFront);
}

std::vector<int> LayerGameTable::ranksFittingNone() {
    return chooserFor(*this).ranksFittingNone();
}
