#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

// Obfuscation constants shared by the packer and the game. They only keep packed data
// from being read at a glance; nothing depends on them staying hidden.
namespace masking {

// Level files: byte i is XOR-ed with levelKey[i % 24].
inline constexpr std::string_view kLevelKey = "fernhollow-cards-2000-ab";
static_assert(kLevelKey.size() == 24);

// Text tables: every byte XOR-ed with one constant.
inline constexpr unsigned char kTableByte = 0x5A;

// The name table's slots are stored with every byte XOR-ed with this constant.
inline constexpr unsigned char kNameTableByte = 0x3C;

// A key's length at a time, so that the inner loop has no division and vectorises.
inline void maskLevel(unsigned char* data, std::size_t size) {
    for (std::size_t start = 0; start < size; start += kLevelKey.size()) {
        const std::size_t length = std::min(kLevelKey.size(), size - start);
        for (std::size_t i = 0; i < length; ++i)
            data[start + i] ^= static_cast<unsigned char>(kLevelKey[i]);
    }
}

inline void maskTable(unsigned char* data, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i)
        data[i] ^= kTableByte;
}

}  // namespace masking
