#pragma once

#include <string>
#include <vector>

// The merge game's saved lists: decimal integers joined by "*".

// The piece's leading sign and digits, held in the int range; anything else reads 0.
int savedInt(const std::string& piece);
// The pieces of the saved string as integers, empty pieces kept (they read 0).
std::vector<int> savedInts(const std::string& text);
