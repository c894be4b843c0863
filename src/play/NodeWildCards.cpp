/*
 * Builds cards whose layout and kind are set at construction, so incoming data can change their
 * other fields but not their type.
 */
#include "play/NodeWildCards.h"

#include "app/NameTable.h"
#include "play/CardKinds.h"

namespace {
constexpr int kSlotWildLayout = 4167;
constexpr int kSlotRedLayout = 4170;
// The black colour card has no slot of its own.
constexpr const char* kBlackLayout = "card_black.csb";
}  // namespace

void NodeFixedKindCard::buildVisuals() {
    loadCardLayout(layoutFile_);
}

// The kind is set in a copy before the base call, so the base class never sees the incoming type.
void NodeFixedKindCard::setCardData(const CardData& record) {
    CardData own = record;
    own.type = kind_;
    NodeCard::setCardData(own);
}

NodeWildCard::NodeWildCard() : NodeFixedKindCard(CardKind::Wild, nameFromTable(kSlotWildLayout)) {}

NodeRedCard::NodeRedCard() : NodeFixedKindCard(CardKind::Red, nameFromTable(kSlotRedLayout)) {}

NodeBlackCard::NodeBlackCard() : NodeFixedKindCard(CardKind::Black, kBlackLayout) {}
