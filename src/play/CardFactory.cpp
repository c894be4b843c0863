#include "play/CardFactory.h"

#include "play/CardKinds.h"
#include "play/NodePokerCard.h"
#include "play/NodeWildCards.h"

namespace {
NodeCard* nodeOfKind(CardNodeKind kind) {
    switch (kind) {
        case CardNodeKind::Poker:
            return NodePokerCard::create();
        case CardNodeKind::Wild:
            return NodeWildCard::create();
        case CardNodeKind::Red:
            return NodeRedCard::create();
        case CardNodeKind::Black:
            return NodeBlackCard::create();
        default:
            return NodeCard::create();
    }
}
}  // namespace

NodeCard* makeCardNode(CardData& record) {
    prepareCardRecord(record);
    const auto kind = cardNodeKind(record);
    NodeCard* node = kind ? nodeOfKind(*kind) : NodeCard::create();
    if (node)
        node->buildVisuals();
    return node;
}
