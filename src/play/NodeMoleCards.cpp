/*
 * Gives the two mole cards their layouts, the chaser's from the name table and the mole's from a
 * literal, and leaves the rest to the shared special card.
 */
#include "play/NodeMoleCards.h"

#include "app/NameTable.h"
#include "engine/Skeleton.h"

namespace {
constexpr int kSlotChaserLayout = 4530;
// The mole has no slot of its own.
constexpr const char* kMoleLayout = "card_mole.csb";
}  // namespace

NodeMoleChaserCard::NodeMoleChaserCard() : NodeKindCard(nameFromTable(kSlotChaserLayout)) {}

NodeMoleCard::NodeMoleCard() : NodeKindCard(kMoleLayout) {}

void NodeMoleCard::scare() {
    // The cast skips a missing or different node. The animation replaces what plays on track 0,
    // and the card itself stays until the caller removes it.
    if (auto* mole = dynamic_cast<engine::SkeletonAnimation*>(part("mole")))
        mole->setAnimation(0, "mole_2", false);
}
