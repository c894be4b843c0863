#pragma once

#include <algorithm>
#include <string_view>

#include "engine/Geometry.h"

namespace engine {

enum class TextHAlignment { Left, Center, Right };
enum class TextVAlignment { Top, Center, Bottom };

// The fixed text metric every text node uses, so that fitting rules can be tested without fonts:
// - a line is as wide as the sum of its code points' advances times the font size, where an
//   advance is 1.0 for a wide (CJK, kana, hangul, full-width) code point and 0.5 for any other;
// - a text is as wide as its widest line, and fontSize x 1.2 high per line ('\n' breaks lines);
// - a byte that is not valid UTF-8 counts as one narrow code point; an empty text has no size.
namespace text_metric {

constexpr float kNarrowAdvance = 0.5f;
constexpr float kWideAdvance = 1.0f;
constexpr float kLineHeight = 1.2f;
// Bitmap fonts measure at this size: their files carry none we read.
constexpr float kBitmapFontSize = 32;

constexpr bool isWide(char32_t c) {
    return (c >= 0x1100 && c <= 0x11FF) ||  // hangul jamo
           (c >= 0x2E80 && c <= 0x303F) ||  // CJK radicals, symbols and punctuation
           (c >= 0x3040 && c <= 0x30FF) ||  // hiragana, katakana
           (c >= 0x3100 && c <= 0x31FF) ||  // bopomofo, hangul compatibility jamo
           (c >= 0x3400 && c <= 0x4DBF) ||  // CJK extension A
           (c >= 0x4E00 && c <= 0x9FFF) ||  // CJK unified ideographs
           (c >= 0xAC00 && c <= 0xD7AF) ||  // hangul syllables
           (c >= 0xF900 && c <= 0xFAFF) ||  // CJK compatibility ideographs
           (c >= 0xFF00 && c <= 0xFF60) ||  // full-width forms
           (c >= 0xFFE0 && c <= 0xFFE6) ||  // full-width signs
           (c >= 0x20000 && c <= 0x3FFFF);  // CJK extensions B and on
}

constexpr char32_t kInvalid = 0xFFFD;

// Decodes the code point at text[i] and moves i past it; an invalid byte gives kInvalid.
inline char32_t next(std::string_view text, size_t& i) {
    const auto lead = static_cast<unsigned char>(text[i++]);
    if (lead < 0x80)
        return lead;
    const size_t extra = (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : 0;
    if (extra == 0 || i + extra > text.size())
        return kInvalid;
    char32_t c = lead & (0x3F >> extra);
    for (size_t k = 0; k < extra; ++k) {
        const auto b = static_cast<unsigned char>(text[i + k]);
        if ((b & 0xC0) != 0x80)
            return kInvalid;
        c = (c << 6) | (b & 0x3F);
    }
    i += extra;
    return c;
}

// Size of the text at the font size under the metric above.
inline Size measure(std::string_view text, float fontSize) {
    if (text.empty())
        return {};
    float widest = 0, line = 0;
    int lines = 1;
    for (size_t i = 0; i < text.size();) {
        const char32_t c = next(text, i);
        if (c == U'\n') {
            widest = std::max(widest, line);
            line = 0;
            ++lines;
            continue;
        }
        line += isWide(c) ? kWideAdvance : kNarrowAdvance;
    }
    widest = std::max(widest, line);
    return {widest * fontSize, static_cast<float>(lines) * fontSize * kLineHeight};
}

}  // namespace text_metric
}  // namespace engine
