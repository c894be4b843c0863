/*
 * Looks up texts by row and language in two stores: a fixed array filled by loadLocalTexts, and a
 * cache of one feature table that LocalText::getCell refills when another file is asked for.
 * Lookups in the current language read the setting each time, so changing it needs no reload. The
 * registered reset empties both stores, and the main strings then stay empty until loadLocalTexts
 * runs again.
 */
#include "app/LocalText.h"

#include <array>

#include "app/ProcessState.h"
#include "app/Settings.h"

namespace {
using LanguageRow = std::array<std::string, kLanguageCount>;
std::array<LanguageRow, kStringCount> anLangStrings;

// Lookups return references, so a failed one needs an object that outlives the call.
const std::string kEmpty;

// Indexed by language - 1, because language 0 is answered without the table: language 1 gives 2
// and language 2 gives 1.
constexpr std::array<int, kLanguageCount - 1> kLanguageListEntries = {2,  1,  4,  3,  5,  6,  7,  8,  9,  10,
                                                                      24, 22, 12, 20, 27, 21, 13, 23, 26, 16,
                                                                      11, 14, 25, 17, 18, 15, 19, 28, 29};

bool validLanguage(int language) {
    return language >= 0 && language < kLanguageCount;
}

void clearLocalTexts() {
    for (auto& row : anLangStrings)
        row.fill({});
    LocalText::lastLangFile.clear();
    LocalText::allLines.clear();
}

[[maybe_unused]] const bool registered = ProcessState::registerReset(clearLocalTexts);
}  // namespace

std::string LocalText::lastLangFile;
TextRows LocalText::allLines;

int currentLanguage() {
    const int language = getIntSetting("table_level_index", 0);
    return validLanguage(language) ? language : 0;
}

void setLanguageIndex(int language) {
    setIntSetting("table_level_index", language);
}

int languageTableValue() {
    const int language = currentLanguage();
    return language == 0 ? 0 : kLanguageListEntries[language - 1];
}

void loadLocalTexts() {
    const TextRows rows = readTextTable("inspector/table_level.csv");
    // Surplus rows and cells are ignored; a slot the file does not cover keeps what it held.
    for (size_t id = 0; id < rows.size() && id < anLangStrings.size(); ++id)
        for (size_t language = 0; language < rows[id].size() && language < kLanguageCount; ++language)
            anLangStrings[id][language] = rows[id][language];
}

const std::string& localString(int id) {
    return localStringIn(id, currentLanguage());
}

const std::string& localStringIn(int id, int language) {
    if (id < 0 || id >= kStringCount || !validLanguage(language))
        return kEmpty;
    return anLangStrings[id][language];
}

std::string LocalText::getCell(const std::string& file, int row) {
    // A row outside the held table counts as not cached, so asking for it reads the file again.
    const bool cached = file == lastLangFile && row >= 0 && static_cast<size_t>(row) < allLines.size();
    if (!cached) {
        lastLangFile = file;
        allLines = readTextTable("inspector/" + file);
    }
    if (row < 0 || static_cast<size_t>(row) >= allLines.size())
        return {};
    const auto& cells = allLines[row];
    const size_t language = static_cast<size_t>(currentLanguage());
    return language < cells.size() ? cells[language] : std::string();
}

std::string LocalText::formatThousands(long long value) {
    if (value < 0)
        return "-" + formatThousandsText(std::to_string(-static_cast<unsigned long long>(value)));
    return formatThousandsText(std::to_string(value));
}

std::string LocalText::formatThousandsText(const std::string& digits) {
    std::string text;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes before a digit when the digits left are a multiple of three: in 1234567 at
        // i = 1 (6 left) and i = 4 (3 left). The test for i > 0 keeps 123 from starting with one.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            text += ',';
        text += digits[i];
    }
    return text;
}
