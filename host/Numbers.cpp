/*
 * Reads a whole word as a number through strtod or strtol, and gives none on leftover text, a
 * range error or a value outside the bounds, which are themselves allowed.
 */
#include "Numbers.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>

std::optional<double> parseReal(const std::string& text, double low, double high) {
    // Both C parsers skip leading blanks and read empty text as 0 with nothing left over.
    if (text.empty() || std::isspace(static_cast<unsigned char>(text[0])))
        return std::nullopt;
    char* end = nullptr;
    errno = 0;
    const double value = std::strtod(text.c_str(), &end);
    // NaN compares false with both bounds, so isfinite has to refuse it.
    if (errno != 0 || *end != '\0' || !std::isfinite(value) || value < low || value > high)
        return std::nullopt;
    return value;
}

std::optional<int> parseInteger(const std::string& text, int low, int high) {
    if (text.empty() || std::isspace(static_cast<unsigned char>(text[0])))
        return std::nullopt;
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || value < low || value > high)
        return std::nullopt;
    return static_cast<int>(value);
}
