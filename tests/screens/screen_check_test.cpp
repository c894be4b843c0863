// Every screen of the catalogue opened the way a player opens it, on both screen widths, and held to
// what a player needs of it; the check itself on small crafted trees.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <string>
#include <tuple>
#include <vector>

#include "engine/Scene.h"
#include "render/ScenePicture.h"
#include "screens/ScreenCheck.h"
#include "screens/ScreenTest.h"
#include "support/NodeTree.h"

namespace {

// The known path counts as a plain character prefix: "a/b" covers "a/b/c" and also "a/bc", and an
// empty path covers any node with the same rule. A node path shorter than the known one never
// matches.
bool matches(const KnownFault& known, const ScreenFault& fault) {
    return known.rule == fault.rule && fault.node.compare(0, known.path.size(), known.path) == 0;
}

class ScreenCatalogueTest : public ScreenTest,
                            public ::testing::WithParamInterface<std::tuple<size_t, int>> {};

TEST_P(ScreenCatalogueTest, IsUsable) {
    const ScreenEntry& entry = screenCatalogue()[std::get<0>(GetParam())];
    screenKind = std::get<1>(GetParam());
    engine::Node* root = entry.open(*this);
    // A null screen is accepted here just for an entry that gives a reason; without one the
    // assertion below stops the test before root is used.
    if (!root && !entry.unopened.empty()) {
        std::cout << "known: " << entry.name << " does not open (" << entry.unopened << ")\n";
        EXPECT_EQ(entry.opens, "") << "catalogue_classes.tsv: " << entry.name << " opens nothing";
        return;
    }
    ASSERT_NE(root, nullptr) << entry.name << " did not open";
    EXPECT_EQ(entry.opens, node_tree::className(root))
        << "catalogue_classes.tsv: the line \"" << entry.name << "\t" << node_tree::className(root) << "\"";
    // An entry that was expected to stay closed is still checked in full once it opens; this line
    // just prints that its reason is out of date.
    if (!entry.unopened.empty())
        std::cout << "opens now: " << entry.name << " (" << entry.unopened << ")\n";
    // Taken before the check, so a screen that fails it has its picture too. The width in the file
    // name keeps the two screen kinds from overwriting each other.
    if (const char* folder = std::getenv("FERN_SCREEN_PICTURES"))
        engine::render::writeScenePicture(running(), {screenWidth(), 720},
                                          std::string(folder) + "/" + entry.name + "_" +
                                              std::to_string(static_cast<int>(screenWidth())) + ".png");
    std::cout << "checked " << node_tree::pathOf(root, running()) << "\n";
    std::vector<bool> seen(entry.known.size(), false);
    for (const ScreenFault& fault : checkScreen(root, {screenWidth(), entry.popup})) {
        const KnownFault* known = nullptr;
        // The loop runs on after a match, so one fault marks all the known entries that cover it;
        // the last of them supplies the printed reason.
        for (size_t k = 0; k < entry.known.size(); ++k)
            if (matches(entry.known[k], fault)) {
                seen[k] = true;
                known = &entry.known[k];
            }
        if (known)
            std::cout << "known: " << entry.name << ": " << describe(fault) << " [" << known->why << "]\n";
        else
            ADD_FAILURE() << entry.name << ": " << describe(fault);
    }
    // Printed and not failed, because a known fault may show at one width and not at the other.
    for (size_t k = 0; k < entry.known.size(); ++k)
        if (!seen[k])
            std::cout << "not found at this width: " << entry.name << ": " << ruleName(entry.known[k].rule)
                      << " at " << entry.known[k].path << " (" << entry.known[k].why << ")\n";
}

// The second parameter indexes the widths, so kind 1 ends the name in "_1440" and the two runs of
// an entry get different names.
std::string entryName(const ::testing::TestParamInfo<std::tuple<size_t, int>>& info) {
    const int widths[] = {1280, 1440};
    return screenCatalogue()[std::get<0>(info.param)].name + "_" +
           std::to_string(widths[std::get<1>(info.param)]);
}

INSTANTIATE_TEST_SUITE_P(Catalogue, ScreenCatalogueTest,
                         ::testing::Combine(::testing::Range<size_t>(0, screenCatalogue().size()),
                                            ::testing::Values(0, 1)),
                         entryName);

}  // namespace
