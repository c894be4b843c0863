#pragma once

#include <string>

// The sale's texts, rows of its own table.
namespace chance {
std::string treasureWheelText(int id);
}
