#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>

// A level file met as a player meets it: its plain text is masked into level 1's file under
// `folder` (which must be a search path), loaded, and when the loader takes it, dealt on a level
// screen whose first `seconds` of frames are stepped. Whether the loader took the file.
bool dealPlainLevel(const std::uint8_t* data, std::size_t size, const std::filesystem::path& folder,
                    double seconds);
