/*
 * Turns a card record into its display node. The record is first completed by prepareCardRecord,
 * then cardNodeKind chooses a kind, nodeOfKind creates the matching class, and the node builds its
 * visuals before it is returned.
 */
#include "play/CardFactory.h"

#include "play/CardKinds.h"
#include "play/NodeBottleCard.h"
#include "play/NodeCloudCard.h"
#include "play/NodeGiftCard.h"
#include "play/NodeMagnetCard.h"
#include "play/NodeMoleCards.h"
#include "play/NodeNumberCard.h"
#include "play/NodePokerCard.h"
#include "play/NodeProjectCard.h"
#include "play/NodeTumblerCard.h"
#include "play/NodeWildCards.h"

namespace {
// A new CardNodeKind needs a case here as well as a branch in cardNodeKind; without the case its
// cards fall through to the base node.
NodeCard* nodeOfKind(CardNodeKind kind) {
    switch (kind) {
        case CardNodeKind::TumblerOdd:
            return NodeTumblerCardOdd::create();
        case CardNodeKind::TumblerEven:
            return NodeTumblerCardEven::create();
        case CardNodeKind::Poker:
            return NodePokerCard::create();
        case CardNodeKind::Wild:
            return NodeWildCard::create();
        case CardNodeKind::Number:
            return NodeNumberCard::create();
        case CardNodeKind::Dice:
            return NodeDiceCard::create();
        case CardNodeKind::Project:
            return NodeProjectCard::create();
        case CardNodeKind::MagnetA:
            return NodeMagnetCardA::create();
        case CardNodeKind::MagnetB:
            return NodeMagnetCardB::create();
        case CardNodeKind::Gift:
            return NodeGiftCard::create();
        case CardNodeKind::MoleChaser:
            return NodeMoleChaserCard::create();
        case CardNodeKind::Mole:
            return NodeMoleCard::create();
        case CardNodeKind::Flower:
            return NodeFlowerCard::create();
        case CardNodeKind::Red:
            return NodeRedCard::create();
        case CardNodeKind::Black:
            return NodeBlackCard::create();
        case CardNodeKind::Cloud:
            return NodeCloudCard::create();
        case CardNodeKind::Bottle:
            return NodeBottleCard::create();
    }
    return NodeCard::create();
}
}  // namespace

// Changes the caller's record in place, so filled-in faces or a corrected rank are visible there
// afterwards.
NodeCard* makeCardNode(CardData& record) {
    prepareCardRecord(record);
    const auto kind = cardNodeKind(record);
    NodeCard* node = kind ? nodeOfKind(*kind) : NodeCard::create();
    // A failed creation is passed on as null, so the caller has to check the result.
    if (node)
        node->buildVisuals();
    return node;
}
