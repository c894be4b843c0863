#include "Autoplay.h"

#include "Touches.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "app/LayerLivesRefill.h"
#include "app/LayerMessageBox.h"
#include "app/LivesManager.h"
#include "app/NameTable.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/Tap.h"
#include "engine/ui/Widget.h"
#include "flow/LayerConfirmQuitLevel.h"
#include "flow/LayerGuide.h"
#include "flow/LayerLevelStart.h"
#include "flow/LayerLevelWin.h"
#include "flow/LayerLose.h"
#include "flow/LayerQuitLevel.h"
#include "flow/LayerWatchVideoExtraCards.h"
#include "flow/LevelOutcome.h"
#include "flow/SceneHome.h"
#include "flow/SceneLevel.h"
#include "play/CardKinds.h"
#include "play/CoinWallet.h"
#include "play/LayerGameHud.h"
#include "play/LayerGameRoot.h"
#include "play/LayerGameTable.h"
#include "play/LevelDataManager.h"
#include "store/LayerCoinStore.h"
#include "store/LayerPiggyBankGuide.h"

namespace {
// Time a finger takes between two moves; the game's animations run meanwhile.
constexpr float kThinkSeconds = 0.25f;
// Extra cards are bought while the wallet holds this much; below, the level is given up.
constexpr int kExtraCardsBudget = 2000;
// How long a button whose taps changed nothing is left before it is tried again.
constexpr float kRetryButtonsAfter = 10.0f;
// How long the run goes on once the last level asked for has ended.
constexpr float kSettleSeconds = 1.0f;

// The topmost visible node of the type below the node, drawn-last first.
template <typename T>
T* findDialog(engine::Node* node) {
    if (!node || !node->isVisible())
        return nullptr;
    const auto& children = node->getChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (auto* dialog = dynamic_cast<T*>(*it); dialog && dialog->isVisible())
            return dialog;
        if (T* inner = findDialog<T>(*it))
            return inner;
    }
    return nullptr;
}
}  // namespace

Autoplay::Autoplay(const HostOptions& options, Report& report)
    : enabled_(options.autoplay), levels_(options.levels), report_(report), settle_(kSettleSeconds) {
    LevelOutcome::setObserver({[this](int level, int stars) {
                                   report_.line("level-won",
                                                std::to_string(level) + " " + std::to_string(stars));
                                   ++won_;
                                   stars_ += stars;
                                   forgetLevel();
                               },
                               [this](int level) {
                                   report_.line("level-lost", std::to_string(level));
                                   ++lost_;
                                   forgetLevel();
                               }});
}

Autoplay::~Autoplay() {
    LevelOutcome::setObserver({});
}

// The next level's table, dialogs and scene may be made where the last ones lay in memory: nothing
// known about those is taken for them.
void Autoplay::forgetLevel() {
    table_ = nullptr;
    attempt_ = -1;
    triggered_.clear();
    videoAskedBy_ = nullptr;
    scene_ = nullptr;
}

bool Autoplay::afterFrame(float dt) {
    acted_ = false;
    if (!enabled_)
        return true;
    if (stopped_)
        return false;
    if (levels_ > 0 && finishedLevels() >= levels_) {
        // The last level's end settles first: its dialog pays and the level moves on.
        settle_ -= dt;
        return settle_ > 0;
    }
    wait_ -= dt;
    // A button whose taps changed nothing may act once the screen has moved on (a ride has ended):
    // after a while it is tried again.
    if ((triesAge_ += dt) > kRetryButtonsAfter) {
        triesAge_ = 0;
        tries_.clear();
    }
    if (wait_ > 0 || engine::Director::instance().isInTransition())
        return true;
    if (act()) {
        acted_ = true;
        wait_ = kThinkSeconds;
    }
    return true;
}

std::string Autoplay::summary() const {
    return "won " + std::to_string(won_) + " lost " + std::to_string(lost_) + " stars " +
           std::to_string(stars_) + " coins " + std::to_string(CoinWallet::coins());
}

bool Autoplay::act() {
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    if (scene != scene_) {
        scene_ = scene;
        outOfCoins_ = false;
        tries_.clear();
    }
    if (auto* level = dynamic_cast<SceneLevel*>(scene))
        return actOnLevel(*level);
    if (auto* home = dynamic_cast<SceneHome*>(scene))
        return actOnHome(*home);
    // An event's own scene, opened by itself: leave it the way a player would.
    return scene && (answerGuide(scene) || answerOpened(false));
}

