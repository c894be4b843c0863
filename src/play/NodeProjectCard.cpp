/*
 * Hands the layout name stored under slot 4525 to NodeKindCard.
 */
#include "play/NodeProjectCard.h"

#include "app/NameTable.h"

namespace {
constexpr int kSlotLayout = 4525;
}  // namespace

NodeProjectCard::NodeProjectCard() : NodeKindCard(nameFromTable(kSlotLayout)) {}
