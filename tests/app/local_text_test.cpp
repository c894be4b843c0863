/*
 * Checks the text tables from packed bytes up to finished strings. The decoder turns masked bytes
 * into rows and cells; loadLocalTexts() fills the main table, which localString() reads by id and
 * current language; LocalText::getCell() serves smaller feature tables and keeps one of them at a
 * time. Tests use either the built resources or tables they write to a temporary folder, and must
 * choose the folder before they load.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/LocalText.h"
#include "app/Masking.h"
#include "app/TextTable.h"
#include "engine/FileUtils.h"
#include "support/GameTest.h"

namespace {

// Builds a table file as the decoder expects it: a three-byte header, then the text, with the
// masking laid over both. Masking the text alone would leave the header out of step with it.
std::vector<unsigned char> packed(const std::string& text, const std::string& header = "\xEF\xBB\xBF") {
    std::vector<unsigned char> bytes(header.begin(), header.end());
    bytes.insert(bytes.end(), text.begin(), text.end());
    masking::maskTable(bytes.data(), bytes.size());
    return bytes;
}

// A row counts only once its line feed is read, so in a\nb\tc the cells b and c are lost. An empty
// line is still a row, with one empty cell.
TEST(TextTable, DecodesRowsAndCells) {
    const struct {
        const char* name;
        std::string text;
        TextRows expected;
    } cases[] = {
        {"cells and rows", "a\tb\nc\td\n", {{"a", "b"}, {"c", "d"}}},
        {"hash is a line break", "a#b\tc\n", {{"a\nb", "c"}}},
        {"last row without line feed is dropped", "a\nb\tc", {{"a"}}},
        {"empty cells", "\t\n\n", {{"", ""}, {""}}},
        {"only the header", "", {}},
        {"utf-8 kept", "\xE7\x8C\xAB\tx\n", {{"\xE7\x8C\xAB", "x"}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(decodeTextTable(packed(c.text)), c.expected) << c.name;
}

// The header's content is not checked, only skipped. A file of two bytes is shorter than the
// header and gives no rows.
TEST(TextTable, SkipsAnyThreeHeaderBytesAndSurvivesShortFiles) {
    EXPECT_EQ(decodeTextTable(packed("x\n", "abc")), (TextRows{{"x"}}));
    EXPECT_TRUE(decodeTextTable(packed("", "ab")).empty());
    EXPECT_TRUE(decodeTextTable({}).empty());
}

class LocalTextTest : public GameTest {
  protected:
    // Serves tables from the test's own folder instead of the built resources.
    void useOwnTables() { engine::FileUtils::instance().setResourceRoot(tempDir().string()); }

    void writeTable(const std::string& name, const std::string& text) {
        std::filesystem::create_directories(tempDir() / "inspector");
        // Binary mode keeps masked bytes that look like line feeds from being changed on some
        // platforms, and truncation lets a test replace a table. The stream closes on return, so
        // the file is complete for the next read.
        std::ofstream out(tempDir() / "inspector" / name, std::ios::binary | std::ios::trunc);
        const auto bytes = packed(text);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
};

// Ids are row numbers and languages are cell numbers, so a lost row would shift every id after it.
TEST_F(LocalTextTest, ThePackedMainTableHoldsEveryIdInEveryLanguage) {
    const TextRows rows = readTextTable("inspector/table_level.csv");
    ASSERT_EQ(rows.size(), 750u);
    for (const auto& row : rows)
        EXPECT_EQ(row.size(), 30u);
}

TEST_F(LocalTextTest, ReadsTheMainTableByIdAndLanguage) {
    loadLocalTexts();
    EXPECT_EQ(localString(46), "Free Coins");
    EXPECT_EQ(localStringIn(46, 3), "Free Coins");
    EXPECT_NE(localStringIn(46, 4), localStringIn(46, 0));
    setLanguageIndex(5);
    EXPECT_EQ(localString(46), localStringIn(46, 5));
}

// 750 and 30 are the first id and language past the end.
TEST_F(LocalTextTest, IdsAndLanguagesOutsideTheTableGiveEmptyStrings) {
    loadLocalTexts();
    EXPECT_EQ(localStringIn(-1, 0), "");
    EXPECT_EQ(localStringIn(750, 0), "");
    EXPECT_EQ(localStringIn(46, -1), "");
    EXPECT_EQ(localStringIn(46, 30), "");
    setLanguageIndex(31);  // a damaged stored language reads as language 0
    EXPECT_EQ(currentLanguage(), 0);
    EXPECT_EQ(localString(46), "Free Coins");
}

TEST_F(LocalTextTest, AMissingOrDamagedMainTableGivesEmptyStrings) {
    useOwnTables();
    loadLocalTexts();
    EXPECT_EQ(localString(46), "");
    std::filesystem::create_directories(tempDir() / "inspector");
    // The bytes go in without packed(). The temporary stream closes at the end of the statement,
    // before the table is loaded again.
    std::ofstream(tempDir() / "inspector" / "table_level.csv", std::ios::binary)
        << "\x01\x02\x03\x04\xff\xfe";
    loadLocalTexts();
    EXPECT_EQ(localString(0), "");
}

TEST_F(LocalTextTest, StoresNoMoreThan750RowsAnd30Cells) {
    useOwnTables();
    std::string text;
    for (int row = 0; row < 752; ++row) {
        // Two rows and one cell per row more than the table holds. Each cell names its own place,
        // so an extra one written over a neighbour would show in the text.
        for (int cell = 0; cell < 31; ++cell)
            text += (cell ? "\t" : "") + std::to_string(row) + "." + std::to_string(cell);
        text += "\n";
    }
    writeTable("table_level.csv", text);
    loadLocalTexts();
    EXPECT_EQ(localStringIn(749, 29), "749.29");
    EXPECT_EQ(localStringIn(750, 0), "");
}

// The cache is keyed by the file name alone and holds one table, so a changed file is not noticed
// until another table has been asked for in between.
TEST_F(LocalTextTest, HoldsOneFeatureTableAndRereadsOnASwitch) {
    useOwnTables();
    writeTable("table_a.csv", "a0\ta0-fr\na1\n");
    writeTable("table_b.csv", "b0\n");
    EXPECT_EQ(LocalText::getCell("table_a.csv", 1), "a1");
    writeTable("table_a.csv", "new0\nnew1\n");
    EXPECT_EQ(LocalText::getCell("table_a.csv", 0), "a0");  // still the table read before
    EXPECT_EQ(LocalText::getCell("table_b.csv", 0), "b0");
    EXPECT_EQ(LocalText::lastLangFile, "table_b.csv");
    EXPECT_EQ(LocalText::getCell("table_a.csv", 0), "new0");  // the switch read it again
}

TEST_F(LocalTextTest, FeatureCellsOutsideTheTableAreEmpty) {
    useOwnTables();
    writeTable("table_a.csv", "a0\ta0-fr\na1\n");
    EXPECT_EQ(LocalText::getCell("table_a.csv", 2), "");
    EXPECT_EQ(LocalText::getCell("table_a.csv", -1), "");
    // The language is looked up on each call, so a change shows without switching tables.
    setLanguageIndex(1);
    EXPECT_EQ(LocalText::getCell("table_a.csv", 0), "a0-fr");
    EXPECT_EQ(LocalText::getCell("table_a.csv", 1), "");  // the row has no cell for language 1
    EXPECT_EQ(LocalText::getCell("no_such_table.csv", 0), "");
}

// Groups are counted from the right and the sign is no digit: 100000 gets no leading comma, and
// -1234 becomes -1,234.
TEST(LocalTextFormat, GroupsThousands) {
    const struct {
        long long value;
        const char* expected;
    } cases[] = {{0, "0"},
                 {999, "999"},
                 {1000, "1,000"},
                 {1234567, "1,234,567"},
                 {-1234, "-1,234"},
                 {100000, "100,000"},
                 {2147483647, "2,147,483,647"}};
    for (const auto& c : cases)
        EXPECT_EQ(LocalText::formatThousands(c.value), c.expected);
    EXPECT_EQ(LocalText::formatThousandsText("12345"), "12,345");
    EXPECT_EQ(LocalText::formatThousandsText(""), "");
}

// The language list has an order of its own: language 1 is entry 2 and language 11 is entry 24, so
// neither number can stand in for the other.
TEST_F(LocalTextTest, FindsTheLanguageListEntry) {
    const struct { int language, entry; } cases[] = {{0, 0}, {1, 2}, {2, 1}, {11, 24}, {29, 29}};
    for (const auto& c : cases) {
        setLanguageIndex(c.language);
        EXPECT_EQ(languageTableValue(), c.entry) << c.language;
    }
}

}  // namespace
