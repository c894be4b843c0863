#include "Monkey.h"

#include <sqlite3.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <regex>
#include <sstream>

#include "Autoplay.h"
#include "Touches.h"
#include "app/GameApp.h"
#include "app/JavaCalls.h"
#include "app/LivesManager.h"
#include "app/NativeCallbacks.h"
#include "app/RewardRegistry.h"
#include "chance/sale/TreasureWheelState.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/SettingsStore.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextBMFont.h"
#include "engine/ui/Widget.h"
#include "flow/LayerGuide.h"
#include "flow/SceneLevel.h"
#include "merge/boss/LayerMergeBoss.h"
#include "play/CoinWallet.h"
#include "play/GameItem.h"
#include "play/InventoryManager.h"
#include "store/LayerCoinStore.h"
#include "store/LayerFarmPass.h"
#include "store/LayerMonthlyVip.h"

namespace {

namespace fs = std::filesystem;

constexpr double kShortestWait = 0.1;
constexpr double kLongestWait = 1.2;
// Without a touch a widget takes or a scene or popup that changes for this long, the game is stuck.
constexpr double kStuckSeconds = 10;
constexpr double kIntegrityEvery = 30;
// How many steps a picked widget stays less likely to be picked again.
constexpr long kForgetSteps = 40;
// Key codes a finger may press: the back key and the inventory key.
constexpr int kKeys[] = {6, 124};
constexpr int kLastCountedItem = toInt(GameItem::PandaBingoTickets);
// How much more a widget weighs than one picked long ago while it has opened nothing on this save
// and was picked fewer than kPicksToTry times: a button may open nothing until the player has what
// it needs (an event's tickets after a level won).
constexpr double kUntriedWeight = 12;
constexpr int kPicksToTry = 4;
// How much a widget weighs once a tap on it landed on a popup above it, until a scene or popup
// opens or closes: the hit test at its centre does not see what covers it.
constexpr double kCoveredWeight = 0.02;
// How much more a free claim weighs: a player takes what is given.
constexpr double kClaimWeight = 3;
constexpr const char* kClaimWords[] = {"claim", "collect", "free", "spin", "roll", "play"};
// How much more the spot a guide points at weighs: a player follows the guide.
constexpr double kGuideWeight = 20;
// The chance at a step that the autoplay takes the finger, in a level and elsewhere, and how long it
// keeps it at most; it gives it back once a level has ended, or when it has nothing to do.
constexpr double kLendInLevel = 0.12;
constexpr double kLendElsewhere = 0.015;
constexpr double kLendShortest = 30;
constexpr double kLendLongest = 150;
constexpr double kAutoplayIdle = 5;

bool isGuided(const engine::Node* widget) {
    const auto* guide = dynamic_cast<const LayerGuide*>(owningLayer(const_cast<engine::Node*>(widget)));
    return guide && guide->tapArea() == widget;
}

// Products whose goods are no count the player holds: a pass, a membership, the right to a spin.
bool grantsNoCounts(const std::vector<std::pair<int, int>>& taken) {
    static const std::set<int> kNoCounts = {LayerFarmPass::kProduct, LayerMonthlyVip::kProduct,
                                            LayerMergeBoss::kProduct, TreasureWheelState::kProduct};
    for (const auto& [product, units] : taken)
        if (!kNoCounts.count(product))
            return false;
    return true;
}

bool isClaim(const std::string& name) {
    for (const char* word : kClaimWords)
        if (name.find(word) != std::string::npos)
            return true;
    return false;
}

// A time with a minus inside it: "-00:05", "00:-5", "-3h", "1d -2h".
const std::regex& negativeTimePattern() {
    static const std::regex pattern(R"((-\d+\s*:\s*\d)|(\d\s*:\s*-\d)|(-\d+\s*[dhms]\b))");
    return pattern;
}

engine::Vec2 centreOf(const engine::Node* node) {
    const engine::Rect box = node->getWorldBoundingBox();
    return {box.midX(), box.midY()};
}

const std::string* labelText(const engine::Node* node) {
    if (const auto* label = dynamic_cast<const engine::Label*>(node))
        return &label->getString();
    if (const auto* text = dynamic_cast<const engine::ui::Text*>(node))
        return &text->getString();
    if (const auto* font = dynamic_cast<const engine::ui::TextBMFont*>(node))
        return &font->getString();
    return nullptr;
}

// The first text a shown label carries that reads as a negative time.
std::string findNegativeTime(const engine::Node* node) {
    if (!node->isVisible())
        return {};
    if (const std::string* text = labelText(node); text && std::regex_search(*text, negativeTimePattern()))
        return "\"" + *text + "\" (" + describeNode(node) + ")";
    for (const engine::Node* child : node->getChildren())
        if (std::string found = findNegativeTime(child); !found.empty())
            return found;
    return {};
}

// A widget as the monkey tells it from others: its name and those of the ancestors up to its popup
// or scene, where the home scene's event icons each hold a "button".
std::string widgetKey(const engine::Node* widget) {
    constexpr int kAncestors = 3;
    std::string key = describeNode(widget);
    const engine::Node* layer = owningLayer(const_cast<engine::Node*>(widget));
    int up = 0;
    for (const engine::Node* n = widget->getParent(); n && n != layer && up < kAncestors;
         n = n->getParent(), ++up)
        key = (n->getName().empty() ? "?" : n->getName()) + "/" + key;
    return key;
}

// The widgets a touch reaches now, for a break's report.
std::string touchableNow() {
    std::string names;
    for (const engine::ui::Widget* widget : touchableWidgets())
        names += (names.empty() ? "" : ", ") + describeNode(widget);
    return names.empty() ? "none" : names;
}
}  // namespace

