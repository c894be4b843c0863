#pragma once

#include <optional>
#include <string>

// Strict readings of a command-line or script word: the whole word, a finite number, inside the
// range given; none otherwise.
std::optional<double> parseReal(const std::string& text, double low, double high);
std::optional<int> parseInteger(const std::string& text, int low, int high);
