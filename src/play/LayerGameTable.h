#pragma once

#include <functional>
#include <vector>

#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/Skeleton.h"
#include "play/GameItem.h"
#include "play/NodeCard.h"
class TableHud;
class TableGuide;

// The match rule: a table card fits the open card by an adjacent rank of two suit cards (king and
// ace join), by a wild rank of the same suit, by colour, or as or onto a wild card; a sandglass,
// flowers or a mirror on the card keep it from fitting anything.
bool fitsOpenCard(const CardData& card, const CardData& open);

// The layer one level is played on. It lays the level's desks out, keeps the table cards, the
// stock and the open pile, runs every attempt from the deal to the hand-over of a won level, and
// holds the play rules: the match rule, taps, plays with their streak, the stock deal and undo.
// Its origin is the centre of the screen. One table exists while a level is shown.
class LayerGameTable : public engine::Layer {
  public:
    using Cards = std::vector<engine::RefPtr<NodeCard>>;

    static LayerGameTable* create() { return engine::createRef<LayerGameTable>(); }
    ~LayerGameTable() override;
    // Loads the current level; false when its file is refused, so no table plays another level's cards.
    bool init() override;
    // The table shown now, or null.
    static LayerGameTable* getInstance();

    void setHud(TableHud* hud);
    TableHud* hud() const { return hud_; }
    void setGuide(TableGuide* guide) { guide_ = guide; }
    TableGuide* guide() const { return guide_; }

    // --- Attempt, desks and the end of the level ---
    // Starts (or restarts) an attempt: piles emptied, desk 0 dealt, the stock filled.
    void resetLevel();
    void dealTable();
    // `count` new plain cards at the end of the stock, flying in after `delay` seconds.
    void addStockCards(int count, float delay);
    // After a table card has left: once the table is empty, one transition per clearing.
    void checkTableCleared();
    void finishWithStock();
    void checkShowPiggyBank();
    void showWinDialog();
    void showHint();
    void hideHint();
    // One draw from the random pool that the dealing draws use.
    int nextRandom();

    // --- Play ---
    bool canPlayOnOpenCard(const NodeCard& card) const;
    bool hasPlayableCard() const;
    // The card the hint and the out-of-moves checks point at: the first on level 1, else the last
    // uncovered card that could be played now.
    NodeCard* findPlayableCard() const;
    void onCardTapped(NodeCard* card);
    void dealFromStock(bool initial);
    void playToOpenPile(NodeCard* card);
    // The card leaves the table: out of the table cards, its node stays until its own animation ends.
    void removeFromTable(NodeCard* card);
    // Uncovers the cards the removed card lay on; a card with nothing left on it turns up.
    void uncoverBelow(NodeCard* removed);
    // One new card (a wild one, or plain) jumping from a point of the table into the stock at a
    // random place.
    void addOneStockCard(engine::Vec2 from, bool wild = false);
    // A number or dice card feeds its number of cards to the stock one by one, then goes.
    void addCardFromNumberCard(NodeCard* card);
    // The card carries a key: it flies to the HUD's key counter.
    void collectKey(NodeCard& card);
    // Grants the coins a card earned and shows them over it.
    void showStreakCoins(NodeCard& card, int coins);
    void undo();
    bool canUndo() const;

    // --- Dealt rank and difficulty ---
    void computeLevelPercent();
    void updateDifficulty();
    int chooseDealRank(bool preferFront);
    int chooseFittingRank(bool preferFront);
    std::vector<int> ranksFittingNone();

    // --- Boosters ---
    // The booster's effect on the table; each releases the input lock when it ends.
    void runBooster(GameItem booster);
    // The in-level wild card: a wild card flies from a world point onto the open pile.
    void useWildBooster(engine::Vec2 fromWorld);
    // Cards a reward adds to the stock, flying from a world point.
    void addRewardCard(int count, bool wild, engine::Vec2 fromWorld);

