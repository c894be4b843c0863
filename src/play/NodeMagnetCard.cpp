/*
 * Adds a glow and a wobbling icon to the shared special card. buildVisuals hides the glow once the
 * layout is loaded, and attract shows it and starts endless loops next to the rise; attract does
 * not remove the card, so the loops run until something else does.
 */
#include "play/NodeMagnetCard.h"

#include "app/NameTable.h"
#include "engine/Actions.h"

namespace {
constexpr int kSlotLayoutA = 4289;
constexpr int kSlotLayoutB = 4296;
constexpr int kSlotIcon = 650;
constexpr int kSlotGlow = 692;
}  // namespace

NodeMagnetCardA::NodeMagnetCardA() : NodeMagnetCard(nameFromTable(kSlotLayoutA)) {}

NodeMagnetCardB::NodeMagnetCardB() : NodeMagnetCard(nameFromTable(kSlotLayoutB)) {}

void NodeMagnetCard::buildVisuals() {
    NodeKindCard::buildVisuals();
    if (engine::Node* glow = part(nameFromTable(kSlotGlow)))
        glow->setVisible(false);
}

void NodeMagnetCard::attract() {
    erupt();
    if (engine::Node* glow = part(nameFromTable(kSlotGlow))) {
        glow->setVisible(true);
        // One blink lasts a second, dimming to about half opacity and back.
        glow->runAction(engine::RepeatForever::create(engine::Sequence::create(
            {engine::FadeTo::create(0.5f, 128), engine::FadeTo::create(0.5f, 255)})));
    }
    if (engine::Node* icon = part(nameFromTable(kSlotIcon)))
        icon->runAction(engine::RepeatForever::create(
            engine::Sequence::create({engine::RotateBy::create(0.1f, 5), engine::RotateBy::create(0.2f, -10),
                                      engine::RotateBy::create(0.1f, 5)})));
}
