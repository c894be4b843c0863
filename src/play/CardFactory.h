#pragma once

#include "play/CardData.h"

class NodeCard;

// The card factory: the node of the record's kind, initialised and with its layout built. It first
// does the kind's work on the record (see prepareCardRecord); the caller then sets the origin and
// gives the node the record. A kind the game has no card for gets the base node.
NodeCard* makeCardNode(CardData& record);