bool Autoplay::tap(engine::Node* root, const char* path) {
    return engine::tapNamedWidget(root, path);
}

bool Autoplay::answerDialogs(engine::Node* scene) {
    if (auto* box = findDialog<LayerMessageBox>(scene))
        return tap(box, "confirm_button");
    if (auto* store = findDialog<LayerCoinStore>(scene)) {
        // The store opens when coins fall short: buy nothing more until the next scene.
        outOfCoins_ = true;
        return tap(store, "close_button");
    }
    if (auto* refill = findDialog<LayerLivesRefill>(scene))
        return tap(refill, CoinWallet::coins() >= LayerLivesRefill::kPrice ? "btn_buy" : "btn_close");
    if (auto* start = findDialog<LayerLevelStart>(scene))
        return tap(start, start->playButton() && start->playButton()->isVisible()
                              ? "root/group/popup/play_button"
                              : "root/group/popup/video_panel/play_button");
    return false;
}

namespace {
// The buttons that answer a popup or an event's screen opened by itself, in the order a player in a
// hurry takes them: a free claim first (closing alone may leave it waiting), then a close; last the
// board a first-visit guide asks for while it hides the close (the dream dash map).
constexpr const char* kAnswers[] = {
    "claim_button",       "claim_all_button",   "collect_button", "btn_collect",  "prize_collect_button",
    "run_collect_button", "win_collect_button", "ok_button",      "close_button", "btn_close",
    "jackpot_close",      "confirm_button",     "level_button"};
// How far a finger swipes to follow a guide's gesture.
constexpr float kGuideSwipe = 60;
// Taps on one button that changed nothing before it is left for another.
constexpr int kTriesPerButton = 3;

int answerRank(const engine::Node* widget) {
    const auto* at = std::find(std::begin(kAnswers), std::end(kAnswers), widget->getName());
    return at == std::end(kAnswers) ? -1 : static_cast<int>(at - std::begin(kAnswers));
}
}  // namespace

// A guide that waits for a tap on its area; or one that lets touches through to the screen under
// it, which teaches a gesture there (the snowman ride's swipes up and down, then a tap): a player
// tries them in turn, one a move, until it has gone.
bool Autoplay::answerGuide(engine::Node* scene) {
    auto* guide = findDialog<LayerGuide>(scene);
    engine::ui::Widget* area = guide ? guide->tapArea() : nullptr;
    if (area && !area->isEnabled() && guide->maskPanel() && !guide->maskPanel()->isEnabled()) {
        const engine::Size size = engine::Director::instance().getVisibleSize();
        const engine::Vec2 centre(size.width / 2, size.height / 2);
        const engine::Vec2 swipe(0, kGuideSwipe);
        switch (gesture_++ % 3) {
            case 0:
                engine::dragWorldPoints(centre, centre + swipe);
                break;
            case 1:
                engine::dragWorldPoints(centre, centre - swipe);
                break;
            default:
                engine::tapWorldPoint(centre);
        }
        return true;
    }
    if (!area || !area->isEnabled() || !shownOnScreen(area))
        return false;
    return tapNode(area).onTarget;
}

// The topmost popup (or the screen) the game opened: its best answer among the buttons a touch
// reaches now. A button whose taps land elsewhere or change nothing is left for the next.
bool Autoplay::answerOpened(bool dialogsOnly) {
    engine::Node* popup = nullptr;
    engine::ui::Widget* best = nullptr;
    for (engine::ui::Widget* widget : touchableWidgets()) {
        const int rank = answerRank(widget);
        if (rank < 0 || tries_[widget->serial()] >= kTriesPerButton)
            continue;
        engine::Node* layer = owningLayer(widget);
        if (dialogsOnly && !isDialog(layer))
            continue;
        if (!popup)
            popup = layer;
        if (layer == popup && (!best || rank < answerRank(best)))
            best = widget;
    }
    if (!best)
        return false;
    ++tries_[best->serial()];
    if (!tapNode(best).onTarget)
        tries_[best->serial()] = kTriesPerButton;
    return true;
}