    // --- State ---
    Cards& tableCards() { return tableCards_; }
    Cards& stockPile() { return stockPile_; }
    Cards& openPile() { return openPile_; }
    const Cards& tableCards() const { return tableCards_; }
    const Cards& stockPile() const { return stockPile_; }
    const Cards& openPile() const { return openPile_; }
    NodeCard* openCard() const { return openPile_.empty() ? nullptr : openPile_.back().get(); }
    int streak() const { return streak_; }
    int playCounter() const { return playCounter_; }
    int levelNumber() const { return levelNumber_; }
    float levelPercent() const { return levelPercent_; }
    int difficultyShift() const { return difficultyShift_; }
    int lightBoosterLevel() const { return lightBoosterLevel_; }
    int deskIndex() const { return deskIndex_; }
    int keyCount() const { return keyCount_; }
    int playsOfLevel() const { return playsOfLevel_; }
    // Counts the attempts: an effect still running from an earlier attempt leaves this one alone.
    int attempt() const { return attempt_; }
    size_t randomPoolSize() const { return randomPool_.size(); }
    // Effects end by releasing the input lock; it stays locked while a special card's effect holds
    // it, and once the level is over.
    void releaseInput() {
        if (!levelOver_ && effectLocks_ == 0)
            isForbid = false;
    }
    // Special cards' effects that overlap share the lock: the last to let go releases it.
    void lockInputForEffect() {
        ++effectLocks_;
        isForbid = true;
    }
    void releaseInputForEffect() {
        effectLocks_ = effectLocks_ > 0 ? effectLocks_ - 1 : 0;
        releaseInput();
    }
    // A bomb went off: the attempt is over, input stays locked and no clearing leads to a win.
    void loseLevel() {
        levelOver_ = true;
        clearing_ = true;
        isForbid = true;
    }

    static engine::Vec2 stockPosition(int index);
    static engine::Vec2 openPilePosition() { return {74, -247}; }

    // While true, taps are ignored (and the level scene does not open the coin store).
    static bool isForbid;
    // Set once the player has played a card that paid a streak reward or dealt a second card.
    static bool hasPlayed;
    static int streakCoinsCount;
    static int startTime;

    void update(float dt) override;

  private:
    // Runs a step of this attempt later; a restart cancels it.
    void after(float seconds, std::function<void()> step);
    void attemptBookkeeping();
    void onRestartGame();
    void refillRandomPool();
    void removeNodes(Cards& cards);
    // Cards an effect had taken off the table and not yet laid anywhere when the attempt ended.
    void removeStrayCards();
    void dealCardIn(NodeCard& card, float delay);
    void cardArrived(NodeCard& card);
    void turnUp(NodeCard& card);

    void levelStartStep();
    void videoBoosterCheck();
    void lightBooster();
    void qualifierBooster();
    void randomRadioBooster();
    void robotBooster();

    void refuse(NodeCard& card);
    void payStreak(NodeCard& card);
    void payCardRewards(NodeCard& card);
    void clearPlayedCounters(NodeCard& card);
    void flyToOpenPile(NodeCard& card, bool streakNearlyFull);
    void landPlayedCard(NodeCard& card, bool streakNearlyFull);
    void flipTwoFaceCards();
    void layOpenCard(NodeCard& card);

    // The rank of a stock card dealt without one.
    int dealtRank();
    void landDealtCard(NodeCard& card);
    void settleStock(float seconds);
    void setStockZOrders();
    NodeCard* makeStockCard(bool wild);

    void returnToTable(NodeCard& card);
    void returnToStock(NodeCard& card);

    void leaveDesk();
    // Coins already in the wallet, shown rising from a card.
    void showCoinsEffect(NodeCard& card, int coins);
    void scoreStockCard(NodeCard& card, bool last, int coins);

    Cards tableCards_;
    Cards stockPile_;
    Cards openPile_;
    int streak_ = 0;
    int playCounter_ = 0;
    float hintTimer_ = 0;
    std::vector<int> randomPool_;
    int levelNumber_ = 0;
    float levelPercent_ = 0;
    int difficultyShift_ = 0;
    int lightBoosterLevel_ = 0;
    int deskIndex_ = 0;
    int keyCount_ = 0;
    int playsOfLevel_ = 0;
    // Set when the table-cleared check has acted on the desk; cleared by the next deal.
    bool clearing_ = false;
    // Set when the last desk has been cleared or the level is lost; the attempt ends there.
    bool levelOver_ = false;
    // Effects of this attempt holding the input lock.
    int effectLocks_ = 0;
    // Count the desks dealt and the attempts, so that cards and effects still in flight from an
    // earlier desk or attempt leave the current one alone.
    int deskGeneration_ = 0;
    int attempt_ = 0;
    TableHud* hud_ = nullptr;
    TableGuide* guide_ = nullptr;
    engine::RefPtr<engine::SkeletonAnimation> hint_;
};
