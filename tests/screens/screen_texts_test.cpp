// What the sale and shop screens tell a player, read from the labels shown on them once the catalogue
// has opened them the way a player does: their titles and offer lines, and on each buy button what a
// tap costs.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "screens/ScreenTest.h"
#include "support/NodeTree.h"

namespace {

// The path leaves out the name of the opened screen itself, which the test puts in front.
struct ShownText {
    const char* path;  // below the screen the entry opens
    const char* text;
};

// The entry must equal a catalogue name exactly. Labels that are not listed here are not looked
// at.
struct ScreenTexts {
    const char* entry;
    std::vector<ShownText> texts;
};

const ScreenTexts kScreens[] = {
    {"FlowerSale", {{"flower_sale_select/panel/title", "Choose your item"}}},
    {"FlowerSaleOffer", {{"flower_sale/panel/title", "Flower Sale"}}},
    {"FlowerSaleBought", {{"flower_sale_complete/panel/title", "Your rewards are in!"}}},
    {"PandaBingoSale",
     {{"root/group/popup/entry_1/Node/offer_text", "Free gift!"},
      {"root/group/popup/entry_3/Node/offer_text_paid", "Best value!"},
      {"root/group/popup/entry_3/Node/buy_button/price_label", "$6.99"},
      {"root/group/popup/entry_5/Node/offer_text", "Free gift!"}}},
    {"MagicPairShop",
     {{"magic_pair_shop/group/title_text", "Magic Pair"},
      {"magic_pair_shop/group/content/Node1/buy_button/Text", "Buy $1.99"},
      {"magic_pair_shop/group/content/Node2/buy_button/Text", "Buy $3.99"},
      {"magic_pair_shop/group/content/Node3/buy_button/Text", "Buy $5.99"}}},
    {"MonkeyRunShop",
     {{"monkey_run_shop/group/content/Node1/buy_button/Text", "Buy $1.99"},
      {"monkey_run_shop/group/content/Node3/buy_button/Text", "Buy $5.99"}}},
    {"PandaHomeTicketShop",
     {{"root/group/popup/pack_1/buy_button/Text", "Buy $2.99"},
      {"root/group/popup/pack_2/buy_button/Text", "Free"}}},
    {"DecorateHomeShop", {{"root/group/popup/pack_1/buy_button/Text", "Buy $4.99"}}},
    {"JollySanta", {{"root/shop_box/buy_button/Text", "Buy $1.99"}}},
    {"SnowmanRider", {{"root/buy_button/Text", "Buy $2.99"}}},
    {"SnowmanRiderRideOver",
     {{"root/group/title_text", "Snowman Rider"}, {"root/group/buy_button/Text", "Buy $2.99"}}},
    {"JigsawBoardShop",
     {{"jigsaw_shop/group/popup/reward_slot_0/buy_button/Text", "Buy $1.99"},
      {"jigsaw_shop/group/popup/reward_slot_1/buy_button/Text", "Buy $3.99"},
      {"jigsaw_shop/group/popup/reward_slot_2/buy_button/Text", "Buy $7.99"}}},
};

// The screen kind is left at its default of 0, so these texts are read on the 1280 wide screen.
class ScreenTextsTest : public ScreenTest, public ::testing::WithParamInterface<ScreenTexts> {};

TEST_P(ScreenTextsTest, ReadsAsItShould) {
    const auto& catalogue = screenCatalogue();
    // Found by name, so the order of the catalogue does not matter; a name that is not in it ends
    // the test before the iterator is used.
    const auto entry = std::find_if(catalogue.begin(), catalogue.end(),
                                    [](const ScreenEntry& e) { return e.name == GetParam().entry; });
    ASSERT_NE(entry, catalogue.end()) << GetParam().entry;
    // The entry's known faults and its reason for staying closed play no part here: a screen
    // listed above has to open.
    engine::Node* screen = entry->open(*this);
    ASSERT_NE(screen, nullptr) << entry->name << " did not open";
    // Collected once after opening and searched for all the expected texts, since nothing below
    // moves the screen on.
    const std::vector<node_tree::Drawn> drawn = node_tree::inDrawOrder(screen);
    for (const ShownText& expected : GetParam().texts) {
        // Paths taken from the screen begin with its own name, so for a screen named "S" the entry
        // "root/buy_button/Text" is looked up as "S/root/buy_button/Text".
        const std::string path = screen->getName() + "/" + expected.path;
        const auto label = std::find_if(drawn.begin(), drawn.end(), [&](const node_tree::Drawn& d) {
            return node_tree::pathOf(d.node, screen) == path;
        });
        // Stops the test, because the label is used below; the two expectations further on let the
        // remaining texts be compared.
        ASSERT_NE(label, drawn.end()) << path;
        // A label can be in the list and still be hidden, so finding it does not prove that the
        // player sees it.
        EXPECT_TRUE(label->shown) << path;
        const std::string* text = node_tree::labelText(label->node);
        // A node at the right path that carries no text gives null, which must be caught before
        // the comparison reads it.
        ASSERT_NE(text, nullptr) << path;
        EXPECT_EQ(*text, expected.text) << path;
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenTextsTest, ::testing::ValuesIn(kScreens),
                         [](const ::testing::TestParamInfo<ScreenTexts>& info) {
                             // The entry names the test, so an entry may stand in the table just
                             // once: the framework needs unique names. Further texts go into its
                             // existing list.
                             return std::string(info.param.entry);
                         });

}  // namespace
