#pragma once

#include <string>
#include <vector>

// A text table as packed under "inspector/": every byte masked with the table byte, a 3-byte header,
// then UTF-8 rows ended by line feeds with cells separated by tabs (cell k is language k). A "#" in
// a cell stands for a line break. A row counts only once its line feed has been read.
using TextRows = std::vector<std::vector<std::string>>;

// Unmasks and splits packed bytes. Anything shorter than the header gives no rows.
TextRows decodeTextTable(std::vector<unsigned char> bytes);

// Reads and decodes a packed table through the engine's file lookup; no rows when it is missing.
TextRows readTextTable(const std::string& path);
