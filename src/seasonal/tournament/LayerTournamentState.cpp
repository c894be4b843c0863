/*
 * Keeps the tournament's rules apart from its screen: stars, opponents, ranking, prizes and the
 * change of round. Settings hold the stored state, while names and vectorStars are working copies
 * loaded when missing. At a change of round the order matters: settleRound pays from the old
 * stars, finals, index and end time, and only then does reset overwrite them. Ranking inserts the
 * player into the opponents' list, so nameAt and starsAt shift the opponents behind the player by
 * one.
 */
#include <algorithm>
#include <charconv>
#include <type_traits>

#include "app/ActivityScheduler.h"
#include "app/GameClock.h"
#include "app/LocalText.h"
#include "app/ProcessState.h"
#include "app/Settings.h"
#include "app/Utilities.h"
#include "engine/Random.h"
#include "events/EventClock.h"
#include "play/LevelDataManager.h"
#include "play/Saturating.h"
#include "seasonal/tournament/LayerTournament.h"
#include "store/LayerInbox.h"

namespace {
constexpr const char* kIndexKey = "tournament_idx";
constexpr const char* kShowedKey = "tournament_showed";
constexpr const char* kUserStarKey = "tournament_user_star";
constexpr const char* kNamesKey = "tournament_names";
constexpr const char* kEndStarsKey = "tournament_end_stars";
constexpr int kLevelAbove = 30;
constexpr int kNameLength = 9;
constexpr int kUserLabelId = 538;
// 26 + 26 + 10 + 2 = 64 characters, which kAlphabetSize must match. '*' must stay out, as it
// separates the names in the stored list.
constexpr const char* kNameAlphabet = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_#";
constexpr int kAlphabetSize = 64;

// A stored opponent's stars: plain decimal digits that fit an int.
bool readStars(const std::string& piece, int& value) {
    const char* end = piece.data() + piece.size();
    // from_chars takes no leading spaces or plus sign and reports overflow; last == end refuses
    // trailing text as in "12a", and the value test refuses "-5".
    const auto [last, error] = std::from_chars(piece.data(), end, value);
    return !piece.empty() && error == std::errc() && last == end && value >= 0;
}

template <typename T>
std::string joined(const std::vector<T>& values) {
    std::string text;
    for (size_t i = 0; i < values.size(); ++i) {
        if (i > 0)
            text += '*';
        if constexpr (std::is_same_v<T, int>)
            text += std::to_string(values[i]);
        else
            text += values[i];
    }
    return text;
}

// Clearing is enough: the next userRank or nameAt finds its list empty and loads it from the
// settings again.
[[maybe_unused]] const bool registered = ProcessState::registerReset([] {
    LayerTournament::names.clear();
    LayerTournament::vectorStars.clear();
});
}  // namespace

const std::array<int, LayerTournament::kPrizePlaces> LayerTournament::rewardCoins = {
    90000, 45000, 30000, 24000, 21000, 18000, 15000, 12000, 9000, 6000};
const std::array<int, LayerTournament::kPlaces> LayerTournament::endStars = {
    174, 90, 80, 54, 46, 42, 28, 25, 23, 19, 14, 14, 11, 11, 11, 9, 8, 6, 6, 5, 5, 4, 4, 3, 3, 3, 2, 1, 1, 1};
std::vector<std::string> LayerTournament::names;
std::vector<int> LayerTournament::vectorStars;

EventClock& LayerTournament::clock() {
    static EventClock clock(EActivitiesType::Tournament, kSpan);
    return clock;
}

int LayerTournament::secondsLeft() {
    return clock().secondsLeft();
}

int LayerTournament::endTime() {
    return clock().endTime();
}

void LayerTournament::cacheEndTime(int end) {
    clock().cacheEndTime(end);
}

void LayerTournament::addUserStars(int n) {
    if (secondsLeft() > 0 && n > 0)
        setIntSetting(kUserStarKey, saturatingAdd(userStars(), n));
}

bool LayerTournament::canAutoShow() {
    return LevelDataManager::level() > kLevelAbove && secondsLeft() > 0 && getIntSetting(kShowedKey, 0) == 0;
}

void LayerTournament::markNoticeShown() {
    setIntSetting(kShowedKey, 1);
}

// More than a question: a true answer also pays the finished round. Because that clears the stars,
// the settleRound in reset then has nothing left to pay.
bool LayerTournament::needsRestart() {
    if (!ActivityRegistry::needsRestart(EActivitiesType::Tournament))
        return false;
    settleRound();
    return true;
}

void LayerTournament::reset() {
    // Must come before the index moves on, since odd rounds pay a third: first place under index 4
    // earns 90000, but under index 5 it would get 30000.
    settleRound();
    setIntSetting(kShowedKey, 0);
    setIntSetting(kIndexKey, saturatingAdd(roundIndex(), 1));
    setIntSetting(kUserStarKey, 0);
    generateNames();
    generateEndStars();
    // The round lasts as long as the part of the day already elapsed.
    const int elapsed = localHour() * 3600 + localMinute() * 60 + localSecond();
    const int end = saturatingAdd(nowSeconds(), elapsed);
    // Both get the same end: secondsLeft goes by the clock, while the prize mail takes its time
    // from the scheduler.
    cacheEndTime(end);
    ActivityScheduler::setEndTime(EActivitiesType::Tournament, end);
}