bool Autoplay::actOnHome(SceneHome& home) {
    // Past the last level the build ships: nothing more to play.
    if (home.getChildByName(SceneHome::kLevelUnavailableName)) {
        report_.line("autoplay",
                     "level " + std::to_string(LevelDataManager::level()) + " cannot be loaded; stopping");
        stopped_ = true;
        return false;
    }
    if (answerDialogs(&home) || answerGuide(&home))
        return true;
    if (waitForLife())
        return false;
    if (answerOpened(false))
        return true;
    return home.isInputOpen() && tap(&home, "root/top_group/play_group/play_button");
}

int Autoplay::secondsAway() const {
    return enabled_ && waitingForLife_ ? LivesManager::secondsToNextLife() : 0;
}

// Out of lives and of coins to refill them: wait for the next life, and say so once.
bool Autoplay::waitForLife() {
    const bool waiting = LivesManager::getLives() == 0 && CoinWallet::coins() < LayerLivesRefill::kPrice;
    if (waiting && !waitingForLife_)
        report_.line("autoplay", "waiting for a life, the next in " +
                                     std::to_string(LivesManager::secondsToNextLife()) + " s");
    waitingForLife_ = waiting;
    return waiting;
}

bool Autoplay::actOnLevel(SceneLevel& level) {
    LayerGameRoot* root = level.root();
    auto* offer = findDialog<LayerWatchVideoExtraCards>(root);
    // The dialog that was asked has gone; a later one may take its place in memory.
    if (offer != videoAskedBy_)
        videoAskedBy_ = nullptr;
    if (auto* win = findDialog<LayerLevelWin>(root))
        return tap(win, "continue_button");
    if (auto* lose = findDialog<LayerLose>(&level))
        return tap(lose, LivesManager::getLives() > 0 ? "retry_button" : "quit_button") ||
               tap(lose, "close_button");
    if (auto* guide = findDialog<LayerPiggyBankGuide>(root))
        return tap(guide, "backdrop");
    if (offer) {
        // One video a dialog: the answer comes a moment later and closes it.
        if (offer == videoAskedBy_)
            return false;
        videoAskedBy_ = offer;
        return tap(offer, "confirm_button");
    }
    if (auto* confirm = findDialog<LayerConfirmQuitLevel>(root))
        return tap(confirm, "give_up_button");
    if (auto* quit = findDialog<LayerQuitLevel>(root))
        return tap(quit, "confirm_button");
    // The in-level guides wait for the card they point at; a player follows them while playing.
    if (answerDialogs(&level) || answerOpened(true))
        return true;
    // A level guide waits for its own tap, once the table has settled: on the card it points at,
    // else on its tap area.
    if (LayerGuide* guide = level.guide(); guide && guide->isVisible()) {
        if (LayerGameTable::isForbid)
            return false;
        return guide->cardTarget() && guide->cardTarget()->isVisible()
                   ? tap(guide, guide->cardTarget()->getName().c_str())
                   : guide->tapArea() && tap(guide, guide->tapArea()->getName().c_str());
    }
    return play(level);
}

namespace {
constexpr int kLookAhead = 6;

bool playable(const NodeCard& card) {
    return card.isUncovered() && card.record().sandglassCount == 0;
}

// The longest run of plays from `open` over the open cards not yet used, a few plays deep.
int chainFrom(const CardData& open, const std::vector<const NodeCard*>& cards, std::vector<bool>& used,
              int depth) {
    if (depth == kLookAhead)
        return 0;
    int best = 0;
    for (size_t i = 0; i < cards.size(); ++i) {
        if (used[i] || !fitsOpenCard(cards[i]->record(), open))
            continue;
        used[i] = true;
        best = std::max(best, 1 + chainFrom(cards[i]->record(), cards, used, depth + 1));
        used[i] = false;
    }
    return best;
}

// What playing the card opens: the cards it alone still covers, a flowered one counting more, as
// the flower card must wait for every flowered card to lie open.
int opensUp(const LayerGameTable& table, const NodeCard& card) {
    constexpr int kFlowered = 3;
    const int id = card.record().id;
    int opened = 0;
    for (const auto& other : table.tableCards()) {
        const auto& covers = other->record().coveredBy;
        if (std::find(covers.begin(), covers.end(), id) == covers.end())
            continue;
        if (other->record().flowerCount > 0)
            opened += kFlowered;
        else if (covers.size() == 1)
            ++opened;
    }
    return opened;
}
}  // namespace

