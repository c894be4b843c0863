#pragma once

#include <map>
#include <string>

#include "support/GameTest.h"

// Level files written by the test: masked into a resource folder of the test's own, so that each
// case can break the file in its own way.
class LevelFileTest : public GameTest {
  protected:
    using Keys = std::map<std::string, std::string>;  // top-level key -> raw JSON value

    void SetUp() override;

    // The keys of a small valid level with one desk of three cards, the first covered by the others.
    static Keys validKeys();
    static std::string document(const Keys& keys);
    void writeFile(int level, const std::string& text);
    void writeLevel(int level, const Keys& keys) { writeFile(level, document(keys)); }
    // A valid level whose "desk" is the given card objects.
    void writeDesk(int level, const std::string& cards);
};
