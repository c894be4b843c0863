#include "play/NodePokerCard.h"

#include <algorithm>

#include "app/NameTable.h"
#include "engine/LayoutLoader.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "engine/ui/ImageView.h"
#include "play/CardKinds.h"

namespace {
constexpr int kSlotLayout = 4180;
constexpr int kSlotRank = 4185;
constexpr int kSlotSmallRank = 4186;
constexpr int kSlotSuit = 4187;
constexpr const char* kPlainFace = "many_to_many/poker_face.png";
}  // namespace

void NodePokerCard::buildVisuals() {
    tickets_.fill(0);
    loadCardLayout(nameFromTable(kSlotLayout));
}

bool NodePokerCard::hasNoTicket() const {
    return std::all_of(tickets_.begin(), tickets_.end(), [](int n) { return n == 0; });
}

void NodePokerCard::afterDeal() {
    if (!isUncovered())
        return;
    if (record().number == -1) {
        const int rank = engine::Random::next() % 13;
        setFace(rank, engine::Random::next() % 4);
    }
    if (timeline())
        timeline()->gotoFrameAndPlay(0, 20, false);
}

void NodePokerCard::refreshDisplay() {
    NodeCard::refreshDisplay();
    if (!isSuit(record().type))
        return;
    engine::Node* face = faceContainer();
    if (!face)
        return;
    setSuitSprite(engine::findChild<engine::Sprite>(face, nameFromTable(kSlotSuit)), record().type);
    refreshFace();
}

void NodePokerCard::refreshFace() {
    const int rank = record().number;
    const int suit = record().type;
    if (rank < 0)
        return;
    engine::Node* face = faceContainer();
    auto* rankSprite = engine::findChild<engine::Sprite>(face, nameFromTable(kSlotRank));
    auto* smallRank = engine::findChild<engine::Sprite>(face, nameFromTable(kSlotSmallRank));
    auto* suitSprite = engine::findChild<engine::Sprite>(face, nameFromTable(kSlotSuit));
    const bool wildOfSuit = rank == CardKind::AnyRank;
    for (engine::Node* part : {static_cast<engine::Node*>(rankSprite), static_cast<engine::Node*>(smallRank),
                               static_cast<engine::Node*>(suitSprite)})
        if (part)
            part->setVisible(!wildOfSuit);
    if (auto* picture = dynamic_cast<engine::ui::ImageView*>(face))
        picture->loadTexture(wildOfSuit ? "many_to_many/poker_front" + std::to_string(suit) + ".png"
                                        : kPlainFace);
    if (wildOfSuit)
        return;
    setRankSprite(rankSprite, suit, rank);
    if (smallRank)
        smallRank->setSpriteFrame((suit <= 1 ? "many_to_many/minired_" : "many_to_many/miniblack_") +
                                  std::to_string(rank + 1) + ".png");
}