// A cleared desk is followed by the next one, whose open cards take their faces as they land:
// nothing to play until they have.
bool Autoplay::dealt(const LayerGameTable& table) {
    return !table.tableCards().empty() &&
           std::none_of(table.tableCards().begin(), table.tableCards().end(), [](const auto& card) {
               return card->isUncovered() && isSuit(card->record().type) && card->record().number < 0;
           });
}

// Level 1 is guided: its hint names the card. Elsewhere the card that starts the longest run of
// plays over the open cards, and of those the one that opens most.
NodeCard* Autoplay::bestCardToPlay(const LayerGameTable& table) {
    if (table.levelNumber() == 1) {
        NodeCard* card = table.findPlayableCard();
        return card && table.canPlayOnOpenCard(*card) ? card : nullptr;
    }
    std::vector<const NodeCard*> open;
    for (const auto& card : table.tableCards())
        if (playable(*card))
            open.push_back(card.get());
    NodeCard* best = nullptr;
    std::pair<int, int> bestScore{-1, -1};
    std::vector<bool> used(open.size(), false);
    for (size_t i = 0; i < open.size(); ++i) {
        if (!table.canPlayOnOpenCard(*open[i]))
            continue;
        used[i] = true;
        const std::pair<int, int> score{chainFrom(open[i]->record(), open, used, 1),
                                        opensUp(table, *open[i])};
        used[i] = false;
        if (score > bestScore) {
            bestScore = score;
            best = const_cast<NodeCard*>(open[i]);
        }
    }
    return best;
}

NodeCard* Autoplay::cardToTrigger(const LayerGameTable& table) {
    if (&table != table_ || table.attempt() != attempt_) {
        table_ = &table;
        attempt_ = table.attempt();
        triggered_.clear();
    }
    for (const auto& card : table.tableCards())
        if (card->isUncovered() && !triggered_.count(card->record().id) && actsWhenTapped(table, *card))
            return card.get();
    return nullptr;
}

bool Autoplay::actsWhenTapped(const LayerGameTable& table, const NodeCard& card) {
    const CardData& c = card.record();
    const NodeCard* open = table.openCard();
    // A mirror takes the open card's face when that is a suit card.
    if (c.mirrorCount > 0)
        return open && isSuit(open->record().type) && open->record().number >= 0 &&
               open->record().number < CardKind::AnyRank;
    switch (c.type) {
        case CardKind::Magnet:
        case CardKind::Project:
        case CardKind::Key:
            return true;
        case CardKind::MoleChaser:
            // It scares an open mole; with none it only shakes.
            return std::any_of(table.tableCards().begin(), table.tableCards().end(), [](const auto& other) {
                return other->isUncovered() && other->record().type == CardKind::Mole;
            });
        case CardKind::Flower:
            return flowersReady(table);
        default:
            return false;
    }
}

// The flower card blows the flowers off the uncovered cards only, once: a player waits until every
// flowered card lies open, or until the stock is spent.
bool Autoplay::flowersReady(const LayerGameTable& table) {
    bool open = false;
    bool covered = false;
    for (const auto& card : table.tableCards()) {
        if (card->record().flowerCount <= 0)
            continue;
        (card->isUncovered() ? open : covered) = true;
    }
    return open && (!covered || table.stockPile().empty());
}

bool Autoplay::play(SceneLevel& level) {
    LayerGameTable* table = level.root() ? level.root()->table() : nullptr;
    if (!table || LayerGameTable::isForbid || !dealt(*table))
        return false;
    if (NodeCard* card = bestCardToPlay(*table))
        return tap(card, "button");
    if (NodeCard* card = cardToTrigger(*table)) {
        triggered_.insert(card->record().id);
        return tap(card, "button");
    }
    if (!table->stockPile().empty())
        return tap(table->stockPile().front().get(), "button");
    engine::Node* hud = level.root()->hud() ? level.root()->hud()->root() : nullptr;
    if (!outOfCoins_ && CoinWallet::coins() >= kExtraCardsBudget &&
        tap(hud, "bottom_group/add_five/group/button"))
        return true;
    return tap(hud, "bottom_group/quit_level/group/quit_button");
}
