/*
 * Stores a settings string on a node and reads single numbers back by key; the string is a run of
 * key*value pairs, and a lookup that finds no number gives 0.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arcade/run/LayerRunGame.h"
#include "engine/Node.h"
#include "support/GameTest.h"

using engine::Node;

namespace {

using RunSceneConfigTest = GameTest;

TEST_F(RunSceneConfigTest, ANodesSettingsAreReadByKey) {
    struct Row {
        std::string text, key;
        int value;
    };
    // In "a*len*len*7" the pairs are (a, len) and (len, 7), so the first len is a value and is
    // passed over.
    const std::vector<Row> rows = {
        {"", "len", 0},
        {"len*12*end*30", "len", 12},
        {"len*12*end*30", "end", 30},
        {"len*12*end*30", "left", 0},
        {"end*3", "end", 3},
        {"end*3", "len", 0},
        {"e*", "e", 0},     // under 3 characters
        {"len", "len", 0},  // no value
        {"left*1*len*4", "left", 1},
        {"len*5*len*9", "len", 5},  // the first match counts
        {"a*len*len*7", "len", 7},  // keys sit at even places only
        {"len*x", "len", 0},
    };
    for (const Row& row : rows) {
        Node* node = Node::create();
        node->setUserData(row.text);
        EXPECT_EQ(LayerRunGame::readNodeConfig(node, row.key), row.value) << row.text << " " << row.key;
    }
    EXPECT_EQ(LayerRunGame::readNodeConfig(nullptr, "len"), 0);
}

}  // namespace