Monkey::Monkey(const HostOptions& options, Report& report, HostJava& java, Finger& finger)
    : options_(options),
      report_(report),
      java_(java),
      finger_(finger),
      random_(*options.monkeySeed),
      savePath_((fs::path(options.dataDir) / "settings.db").string()) {
    // The game's own draws from the device come from the seed too, so that a seed replays.
    engine::Random::seedDevice(static_cast<unsigned>(random_()));
    engine::Log::setCapture(true);
    java_.watchMessages([this](int message) { onMessage(message); });
    if (options_.monkeyKillEvery > 0)
        killAt_ = uniform(0, options_.monkeyKillEvery);
    loadBooks();
    booksFile_.open(fs::path(options.dataDir) / kBooksFile, std::ios::app);
    loadTried();
    triedFile_.open(fs::path(options.dataDir) / kTriedFile, std::ios::app);
}

bool Monkey::checkLaunch(bool reopened) {
    if (!reopened)
        return fail("the save did not reopen as it was left");
    if (const std::string damaged = saveIntegrity(); !damaged.empty())
        return fail(damaged);
    for (int product = kFirstProduct; product <= kLastProduct; ++product)
        counters_[static_cast<size_t>(product)] =
            engine::SettingsStore::instance().getInt(boughtCounterKey(product), 0);
    held_ = holdings();
    if (const std::string books = unbalancedBooks(); !books.empty())
        return fail(books);
    return true;
}

double Monkey::uniform(double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(random_);
}

bool Monkey::chance(double p) {
    return uniform(0, 1) < p;
}

