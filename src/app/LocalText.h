#pragma once

#include <string>

#include "app/TextTable.h"

// Localised texts: the main string table, held in memory from start-up, and the feature tables,
// read on demand one at a time. Languages are numbered 0..29 (the tables' columns).
inline constexpr int kLanguageCount = 30;
inline constexpr int kStringCount = 750;

// The stored "table_level_index"; a stored value outside 0..29 reads as 0.
int currentLanguage();
void setLanguageIndex(int language);
// The current language's entry in the settings screens' language list (0 for language 0).
int languageTableValue();

// Reads "inspector/table_level.csv" into the main table. A missing or damaged file leaves texts empty.
void loadLocalTexts();
// The text of a string id in the current language, or in the given one; empty outside the table.
const std::string& localString(int id);
const std::string& localStringIn(int id, int language);

class LocalText {
  public:
    // The current language's cell of row `row` of the feature table "inspector/" + file; empty when
    // the row or the cell does not exist. Only the table read last is held: asking for another file
    // reads that one.
    static std::string getCell(const std::string& file, int row);

    // Decimal text with "," between groups of three digits (1234567 gives 1,234,567).
    static std::string formatThousands(long long value);
    static std::string formatThousandsText(const std::string& digits);

    static std::string lastLangFile;
    static TextRows allLines;
};
