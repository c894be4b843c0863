/*
 * Forwards typed reads and writes to the one engine settings store and adds integer lists on top
 * of its strings. A list read goes from the stored text through splitList to readIntList, which
 * converts the pieces and pads with zeros. A list write goes through joinIntList, whose output
 * splitList can cut up again.
 */
#include "app/Settings.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "engine/SettingsStore.h"

namespace {
engine::SettingsStore& store() {
    return engine::SettingsStore::instance();
}

// Like atoi, but a number past the int range is held at its end instead of wrapping.
int toInt(const std::string& piece) {
    // strtoll stops at the first character that is no digit and gives 0 when there is none, so
    // "12x" reads 12 and "x" reads 0.
    const long long value = std::strtoll(piece.c_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

// The pieces of a saved list; an empty text has none.
std::vector<std::string> splitList(const std::string& text) {
    std::vector<std::string> pieces;
    if (text.empty())
        return pieces;
    // Opens the first piece, so a text with n stars gives n + 1 pieces: "5**7" becomes "5", "" and
    // "7", and the middle one later reads 0.
    pieces.emplace_back();
    for (char c : text) {
        if (c == '*')
            pieces.emplace_back();
        else
            pieces.back() += c;
    }
    return pieces;
}

std::vector<int> readIntList(const std::vector<std::string>& pieces, size_t count, size_t minimumPieces) {
    std::vector<int> values(count, 0);
    if (pieces.size() < minimumPieces)
        return values;
    for (size_t i = 0; i < count && i < pieces.size(); ++i)
        values[i] = toInt(pieces[i]);
    return values;
}
}  // namespace

int getIntSetting(const std::string& key, int defaultValue) {
    return store().getInt(key, defaultValue);
}
void setIntSetting(const std::string& key, int value) {
    store().setInt(key, value);
}
bool getBoolSetting(const std::string& key, bool defaultValue) {
    return store().getBool(key, defaultValue);
}
void setBoolSetting(const std::string& key, bool value) {
    store().setBool(key, value);
}
std::string getStringSetting(const std::string& key, const std::string& defaultValue) {
    return store().getString(key, defaultValue);
}
void setStringSetting(const std::string& key, const std::string& value) {
    store().setString(key, value);
}

double getDoubleSetting(const std::string& key, double defaultValue) {
    return store().getDouble(key, defaultValue);
}
void setDoubleSetting(const std::string& key, double value) {
    store().setDouble(key, value);
}

std::vector<int> getIntListSetting(const std::string& key, size_t count, size_t minimumPieces) {
    return readIntList(splitList(getStringSetting(key, "")), count, minimumPieces);
}

std::vector<int> getWholeIntListSetting(const std::string& key, size_t minimumCount, size_t minimumPieces) {
    const std::vector<std::string> pieces = splitList(getStringSetting(key, ""));
    // The longer length wins, so no saved piece is cut off: "1*2*3" with a minimumCount of 5 gives
    // 1, 2, 3, 0, 0. With a minimumPieces of 4 the same text gives five zeros.
    return readIntList(pieces, std::max(pieces.size(), minimumCount), minimumPieces);
}

std::string joinIntList(const std::vector<int>& values) {
    std::string text;
    for (size_t i = 0; i < values.size(); ++i) {
        // No star goes before the first value, since it would read back as an extra leading 0.
        if (i)
            text += '*';
        text += std::to_string(values[i]);
    }
    return text;
}

void setIntListSetting(const std::string& key, const std::vector<int>& values) {
    setStringSetting(key, joinIntList(values));
}
