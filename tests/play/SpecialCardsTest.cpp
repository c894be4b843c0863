/*
 * Writes small desks as JSON and plays them by touch. suitCard and kindCard make the card objects
 * that startDesk joins, writes and deals, and the queries then read the table and the recorded
 * sounds and notifications. startDesk has to come first, because table is null until a level
 * starts.
 */
#include "SpecialCardsTest.h"

#include <algorithm>

#include "play/NodePokerCard.h"

std::string SpecialCardsTest::suitCard(int id, int x, int y, int suit, int rank, const std::string& more) {
    // suitCard(1, 0, 60, 2, 7) gives {"id":1,"x":0,"y":60,"t":2,"special":{"num":7}}. The extra
    // keys go before the last brace and bring no leading comma of their own.
    return R"({"id":)" + std::to_string(id) + R"(,"x":)" + std::to_string(x) + R"(,"y":)" +
           std::to_string(y) + R"(,"t":)" + std::to_string(suit) + R"(,"special":{"num":)" +
           std::to_string(rank) + "}" + (more.empty() ? "" : "," + more) + "}";
}

std::string SpecialCardsTest::kindCard(int id, int x, int y, int kind, const std::string& more) {
    return R"({"id":)" + std::to_string(id) + R"(,"x":)" + std::to_string(x) + R"(,"y":)" +
           std::to_string(y) + R"(,"t":)" + std::to_string(kind) + (more.empty() ? "" : "," + more) + "}";
}

void SpecialCardsTest::startDesk(const std::vector<std::string>& cards, int bottomNum, int level,
                                 const std::string& extra) {
    std::string desk;
    for (const auto& c : cards)
        desk += (desk.empty() ? "" : ",") + c;
    writeLevel(level, levelDocument(desk, bottomNum, extra));
    ASSERT_TRUE(start(level));
    ASSERT_TRUE(inputFree());
}

NodePokerCard* SpecialCardsTest::poker(int id) const {
    // Null both for an id that is not found and for a card of another class.
    return dynamic_cast<NodePokerCard*>(card(id));
}

bool SpecialCardsTest::onTable(int id) const {
    const auto& cards = table->tableCards();
    // Looks at the table cards alone, so a card played to the open pile counts as gone although
    // card(id) can still find it.
    return std::any_of(cards.begin(), cards.end(), [id](const auto& c) { return c->record().id == id; });
}

bool SpecialCardsTest::inputFree() {
    return !LayerGameTable::isForbid;
}

int SpecialCardsTest::played(const std::string& sound) const {
    const auto sounds = soundsPlayed();
    return static_cast<int>(std::count(sounds.begin(), sounds.end(), "mainland/" + sound + ".ogg"));
}

int SpecialCardsTest::posted(const std::string& notification) const {
    const auto names = notifications();
    return static_cast<int>(std::count(names.begin(), names.end(), notification));
}

void SpecialCardsTest::tapCard(int id) {
    ASSERT_TRUE(tap(card(id))) << "card " << id;
}
