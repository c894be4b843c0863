// The event markers laid on plain cards at the start of an attempt, the quest mark over a played
// card, and the guides of the special cards.
#include <algorithm>
#include <array>

#include "app/LabelText.h"
#include "app/NameTable.h"
#include "engine/LayoutLoader.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "play/CardKinds.h"
#include "play/EventTickets.h"
#include "play/LayerGameTable.h"
#include "play/NodePokerCard.h"
#include "play/SpecialRules.h"
#include "play/SpecialRulesKit.h"
#include "play/TableGuide.h"

namespace {
constexpr int kSlotQuestMark = 2225;
constexpr int kSlotIcon = 98;
constexpr int kMarkerPasses = 30;
constexpr int kMedusaGuideLevel = 501;

// How many cards an event marks and what each marker holds.
struct MarkerRule {
    int cards;
    int (*value)();
};

int draw(int modulo) {
    return engine::Random::next() % modulo;
}

// In the order the markers are laid, which is the order of EventTicket.
const std::array<MarkerRule, kEventTicketKinds> kMarkerRules = {{
    {5, [] { return draw(4) + 1; }},  // merge
    {5, [] { return draw(7); }},      // magic pair
    {5, [] { return draw(7); }},      // monkey run
    {5, [] { return draw(7); }},      // wish wheel
    {5, [] { return draw(7); }},      // treasure express
    {5, [] { return draw(7); }},      // super roulette
    {5, [] { return draw(7); }},      // snowman rider
    {1, [] { return 1; }},            // panda home
    {5, [] { return draw(3); }},      // egg smash
    {5, [] { return draw(7); }},      // panda maze
    {1, [] { return draw(2); }},      // jolly Santa
    {1, [] { return 1; }},            // decorate home
    {5, [] { return draw(13); }},     // panda bingo
}};

// The kind whose guide a level shows on the first open card of it as the desk is dealt. The mole
// hides: its guide finds it under other cards too, before the hammer's own guide as it turns up.
struct KindGuide {
    int level;
    int kind;
    bool coveredToo;
};
constexpr std::array<KindGuide, 4> kKindGuides = {{{23, CardKind::Wild, false},
                                                   {41, CardKind::Bottle, false},
                                                   {81, CardKind::Mole, true},
                                                   {601, CardKind::Magnet, false}}};

void markCards(LayerGameTable& table, EventTicket event) {
    const MarkerRule& rule = kMarkerRules[static_cast<size_t>(event)];
    // The merge marker may go on a card marked already, by it or another event.
    const bool markedToo = event == EventTicket::Merge;
    int picks = 0;
    for (int pass = 0; pass < kMarkerPasses && picks < rule.cards; ++pass) {
        for (const auto& card : table.tableCards()) {
            if (picks >= rule.cards)
                break;
            auto* poker = dynamic_cast<NodePokerCard*>(card.get());
            if (draw(100) > 29 || !poker || !poker->isPlainCard() || (!markedToo && !poker->hasNoTicket()))
                continue;
            poker->setTickets(event, rule.value());
            poker->refreshDisplay();
            ++picks;
        }
    }
}
}  // namespace

void SpecialRules::showFirstOpenCardGuides(LayerGameTable& table) {
    TableGuide* guide = table.guide();
    const auto rule = std::find_if(kKindGuides.begin(), kKindGuides.end(),
                                   [&table](const KindGuide& g) { return g.level == table.levelNumber(); });
    if (!guide || rule == kKindGuides.end())
        return;
    const int kind = rule->kind;
    const auto ofKind = [kind](const NodeCard& c) { return c.record().type == kind; };
    NodeCard* card = special::firstUncovered(table, ofKind);
    if (!card && rule->coveredToo) {
        const auto& cards = table.tableCards();
        const auto hidden =
            std::find_if(cards.begin(), cards.end(), [&](const auto& c) { return ofKind(*c); });
        card = hidden == cards.end() ? nullptr : hidden->get();
    }
    if (card)
        guide->showSpecialCardGuide(table.levelNumber(), *card);
}

namespace special {

void placeEventMarkers(LayerGameTable& table) {
    for (int e = 0; e < kEventTicketKinds; ++e) {
        const auto event = static_cast<EventTicket>(e);
        if (eventSecondsLeft(event) > 0)
            markCards(table, event);
    }
}

void showQuestMark(LayerGameTable& table, NodeCard& played) {
    const CardData& c = played.record();
    const std::string file = nameFromTable(kSlotQuestMark);
    engine::Node* mark =
        playLayoutEffect(&table, file, played.getPosition() + engine::Vec2(90, -20), 101, 90);
    if (!mark)
        return;
    mark->setScale(0.8f);
    setLabelText(engine::findChild<engine::Node>(mark, "Text"), std::to_string(std::min(c.number + 1, 10)));
    const int kind = std::clamp(c.type, 0, CardKind::SuitLast);
    if (auto* icon = engine::findChild<engine::Sprite>(mark, nameFromTable(kSlotIcon)))
        icon->setSpriteFrame("many_to_many/match" + std::to_string(kind) + ".png");
}

void showMedusaGuide(LayerGameTable& table) {
    TableGuide* guide = table.guide();
    if (table.levelNumber() != kMedusaGuideLevel || !guide)
        return;
    std::vector<NodeCard*> medusas;
    for (const auto& card : table.tableCards())
        if (card->isUncovered() && card->record().medusaCount > 0)
            medusas.push_back(card.get());
    if (medusas.size() >= 2)
        guide->showMedusaGuide1(*medusas[0], *medusas[1]);
}

}  // namespace special
