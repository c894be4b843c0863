/*
 * Loads a packed table, unmasks it in place and cuts it into rows of cells in a single pass over
 * the bytes.
 */
#include "app/TextTable.h"

#include <algorithm>
#include <utility>

#include "app/Masking.h"
#include "engine/FileUtils.h"

namespace {
constexpr size_t kHeaderSize = 3;

std::string cellText(const unsigned char* begin, const unsigned char* end) {
    std::string text(begin, end);
    std::replace(text.begin(), text.end(), '#', '\n');
    return text;
}
}  // namespace

TextRows decodeTextTable(std::vector<unsigned char> bytes) {
    TextRows rows;
    if (bytes.size() < kHeaderSize)
        return rows;
    // The vector came by value, so unmasking in place does not touch the caller's copy.
    masking::maskTable(bytes.data(), bytes.size());
    std::vector<std::string> row;
    const unsigned char* cellStart = bytes.data() + kHeaderSize;
    for (const unsigned char* p = cellStart; p != bytes.data() + bytes.size(); ++p) {
        // Either character ends a cell, so "a\tb\n" gives one row of two cells and a bare line
        // feed gives a row with one empty cell.
        if (*p != '\t' && *p != '\n')
            continue;
        row.push_back(cellText(cellStart, p));
        cellStart = p + 1;
        if (*p == '\n')
            rows.push_back(std::exchange(row, {}));
    }
    return rows;
}

TextRows readTextTable(const std::string& path) {
    return decodeTextTable(engine::FileUtils::instance().readBytes(path));
}
