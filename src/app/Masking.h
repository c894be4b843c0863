#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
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

// A key's length at a time, as 64-bit words: byte-wise XOR costs a level load more than it should.
inline void maskLevel(unsigned char* data, std::size_t size) {
    constexpr std::size_t kWords = kLevelKey.size() / sizeof(std::uint64_t);
    static_assert(kLevelKey.size() % sizeof(std::uint64_t) == 0);
    std::uint64_t key[kWords];
    std::memcpy(key, kLevelKey.data(), sizeof key);
    std::size_t start = 0;
    for (; start + kLevelKey.size() <= size; start += kLevelKey.size())
        for (std::size_t w = 0; w < kWords; ++w) {
            unsigned char* at = data + start + w * sizeof(std::uint64_t);
            std::uint64_t word;
            std::memcpy(&word, at, sizeof word);
            word ^= key[w];
            std::memcpy(at, &word, sizeof word);
        }
    for (std::size_t i = 0; start + i < size; ++i)
        data[start + i] ^= static_cast<unsigned char>(kLevelKey[i]);
}

inline void maskTable(unsigned char* data, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i)
        data[i] ^= kTableByte;
}

}  // namespace masking