bool Monkey::afterFrame(float, double time) {
    if (broken_)
        return false;
    time_ = time;
    if (report_.changed()) {
        lastProgress_ = time;
        covered_.clear();
    }
    for (const std::string& name : report_.opened())
        ++reached_[name];
    // What opens before the next pick is the last tap's doing.
    if (!report_.opened().empty() && !lastTapped_.empty() && opened_.insert(lastTapped_).second)
        triedFile_ << "opened " << lastTapped_ << std::endl;
    // Every frame: the goods a unit grants arrive in the frame that takes it.
    updateBooks();
    if (broken_)
        return false;
    answerReplies();
    if (killAt_ >= 0 && time >= killAt_) {
        report_.line("monkey", "kill at step " + std::to_string(steps_));
        std::fflush(stdout);
        // As a kill leaves it: no clean shutdown, nothing but what the store has committed.
        std::raise(SIGKILL);
    }
    if (foregroundAt_ >= 0 && time >= foregroundAt_) {
        foregroundAt_ = -1;
        gameApp()->enterForeground();
        // Time spent in the background is no time the game was stuck.
        lastProgress_ = time;
    }
    if (fingerLent()) {
        if (autoplay_->acted())
            lastProgress_ = lastAutoplayMove_ = time;
        if (autoplay_->finishedLevels() > finishedAtLending_ || time >= lentUntil_ ||
            autoplay_->waitingForLife() || autoplay_->stopped() || time - lastAutoplayMove_ > kAutoplayIdle)
            lendFinger(false);
    }
    if (time < nextStep_ || finger_.dragging())
        return true;
    if (!check())
        return false;
    ++steps_;
    lastTapped_.clear();
    if (!fingerLent())
        step();
    nextStep_ = time + uniform(kShortestWait, kLongestWait);
    return true;
}

bool Monkey::fingerLent() const {
    return lentUntil_ >= 0;
}

void Monkey::lendFinger(bool lend) {
    lentUntil_ = lend ? time_ + uniform(kLendShortest, kLendLongest) : -1;
    lastAutoplayMove_ = time_;
    // Time the autoplay spent with nothing to do is no time the game was stuck.
    if (!lend)
        lastProgress_ = time_;
    finishedAtLending_ = autoplay_->finishedLevels();
    autoplay_->setEnabled(lend);
    report_.line("autoplay", lend ? "takes the finger" : "gives the finger back");
}

void Monkey::step() {
    if (autoplay_ && !autoplay_->stopped() && foregroundAt_ < 0) {
        const bool inLevel = dynamic_cast<SceneLevel*>(engine::Director::instance().getRunningScene());
        if (chance(inLevel ? kLendInLevel : kLendElsewhere)) {
            lendFinger(true);
            return;
        }
    }
    std::vector<engine::Node*> widgets;
    for (engine::ui::Widget* widget : touchableWidgets())
        widgets.push_back(widget);
    const double roll = uniform(0, 1);
    if (foregroundAt_ >= 0)
        return;  // in the background nothing is touched
    if (roll < 0.03) {
        gameApp()->enterBackground();
        foregroundAt_ = time_ + uniform(0.2, 5);
    } else if (roll < 0.06) {
        javaNews();
    } else if (roll < 0.08) {
        engine::EventDispatcher::instance().keyReleased(kKeys[random_() % std::size(kKeys)]);
    } else if (roll < 0.13 || widgets.empty()) {
        touchPoint();
    } else if (roll < 0.18) {
        dragBetween(widgets, false);
    } else if (roll < 0.21) {
        dragBetween(widgets, true);
    } else {
        tapWidget(widgets);
    }
}

// Those not picked for a while weigh most.
void Monkey::tapWidget(const std::vector<engine::Node*>& widgets) {
    std::vector<double> weights;
    std::vector<std::string> names;
    for (const engine::Node* widget : widgets) {
        names.push_back(widgetKey(widget));
        const auto last = lastPicked_.find(names.back());
        const long age =
            last == lastPicked_.end() ? kForgetSteps : std::min(kForgetSteps, steps_ - last->second);
        double weight = 1.0 + static_cast<double>(age * age);
        if (!opened_.count(names.back()) && picks_[names.back()] < kPicksToTry)
            weight *= kUntriedWeight;
        if (isClaim(widget->getName()))
            weight *= kClaimWeight;
        if (isGuided(widget))
            weight *= kGuideWeight;
        if (covered_.count(names.back()))
            weight *= kCoveredWeight;
        weights.push_back(weight);
    }
    std::discrete_distribution<size_t> pick(weights.begin(), weights.end());
    const size_t chosen = pick(random_);
    lastPicked_[names[chosen]] = steps_;
    if (!opened_.count(names[chosen]) && ++picks_[names[chosen]] <= kPicksToTry)
        triedFile_ << "picked " << names[chosen] << std::endl;
    lastTapped_ = names[chosen];
    const Landing landing = tapNode(widgets[chosen]);
    if (landing.taken)
        lastProgress_ = time_;
    if (!landing.onTarget)
        covered_.insert(names[chosen]);
}

