#pragma once

#include <string>

// The name table: 5800 numbered slots of layout, node and resource names, each at most 63 bytes.
// Screens name their layout files and children by slot. The names are plain; slots no screen uses
// are empty.
inline constexpr int kNameTableSlots = 5800;
inline constexpr int kNameTableSlotBytes = 64;

// The name in the slot; empty for an unused slot or one outside 0..5799.
std::string nameFromTable(int slot);
