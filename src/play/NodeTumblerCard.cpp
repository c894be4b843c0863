/*
 * Fixes layout and kind for the two tumblers, and counts down the record's tumbler value as cards
 * are taken.
 */
#include "play/NodeTumblerCard.h"

#include "engine/Actions.h"
#include "play/CardKinds.h"

NodeTumblerCardOdd::NodeTumblerCardOdd() : NodeTumblerCard("card_tumbler_odd.csb", CardKind::TumblerOdd) {}

NodeTumblerCardEven::NodeTumblerCardEven()
    : NodeTumblerCard("card_tumbler_even.csb", CardKind::TumblerEven) {}

void NodeTumblerCard::refreshDisplay() {
    NodeCard::refreshDisplay();
    showCount(record().tumbler);
}

// True comes once, with the last count: from 2 the calls give false, true, false, and the value
// never drops below 0.
bool NodeTumblerCard::take() {
    CardData& c = record();
    if (c.tumbler <= 0)
        return false;
    --c.tumbler;
    refreshDisplay();
    if (engine::Node* picture = face())
        picture->runAction(engine::Sequence::create(
            {engine::ScaleTo::create(0.1f, 1.15f), engine::ScaleTo::create(0.15f, 1)}));
    return c.tumbler == 0;
}