void Monkey::dragBetween(const std::vector<engine::Node*>& widgets, bool hold) {
    const engine::Node* from = widgets[random_() % widgets.size()];
    const engine::Node* to = hold ? from : widgets[random_() % widgets.size()];
    const double seconds = hold ? uniform(0.3, 2.5) : uniform(0, 1);
    if (finger_.startDrag({{}, centreOf(from)}, {{}, centreOf(to)}, seconds).empty())
        lastProgress_ = time_;
}

void Monkey::touchPoint() {
    const engine::Size size = engine::Director::instance().getOpenGLView()->getDesignResolutionSize();
    const engine::Vec2 point(static_cast<float>(uniform(0, size.width)),
                             static_cast<float>(uniform(0, size.height)));
    if (tapAt(point, {}).taken)
        lastProgress_ = time_;
}

// What the Java side may say unasked: a video is ready or not, or one the game asked for was seen.
void Monkey::javaNews() {
    if (videoAsked_ && chance(0.5)) {
        videoAsked_ = false;
        java_.fireVideoWatched();
        return;
    }
    java_.fireVideoStatus(chance(0.7) ? 1 : 0);
}

void Monkey::onMessage(int message) {
    const int product = message - kProductMessageOffset;
    if (isProduct(product)) {
        book("requested", product, books_.requested);
        // The player pays at once, a frame later, some seconds later, or not at all.
        const double roll = uniform(0, 1);
        if (roll < 0.15)
            return;
        const double delay = roll < 0.4 ? 0 : roll < 0.6 ? 1.0 / 60 : uniform(0.5, 6);
        replies_.push_back({time_ + delay, product});
        return;
    }
    if (message == kMessageRewardedVideo) {
        videoAsked_ = true;
        if (chance(0.8))
            replies_.push_back({time_ + uniform(0, 3), 0});
    }
}

void Monkey::answerReplies() {
    for (size_t i = 0; i < replies_.size();) {
        if (replies_[i].at > time_) {
            ++i;
            continue;
        }
        const Reply reply = replies_[i];
        replies_.erase(replies_.begin() + static_cast<long>(i));
        if (reply.product == 0) {
            videoAsked_ = false;
            java_.fireVideoWatched();
            continue;
        }
        updateBooks();
        java_.fireItemBought(reply.product);
        ++counters_[static_cast<size_t>(reply.product)];
        book("reported", reply.product, books_.reported);
    }
}

void Monkey::updateBooks() {
    auto& store = engine::SettingsStore::instance();
    const Holdings now = holdings();
    std::vector<std::pair<int, int>> taken;  // product, units
    for (int product = kFirstProduct; product <= kLastProduct; ++product) {
        int& last = counters_[static_cast<size_t>(product)];
        const int counter = store.getInt(boughtCounterKey(product), 0);
        if (last > counter)
            taken.emplace_back(product, last - counter);
        for (; last > counter; --last)
            book("taken", product, books_.taken);
        last = counter;
    }
    if (!taken.empty())
        bookGoods(taken, now);
    held_ = now;
}

