#include "play/LevelDataManager.h"

#include <cjson/cJSON.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstring>
#include <memory>
#include <optional>

#include "app/Masking.h"
#include "app/ProcessState.h"
#include "app/Settings.h"
#include "engine/Clock.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "play/CardKinds.h"

namespace {

LevelData& current() {
    static LevelData data;
    return data;
}

using Json = std::unique_ptr<cJSON, decltype(&cJSON_Delete)>;

// The document parsed last, kept until the next level file has been read: freed then, its blocks go
// straight to the next parse, where freeing it before the file's buffer is taken would have the
// allocator merge them all back first. That merge cost as much again as the rest of the load.
Json& lastDocument() {
    static Json document(nullptr, &cJSON_Delete);
    return document;
}

// The refusal logged last, so that asking again for a refused file does not fill the log.
std::string& lastRefusal() {
    static std::string line;
    return line;
}

// The main desk of the level before the last, kept for its storage: the next load overwrites its
// records and their lists rather than freeing them and allocating them again.
std::vector<CardData>& spareDesk() {
    static std::vector<CardData> desk;
    return desk;
}

[[maybe_unused]] const bool registered = ProcessState::registerReset([] {
    current() = LevelData{};
    lastDocument().reset();
    lastRefusal().clear();
    spareDesk() = {};
});

// Reading stops at the first thing wrong with the file; `why` says what it was.
struct Refusal {
    std::string why;
};
using Check = std::optional<Refusal>;

// cJSON's own type tests are calls into the library, made about ten times a card.
bool isType(int type, const cJSON* item) {
    return item && (item->type & 0xFF) == type;
}

const cJSON* member(const cJSON* object, const char* key) {
    return cJSON_GetObjectItemCaseSensitive(object, key);
}

Check requiredInt(const cJSON* root, const char* key, int& out) {
    const cJSON* item = member(root, key);
    if (!item)
        return Refusal{std::string("missing \"") + key + "\""};
    if (!isType(cJSON_Number, item))
        return Refusal{std::string("\"") + key + "\" is not a number"};
    out = item->valueint;
    return std::nullopt;
}

// `what` names the value; it is called, and the message built, only when the value is refused.
template <typename What>
Check inRange(int value, int low, int high, What what) {
    if (value >= low && value <= high)
        return std::nullopt;
    return Refusal{std::string(what()) + " is outside " + std::to_string(low) + ".." + std::to_string(high)};
}

Check requiredList(const cJSON* root, const char* key, std::vector<int>& out) {
    const cJSON* item = member(root, key);
    if (!item)
        return Refusal{std::string("missing \"") + key + "\""};
    if (!isType(cJSON_Array, item))
        return Refusal{std::string("\"") + key + "\" is not an array"};
    for (const cJSON* entry = item->child; entry; entry = entry->next) {
        if (!isType(cJSON_Number, entry))
            return Refusal{std::string("\"") + key + "\" holds a non-number"};
        out.push_back(entry->valueint);
    }
    return std::nullopt;
}

// How a card key reaches its record. Plain keys take any integer; the counters marked Positive
// count only from 1 up, a value of 0 or below being treated as absent.
enum class Rule { Id, Special, Suit, X, Y, Plain, Positive, Covers };

struct CardKey {
    const char* name;
    Rule rule;
    std::int32_t CardData::*field;
    int max = INT_MAX;  // a larger value refuses the file
};

constexpr int kCounter = LevelDataManager::kMaxCounter;

constexpr CardKey kCardKeys[] = {
    {"id", Rule::Id, &CardData::id},
    {"special", Rule::Special, nullptr},
    {"t", Rule::Suit, nullptr},
    {"x", Rule::X, nullptr},
    {"y", Rule::Y, nullptr},
    {"r", Rule::Plain, &CardData::rotation},
    {"z", Rule::Plain, &CardData::zOrder},
    {"i", Rule::Plain, &CardData::dealIndex, LevelDataManager::kMaxDeskCards},
    {"l", Rule::Plain, &CardData::wheat, kCounter},
    {"b", Rule::Plain, &CardData::bombCount, kCounter},
    {"s", Rule::Plain, &CardData::sandglassCount, kCounter},
    {"g", Rule::Plain, &CardData::coinBonus, kCounter},
    {"sn", Rule::Positive, &CardData::cloudCount, kCounter},
    {"fl", Rule::Positive, &CardData::flowerCount, kCounter},
    {"st", Rule::Positive, &CardData::medusaCount, kCounter},
    {"sf", Rule::Positive, &CardData::snowflakeCount, kCounter},
    {"ti", Rule::Positive, &CardData::wildWave, kCounter},
    {"cl", Rule::Positive, &CardData::leafCount, kCounter},
    {"var", Rule::Positive, &CardData::rankShift, kCounter},
    {"tu", Rule::Positive, &CardData::tumbler, kCounter},
    {"h", Rule::Positive, &CardData::robotCount, kCounter},
    {"w", Rule::Positive, &CardData::woodpecker, kCounter},
    {"o", Rule::Covers, nullptr},
};

// The loader meets about ten keys per card, so a key is found by a slot of its first two letters,
// which no two card keys share.
constexpr std::size_t kKeySlots = 128;

constexpr std::size_t keySlot(const char* name) {
    const auto first = static_cast<unsigned char>(name[0]);
    const auto second = first ? static_cast<unsigned char>(name[1]) : 0u;
    return (first + 2u * second) % kKeySlots;
}

constexpr bool keySlotsAreDistinct() {
    for (size_t i = 0; i < std::size(kCardKeys); ++i)
        for (size_t j = i + 1; j < std::size(kCardKeys); ++j)
            if (keySlot(kCardKeys[i].name) == keySlot(kCardKeys[j].name))
                return false;
    return true;
}
static_assert(keySlotsAreDistinct(), "two card keys share a slot");

constexpr auto kKeyBySlot = [] {
    std::array<int, kKeySlots> slots{};
    slots.fill(-1);
    for (size_t i = 0; i < std::size(kCardKeys); ++i)
        slots[keySlot(kCardKeys[i].name)] = static_cast<int>(i);
    return slots;
}();

// Card keys are a few letters long: compared in line rather than by a call.
bool sameName(const char* a, const char* b) {
    while (*a && *a == *b)
        ++a, ++b;
    return *a == *b;
}

const CardKey* cardKey(const char* name) {
    const int index = kKeyBySlot[keySlot(name)];
    if (index < 0 || !sameName(kCardKeys[index].name, name))
        return nullptr;
    return &kCardKeys[index];
}

// "num" (-1 stands for any rank of the suit), then the two faces in their order.
const char* readSpecial(const cJSON* special, CardData& record) {
    if (!isType(cJSON_Object, special))
        return "has a \"special\" that is not an object";
    const cJSON* up = nullptr;
    const cJSON* down = nullptr;
    for (const cJSON* item = special->child; item; item = item->next) {
        if (!isType(cJSON_Number, item))
            continue;
        if (std::strcmp(item->string, "num") == 0)
            record.number = item->valueint == -1 ? CardKind::AnyRank : item->valueint;
        else if (std::strcmp(item->string, "inversedUp") == 0)
            up = item;
        else if (std::strcmp(item->string, "inversedDown") == 0)
            down = item;
    }
    if (up)
        record.faces.push_back(up->valueint);
    if (down)
        record.faces.push_back(down->valueint);
    return nullptr;
}

const char* readCovers(const cJSON* o, CardData& record) {
    if (!isType(cJSON_Array, o))
        return "has an \"o\" that is not a list of ids";
    for (const cJSON* id = o->child; id; id = id->next) {
        if (!isType(cJSON_Number, id))
            return "has an \"o\" that is not a list of ids";
        record.coveredBy.push_back(id->valueint);
    }
    return nullptr;
}

// One walk over the card's members (the loader's hot path); says what is wrong with the card, if
// anything. A key that is not a number where one is expected counts as absent.
std::optional<std::string> readCardInto(const cJSON* card, CardData& record) {
    if (!isType(cJSON_Object, card))
        return "is not an object";
    bool hasId = false;
    std::optional<int> type;
    for (const cJSON* item = card->child; item; item = item->next) {
        const CardKey* key = cardKey(item->string);
        if (!key)
            continue;
        const bool number = isType(cJSON_Number, item);
        const int value = item->valueint;
        if (number && value > key->max)
            return std::string("has \"") + key->name + "\" above " + std::to_string(key->max);
        const char* problem = nullptr;
        switch (key->rule) {
            case Rule::Id:
                hasId = number;
                if (number)
                    record.*key->field = value;
                break;
            case Rule::Special:
                problem = readSpecial(item, record);
                break;
            case Rule::Suit:
                if (number)
                    type = value;
                break;
            case Rule::X:
                if (number)
                    record.position.x = static_cast<float>(value);
                break;
            case Rule::Y:
                if (number)
                    record.position.y = static_cast<float>(value);
                break;
            case Rule::Plain:
                if (number)
                    record.*key->field = value;
                break;
            case Rule::Positive:
                if (number && value >= 1)
                    record.*key->field = value;
                break;
            case Rule::Covers:
                problem = readCovers(item, record);
                break;
        }
        if (problem)
            return std::string(problem);
    }
    // Seeded again for every card: the cards drawing a suit within one second all draw the same.
    engine::Random::seed(static_cast<unsigned>(engine::Clock::epochSeconds()));
    record.type = type && *type >= 0 ? *type : engine::Random::next() % 4;
    if (!hasId)
        return std::string("has no \"id\"");
    return std::nullopt;
}

// Every desk must be playable to its end: ids unique, every covering id a card of the same desk, and
// no card covered, directly or through others, by itself.
Check checkCovers(const std::vector<CardData>& cards, const std::string& what) {
    // 32-bit indexes keep these lists within the allocator's small blocks.
    using Index = std::uint32_t;
    const Index n = static_cast<Index>(cards.size());
    std::vector<std::pair<int, Index>> byId(n);
    for (Index i = 0; i < n; ++i)
        byId[i] = {cards[i].id, i};
    std::sort(byId.begin(), byId.end());
    for (Index i = 1; i < n; ++i)
        if (byId[i].first == byId[i - 1].first)
            return Refusal{what + ": card id " + std::to_string(byId[i].first) + " appears twice"};
    // The covering cards of card i, as indexes: edges[start[i] .. start[i + 1]).
    std::vector<Index> edges;
    std::vector<Index> start(n + 1);
    for (Index i = 0; i < n; ++i) {
        start[i] = static_cast<Index>(edges.size());
        for (int id : cards[i].coveredBy) {
            auto found = std::lower_bound(byId.begin(), byId.end(), std::make_pair(id, Index{0}));
            if (found == byId.end() || found->first != id)
                return Refusal{what + ": card " + std::to_string(cards[i].id) +
                               " is covered by unknown card " + std::to_string(id)};
            edges.push_back(found->second);
        }
    }
    start[n] = static_cast<Index>(edges.size());
    // Depth-first along the covering cards; meeting a card still on the path closes a cycle.
    enum : char { Unseen, OnPath, Done };
    std::vector<char> state(n, Unseen);
    std::vector<std::pair<Index, Index>> path;  // card, next edge
    for (Index root = 0; root < n; ++root) {
        if (state[root] != Unseen)
            continue;
        state[root] = OnPath;
        path.emplace_back(root, start[root]);
        while (!path.empty()) {
            const Index card = path.back().first;
            const Index edge = path.back().second++;
            if (edge == start[card + 1]) {
                state[card] = Done;
                path.pop_back();
                continue;
            }
            const Index next = edges[edge];
            if (state[next] == OnPath)
                return Refusal{what + ": cards cover each other in a cycle"};
            if (state[next] == Unseen) {
                state[next] = OnPath;
                path.emplace_back(next, start[next]);
            }
        }
    }
    return std::nullopt;
}

// The desk's record at index, reset to a fresh record's values. One already there is assigned from a
// fresh record, which keeps the storage of its lists.
CardData& freshRecord(std::vector<CardData>& desk, size_t index) {
    static const CardData fresh;
    if (index == desk.size())
        return desk.emplace_back();
    return desk[index] = fresh;
}

Check readDesk(const cJSON* desk, const std::string& what, std::vector<CardData>& out) {
    if (!isType(cJSON_Array, desk))
        return Refusal{what + " is not an array"};
    if (cJSON_GetArraySize(desk) > LevelDataManager::kMaxDeskCards)
        return Refusal{what + " holds more than " + std::to_string(LevelDataManager::kMaxDeskCards) +
                       " cards"};
    size_t count = 0;  // the desk's storage comes from the level before last, grown as needed
    for (const cJSON* card = desk->child; card; card = card->next) {
        CardData& record = freshRecord(out, count++);
        if (auto problem = readCardInto(card, record))
            return Refusal{what + ": card object " + std::to_string(count) + " " + *problem};
        if (!cardNodeKind(record))
            return Refusal{what + ": card " + std::to_string(record.id) + " has unknown kind " +
                           std::to_string(record.type)};
        if (record.type == CardKind::Number)
            if (auto bad = inRange(record.number, 0, LevelDataManager::kMaxNumberCard,
                                   [&] { return what + ": number card " + std::to_string(record.id); }))
                return bad;
    }
    out.resize(count);
    return checkCovers(out, what);
}

Check readSpare(const cJSON* spare, LevelData& level) {
    if (!isType(cJSON_Object, spare))
        return Refusal{"\"spare\" is not an object"};
    const cJSON* desks = member(spare, "desks");
    if (!isType(cJSON_Array, desks))
        return Refusal{"\"spare\" has no \"desks\" array"};
    if (cJSON_GetArraySize(desks) > LevelDataManager::kMaxExtraDesks)
        return Refusal{"\"spare\" holds more than " + std::to_string(LevelDataManager::kMaxExtraDesks) +
                       " desks"};
    for (const cJSON* element = desks->child; element; element = element->next) {
        const std::string what = "spare desk " + std::to_string(level.extraTablesCards.size() + 1);
        if (!isType(cJSON_Object, element))
            return Refusal{what + " is not an object"};
        if (auto bad = readDesk(member(element, "desk"), what, level.extraTablesCards.emplace_back()))
            return bad;
    }
    return std::nullopt;
}

// Prices, rewards and scores are amounts the wallet and the score bar add up.
Check checkAmounts(const LevelData& level, int rewardCoins) {
    const std::pair<const char*, const std::vector<int>*> lists[] = {
        {"\"continuousRewardScores\"", &level.continuousRewardScores},
        {"\"bottomCardCost\"", &level.bottomCardCost},
        {"\"cancelCost\"", &level.cancelCost},
        {"\"boosterCost\"", &level.boosterCost},
        {"\"continuousRewardCoins\"", &level.continuousRewardCoins},
        {"\"bottomCardRewardScores\"", &level.bottomCardRewardScores},
        {"\"wildCost\"", &level.wildCost},
        {"\"starScores\"", &level.starScores},
    };
    constexpr int kMax = LevelDataManager::kMaxAmount;
    for (const auto& [name, list] : lists)
        for (int value : *list)
            if (auto bad =
                    inRange(value, 0, kMax, [name = name] { return std::string("an entry of ") + name; }))
                return bad;
    return inRange(rewardCoins, 0, kMax, [] { return "\"bottomCardRewardCoins\""; });
}

Check checkTables(const LevelData& level) {
    if (level.wildCost.empty())
        return Refusal{"\"wildCost\" is empty"};
    const auto& stars = level.starScores;
    if (stars.size() < 3)
        return Refusal{"\"starScores\" holds fewer than 3 entries"};
    // The score bar divides by the top threshold.
    if (stars[2] < 1 || stars[0] > stars[1] || stars[1] > stars[2])
        return Refusal{"\"starScores\" are not positive and ascending"};
    return std::nullopt;
}

// The keys in the order the game reads them.
Check readLevel(const cJSON* root, LevelData& level) {
    if (!isType(cJSON_Object, root))
        return Refusal{"not a JSON object"};
    std::vector<int> rewardCoins;
    Check bad;
    if ((bad = requiredInt(root, "bottomNum", level.bottomNum)) ||
        (bad = requiredList(root, "bottomCardRewardCoins", rewardCoins)) ||
        (bad = requiredList(root, "continuousRewardScores", level.continuousRewardScores)) ||
        (bad = requiredList(root, "bottomCardCost", level.bottomCardCost)) ||
        (bad = requiredInt(root, "cardSendInterval", level.cardSendInterval)) ||
        (bad = requiredInt(root, "cardFlyInterval", level.cardFlyInterval)) ||
        (bad = requiredList(root, "cancelCost", level.cancelCost)) ||
        (bad = requiredList(root, "boosterCost", level.boosterCost)) ||
        (bad = requiredList(root, "continuousRewardCoins", level.continuousRewardCoins)) ||
        (bad = requiredInt(root, "passRate", level.passRate)) ||
        (bad = requiredInt(root, "sendCardPosY", level.sendCardPosY)) ||
        (bad = requiredList(root, "bottomCardRewardScores", level.bottomCardRewardScores)) ||
        (bad = requiredList(root, "wildCost", level.wildCost)) ||
        (bad = requiredList(root, "boosterType", level.boosterType)) ||
        (bad = requiredList(root, "starScores", level.starScores)) || (bad = checkTables(level)))
        return bad;
    level.bottomCardRewardCoins = rewardCoins.empty() ? 10 : rewardCoins.front();
    if ((bad =
             inRange(level.bottomNum, 0, LevelDataManager::kMaxStockCards, [] { return "\"bottomNum\""; })) ||
        (bad = checkAmounts(level, level.bottomCardRewardCoins)))
        return bad;
    if (const cJSON* spare = member(root, "spare")) {
        if ((bad = readSpare(spare, level)))
            return bad;
    }
    const cJSON* desk = member(root, "desk");
    if (!desk)
        return Refusal{"missing \"desk\""};
    if ((bad = readDesk(desk, "\"desk\"", level.cards)))
        return bad;
    // An empty main desk would win the level before a card was played.
    if (level.cards.empty())
        return Refusal{"\"desk\" holds no card"};
    return std::nullopt;
}

Check parseLevel(std::vector<unsigned char>& bytes, LevelData& level) {
    if (bytes.empty())
        return Refusal{"missing or empty"};
    masking::maskLevel(bytes.data(), bytes.size());
    // The unmasked text ends at its first NUL.
    const char* text = reinterpret_cast<const char*>(bytes.data());
    const void* end = std::memchr(bytes.data(), 0, bytes.size());
    const size_t length = end ? static_cast<const unsigned char*>(end) - bytes.data() : bytes.size();
    Json& document = lastDocument();
    document.reset();  // before the parse, which takes over its blocks
    document.reset(cJSON_ParseWithLength(text, length));
    if (!document)
        return Refusal{"not JSON after unmasking"};
    return readLevel(document.get(), level);
}

const std::vector<CardData>& desk(int d) {
    const auto& extra = current().extraTablesCards;
    if (d >= 1 && d <= static_cast<int>(extra.size()))
        return extra[d - 1];
    return current().cards;
}

int costAt(const std::vector<int>& costs, int n, int none) {
    if (costs.empty())
        return none;
    if (n >= 0 && n < static_cast<int>(costs.size()))
        return costs[n];
    return costs.back();
}

}  // namespace

