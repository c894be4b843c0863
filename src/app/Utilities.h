#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

// Splits the text at every character that occurs in `delimiters`; the piece after the last delimiter
// is included. Empty pieces are kept unless `dropEmpty`. An empty delimiter set splits nothing: the
// text comes back as the only piece (and the misuse is logged).
std::vector<std::string> splitString(std::string_view text, std::string_view delimiters, bool dropEmpty);

// 0..2147483647, uniform, from a fresh Mersenne twister seeded from the system's random device; a
// draw scripted on the engine generator comes first.
int randomInt();

// Fills `values` with distinct non-zero draws of the engine generator taken mod m (m = 0: the raw
// draw), after reseeding it with the current time in milliseconds. When fewer distinct non-zero
// values exist below m than entries, it fills what it can, sets the rest to 0 and stops. Returns how
// many entries it filled.
int fillDistinctRandom(std::span<int> values, int m);

// True when the value is none of the first n entries.
bool notInArray(int value, std::span<const int> values, int n);