void LayerTournament::settleRound() {
    if (userStars() < 1)
        return;
    // Ranked against the final stars, whatever fraction of them the screens last computed.
    loadEndStars(true);
    const int rank = userRank();
    // The rank is taken first because without stars userRank gives 30. Places past the tenth have
    // their stars cleared too but get no mail.
    setIntSetting(kUserStarKey, 0);
    if (rank < kPrizePlaces)
        LayerInbox::addMail(rank + 1, rewardForRank(rank),
                            ActivityScheduler::getEndTime(EActivitiesType::Tournament));
}

std::string LayerTournament::randomName() {
    std::string name;
    for (int i = 0; i < kNameLength; ++i)
        name += kNameAlphabet[engine::Random::next() % kAlphabetSize];
    return name;
}

void LayerTournament::generateNames() {
    names.clear();
    for (int i = 0; i < kPlaces; ++i)
        names.push_back(randomName());
    setStringSetting(kNamesKey, joined(names));
}

void LayerTournament::loadNames() {
    names.clear();
    std::vector<std::string> pieces = splitString(getStringSetting(kNamesKey, ""), "*", false);
    // Every place needs a name: anything but 30 of them is a list to replace.
    const bool whole =
        pieces.size() == kPlaces &&
        std::none_of(pieces.begin(), pieces.end(), [](const std::string& n) { return n.empty(); });
    if (whole)
        names = std::move(pieces);
    else
        generateNames();
}

void LayerTournament::generateEndStars() {
    vectorStars.clear();
    // A draw of 0 turns 174 into 156 and a draw of 19 turns it into 189, fractions dropped.
    for (int base : endStars)
        vectorStars.push_back(base * (90 + engine::Random::next() % 20) / 100);
    // Neighbours can swap, as 90 may fall to 81 while 80 rises to 87, and userRank needs the
    // highest first.
    std::sort(vectorStars.begin(), vectorStars.end(), std::greater<>());
    setStringSetting(kEndStarsKey, joined(vectorStars));
}

void LayerTournament::loadEndStars(bool full) {
    vectorStars.clear();
    const std::vector<std::string> pieces = splitString(getStringSetting(kEndStarsKey, ""), "*", false);
    for (const std::string& piece : pieces) {
        int value = 0;
        if (!readStars(piece, value))
            break;
        vectorStars.push_back(value);
    }
    // The second test catches a surplus: 30 good pieces and a bad thirty-first leave 30 stars but
    // 31 pieces.
    if (vectorStars.size() != kPlaces || pieces.size() != kPlaces) {
        // Fresh finals are used as they are.
        generateEndStars();
        return;
    }
    const int left = full ? 0 : secondsLeft();
    // With 86400 seconds left the factor is 0.5 and a final of 174 counts as 87. A round that is
    // over gives -1, taken as 0, so the finals stand whole.
    const float elapsed = static_cast<float>(kSpan - std::max(left, 0)) / static_cast<float>(kSpan);
    for (int& v : vectorStars)
        v = static_cast<int>(elapsed * static_cast<float>(v));
}

void LayerTournament::loadStarsWhenShort() {
    if (vectorStars.size() < kPlaces)
        loadEndStars(false);
}

int LayerTournament::userStars() {
    return getIntSetting(kUserStarKey, 0);
}

int LayerTournament::userRank() {
    loadStarsWhenShort();
    const int stars = userStars();
    if (stars <= 0)
        return kUnranked;
    // The first match is the best place, and a tie goes to the player: against 174, 90, 80, 54 the
    // player's 80 stars take index 2.
    for (size_t i = 0; i < vectorStars.size() && i < kPlaces; ++i)
        if (stars >= vectorStars[i])
            return static_cast<int>(i);
    return kUnranked;
}

int LayerTournament::roundIndex() {
    return getIntSetting(kIndexKey, 0);
}

std::string LayerTournament::nameAt(int n) {
    const int rank = userRank();
    if (n == rank)
        return localString(kUserLabelId);
    if (names.empty())
        loadNames();
    // With the player at index 2, place 3 shows opponent 2. Unranked means 30, so places 0 to 29
    // show the opponents unshifted.
    const int index = n < rank ? n : n - 1;
    return index >= 0 && static_cast<size_t>(index) < names.size() ? names[static_cast<size_t>(index)] : "";
}

int LayerTournament::starsAt(int n) {
    const int rank = userRank();
    if (n == rank)
        return userStars();
    const int index = n < rank ? n : n - 1;
    return index >= 0 && static_cast<size_t>(index) < vectorStars.size()
               ? vectorStars[static_cast<size_t>(index)]
               : 0;
}

int LayerTournament::rewardForRank(int i) {
    if (i < 0 || i >= kPrizePlaces)
        return 0;
    const int coins = rewardCoins[static_cast<size_t>(i)];
    return roundIndex() % 2 != 0 ? coins / 3 : coins;
}