// The grant decides and saves all the goods in the step that takes the unit off its counter: what
// arrives later is lost to a kill in between, what arrives twice is a gift.
void Monkey::bookGoods(const std::vector<std::pair<int, int>>& taken, const Holdings& now) {
    Holdings arrived(now.size(), 0);
    bool any = false;
    for (size_t i = 0; i < now.size() && i < held_.size(); ++i) {
        arrived[i] = std::max(0L, now[i] - held_[i]);
        any = any || arrived[i] > 0;
    }
    std::optional<Holdings> expected = Holdings(now.size(), 0);
    std::string products;
    for (const auto& [product, units] : taken) {
        products += (products.empty() ? "" : ", ") + std::to_string(product);
        const std::optional<Holdings> goods = tableGoods(product, units);
        if (goods && expected)
            for (size_t i = 0; i < goods->size(); ++i)
                (*expected)[i] += (*goods)[i];
        else
            expected.reset();
    }
    booksFile_ << "goods " << products << ' ' << describeGoods(arrived) << std::endl;
    if (expected && arrived != *expected)
        fail("the goods of product " + products + ": " + describeGoods(arrived) +
             " arrived, its table grants " + describeGoods(*expected));
    else if (!expected && !any && !grantsNoCounts(taken))
        fail("the goods of product " + products + " did not arrive in the step that took it");
}

void Monkey::book(const char* kind, int product, std::array<long, kLastProduct + 1>& counts) {
    ++counts[static_cast<size_t>(product)];
    // Written through at once: the next kill may come after any frame.
    booksFile_ << kind << ' ' << product << std::endl;
}

void Monkey::loadBooks() {
    std::ifstream in(fs::path(options_.dataDir) / kBooksFile);
    // "KIND PRODUCT", and after "goods" what arrived.
    for (std::string line; std::getline(in, line);) {
        std::istringstream fields(line);
        std::string kind;
        int product = 0;
        if (!(fields >> kind >> product) || !isProduct(product))
            continue;
        const auto at = static_cast<size_t>(product);
        if (kind == "requested")
            ++books_.requested[at];
        else if (kind == "reported")
            ++books_.reported[at];
        else if (kind == "taken")
            ++books_.taken[at];
    }
}

std::optional<Monkey::Holdings> Monkey::tableGoods(int product, int units) {
    if (product < LayerCoinStore::kFirstCoinPack || product > LayerCoinStore::kLastBundle)
        return std::nullopt;
    Holdings goods(holdings().size(), 0);
    goods[0] = static_cast<long>(LayerCoinStore::packCoins(product)) * units;
    const LayerCoinStore::BundleCounts counts = LayerCoinStore::bundleCounts(product);
    for (size_t k = 0; k < counts.size(); ++k)
        goods[static_cast<size_t>(LayerCoinStore::boostetType[k]) + 1] +=
            static_cast<long>(counts[k]) * units;
    return goods;
}

// Coins first, then each item by its number; an event's currency as its owner counts it.
Monkey::Holdings Monkey::holdings() {
    Holdings held;
    held.push_back(CoinWallet::coins());
    for (int item = 0; item <= kLastCountedItem; ++item) {
        if (item == toInt(GameItem::Coins)) {
            held.push_back(0);  // counted first
            continue;
        }
        const std::optional<int> owned =
            RewardRegistry::hasOwner(item) ? RewardRegistry::count(item) : std::nullopt;
        held.push_back(owned ? *owned : InventoryManager::itemCount(static_cast<GameItem>(item)));
    }
    return held;
}

// "coins+15000 item12+1"; "nothing" when empty.
std::string Monkey::describeGoods(const Holdings& goods) {
    std::string text;
    for (size_t i = 0; i < goods.size(); ++i)
        if (goods[i] != 0)
            text += (text.empty() ? "" : " ") +
                    (i == 0 ? std::string("coins") : "item" + std::to_string(i - 1)) + "+" +
                    std::to_string(goods[i]);
    return text.empty() ? "nothing" : text;
}