int LevelDataManager::level() {
    return std::clamp(getIntSetting("card_level", 1), 1, kLastLevel);
}

void LevelDataManager::setLevel(int n) {
    setIntSetting("card_level", n);
}

std::string LevelDataManager::levelFileName(int n) {
    return "take/genericity" + std::to_string(n) + ".data";
}

bool LevelDataManager::hasLevelFile(int n) {
    return engine::FileUtils::instance().exists(levelFileName(n));
}

bool LevelDataManager::loadLevel(int n) {
    const std::string name = levelFileName(n);
    return loadLevelBytes(engine::FileUtils::instance().readBytes(name), name);
}

bool LevelDataManager::loadLevelBytes(std::vector<unsigned char> masked, const std::string& name) {
    LevelData level;
    level.cards = std::move(spareDesk());
    const Check refusal = parseLevel(masked, level);
    if (refusal) {
        std::string line = name + " refused: " + refusal->why;
        if (line != lastRefusal())
            engine::log("level", "%s", line.c_str());
        lastRefusal() = std::move(line);
    } else {
        std::swap(current(), level);
        lastRefusal().clear();
    }
    spareDesk() = std::move(level.cards);
    return !refusal;
}

CardData LevelDataManager::readCard(const cJSON* card) {
    CardData record;
    readCardInto(card, record);
    return record;
}

const LevelData& LevelDataManager::data() {
    return current();
}

int LevelDataManager::deskCount() {
    return 1 + static_cast<int>(current().extraTablesCards.size());
}

int LevelDataManager::deskCardCount(int d) {
    return static_cast<int>(desk(d).size());
}

const CardData& LevelDataManager::deskCard(int d, int index) {
    static const CardData none;
    const auto& cards = desk(d);
    if (index < 0 || index >= static_cast<int>(cards.size()))
        return none;
    return cards[index];
}

int LevelDataManager::undoCost(int n) {
    return costAt(current().cancelCost, n, 100);
}

int LevelDataManager::addFiveCost(int n) {
    return costAt(current().bottomCardCost, n, 1000);
}