void Monkey::loadTried() {
    std::ifstream in(fs::path(options_.dataDir) / kTriedFile);
    for (std::string line; std::getline(in, line);)
        if (line.rfind("opened ", 0) == 0)
            opened_.insert(line.substr(7));
        else if (line.rfind("picked ", 0) == 0)
            ++picks_[line.substr(7)];
}

bool Monkey::fail(const std::string& what) {
    broken_ = true;
    report_.line("monkey", "break seed " + std::to_string(*options_.monkeySeed) + " step " +
                               std::to_string(steps_) + ": " + what);
    return false;
}

bool Monkey::check() {
    for (const std::string& line : engine::Log::captured())
        if (line.find("] ERROR") != std::string::npos)
            return fail("the game logged " + line);
    engine::Log::clearCaptured();
    if (std::string what = negativeCount(); !what.empty())
        return fail(what);
    if (engine::Scene* scene = engine::Director::instance().getRunningScene())
        if (std::string what = findNegativeTime(scene); !what.empty())
            return fail("a label shows a negative time: " + what);
    if (time_ - lastProgress_ > kStuckSeconds)
        return fail("stuck: no widget took a touch and no scene or popup changed for 10 s; touchable: " +
                    touchableNow());
    if (std::string what = unbalancedBooks(); !what.empty())
        return fail(what);
    if (time_ >= nextIntegrityCheck_) {
        nextIntegrityCheck_ = time_ + kIntegrityEvery;
        if (std::string what = saveIntegrity(); !what.empty())
            return fail(what);
    }
    return true;
}

std::string Monkey::negativeCount() const {
    if (CoinWallet::coins() < 0)
        return "coins " + std::to_string(CoinWallet::coins());
    if (LivesManager::getLives() < 0)
        return "lives " + std::to_string(LivesManager::getLives());
    for (int item = 0; item <= kLastCountedItem; ++item)
        if (const int count = InventoryManager::itemCount(static_cast<GameItem>(item)); count < 0)
            return "item " + std::to_string(item) + " count " + std::to_string(count);
    return {};
}

// Every unit reported bought is either still on its saved counter or was taken off it to be
// granted; nothing is reported that was not asked for.
std::string Monkey::unbalancedBooks() const {
    auto& store = engine::SettingsStore::instance();
    for (int product = kFirstProduct; product <= kLastProduct; ++product) {
        const auto at = static_cast<size_t>(product);
        const long waiting = store.getInt(boughtCounterKey(product), 0);
        if (books_.reported[at] > books_.requested[at] || books_.reported[at] != books_.taken[at] + waiting)
            return "purchase books of product " + std::to_string(product) + ": requested " +
                   std::to_string(books_.requested[at]) + ", reported " +
                   std::to_string(books_.reported[at]) + ", granted " + std::to_string(books_.taken[at]) +
                   ", waiting " + std::to_string(waiting);
    }
    return {};
}

std::string Monkey::saveIntegrity() const {
    std::error_code ec;
    if (!fs::exists(savePath_, ec))
        return {};
    sqlite3* db = nullptr;
    std::string result = "the save cannot be opened for its integrity check";
    if (sqlite3_open_v2(savePath_.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            result =
                text && std::string(text) == "ok" ? "" : "save integrity: " + std::string(text ? text : "?");
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return result;
}

void Monkey::reportEnd() {
    // A run that ends cleanly books what its last frames granted.
    updateBooks();
    std::string reached;
    for (const auto& [name, times] : reached_)
        reached += (reached.empty() ? "" : " ") + name + "x" + std::to_string(times);
    report_.line("monkey", "reached " + std::to_string(reached_.size()) + ": " + reached);
    long requested = 0, reported = 0, taken = 0;
    for (size_t i = 0; i < books_.requested.size(); ++i) {
        requested += books_.requested[i];
        reported += books_.reported[i];
        taken += books_.taken[i];
    }
    report_.line("monkey", "steps " + std::to_string(steps_) + " purchases requested " +
                               std::to_string(requested) + " reported " + std::to_string(reported) +
                               " granted " + std::to_string(taken));
}
