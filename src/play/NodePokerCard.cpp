/*
 * Draws a playing card from its record: rank and suit on the face, and an overlay for each special
 * rule in force. refreshDisplay is the hub; it runs after the record or tickets change and passes
 * the face container to one helper per rule. For most counters 0 removes the overlay, a positive
 * value shows it and a negative one leaves things as they are. Overlays are kept between
 * refreshes, so their animations do not restart each time.
 */
#include "play/NodePokerCard.h"

#include <algorithm>
#include <cstdio>

#include "app/LabelText.h"
#include "app/NameTable.h"
#include "engine/Actions.h"
#include "engine/LayoutLoader.h"
#include "engine/Random.h"
#include "engine/Skeleton.h"
#include "engine/Sprite.h"
#include "engine/ui/ImageView.h"
#include "play/CardKinds.h"

namespace {
using engine::Vec2;

constexpr int kSlotLayout = 4180;
constexpr int kSlotContent = 507;
constexpr int kSlotRank = 4185;
constexpr int kSlotSmallRank = 4186;
constexpr int kSlotSuit = 4187;
constexpr int kSlotBitmapLabel = 194;
constexpr int kSlotBadge = 692;
constexpr int kSlotWoodpecker = 4189;
constexpr int kSlotBombLayout = 4191, kSlotBombGroup = 4194;
constexpr int kSlotCoinBonus = 4199, kSlotCoinBonusLayout = 4200;
constexpr int kSlotFlower = 4203, kSlotFlowerLayout = 4204;
constexpr int kSlotMedusa = 4207;
constexpr int kSlotRankShift = 4210, kSlotRankShiftRed = 4211, kSlotRankShiftBlack = 4213;
constexpr int kSlotMirrorLayout = 4216, kSlotMirror = 4220;
// Each event's ticket overlay: the child's slot; its layout is the next slot, but for treasure express.
struct TicketSlots {
    int name;
    int layout;
};
// Indexed by EventTicket, so the rows have to follow the order of that enum; the compiler checks
// neither order nor a missing row, which would read as slots 0 and 0.
constexpr std::array<TicketSlots, kEventTicketKinds> kTicketSlots = {{{4227, 4228},
                                                                      {4221, 4222},
                                                                      {4224, 4225},
                                                                      {4230, 4231},
                                                                      {4235, 4234},
                                                                      {4236, 4237},
                                                                      {4239, 4240},
                                                                      {4242, 4243},
                                                                      {4245, 4246},
                                                                      {4248, 4249},
                                                                      {4251, 4252},
                                                                      {4254, 4255},
                                                                      {4257, 4258}}};
constexpr Vec2 kOverlayPosition{45, 69};
constexpr Vec2 kMirrorPosition{44.5f, 67.5f};
constexpr const char* kPlainFace = "many_to_many/poker_face.png";
constexpr const char* kWheatSkeleton = "wor_corner/wor_tired/wheat.skel";
constexpr const char* kWheatAtlas = "wor_corner/wor_tired/wheat.atlas";
constexpr const char* kWoodpeckerSkeleton = "wor_corner/wor_mobile/woodpecker.skel";
constexpr const char* kWoodpeckerAtlas = "wor_corner/wor_mobile/woodpecker.atlas";
constexpr int kBlinkTag = 4194;

void loop(engine::Timeline* timeline, int from, int to) {
    if (timeline)
        timeline->gotoFrameAndPlay(from, to, true);
}

// The reference is dropped last, which keeps the node alive while it leaves its parent. An empty
// reference is fine, so callers need no check.
void removeNode(engine::RefPtr<engine::Node>& node) {
    if (node)
        node->removeFromParent();
    node.reset();
}
}  // namespace

void NodePokerCard::buildVisuals() {
    // Building clears the tickets, so they have to be laid on the card afterwards.
    tickets_.fill(0);
    loadCardLayout(nameFromTable(kSlotLayout));
}

bool NodePokerCard::hasNoTicket() const {
    // A negative count is not 0 and so counts as a ticket here, although refreshTickets draws
    // nothing for it.
    return std::all_of(tickets_.begin(), tickets_.end(), [](int n) { return n == 0; });
}

void NodePokerCard::afterDeal() {
    if (!isUncovered())
        return;
    if (record().number == -1) {
        // Ranks run from 0 to 12 and suits from 0 to 3. The face is set before the turn starts, so
        // the card does not turn up blank.
        const int rank = engine::Random::next() % 13;
        setFace(rank, engine::Random::next() % 4);
    }
    if (timeline())
        timeline()->gotoFrameAndPlay(0, 20, false);
}

void NodePokerCard::refreshDisplay() {
    NodeCard::refreshDisplay();
    engine::Node* face = faceContainer();
    if (!face)
        return;
    // A mirror card has no suit until its mirror takes one, yet shows its mirror all along.
    refreshMirror(face);
    // Without a suit the steps below have no suit picture or colour to choose, so the card keeps
    // what it shows.
    if (!isSuit(record().type))
        return;
    setSuitSprite(engine::findChild<engine::Sprite>(face, nameFromTable(kSlotSuit)), record().type);
    refreshWheat(face);
    refreshWoodpecker(face);
    refreshBomb(face);
    refreshCoinBonus(face);
    refreshFlowers(face);
    refreshMedusa(face);
    refreshRankShift(face);
    refreshTickets(face);
    refreshFace();
}

// Creates the overlay at most once while it stays shown: a count going from 3 to 2 keeps the same
// node. If making it fails, the next refresh tries again.
void NodePokerCard::showOverlay(Overlay& overlay, bool shown, int layoutSlot, int nameSlot,
                                engine::Node* face) {
    if (!shown)
        overlay.remove();
    else if (!overlay)
        overlay = makeOverlay(layoutSlot, face, nameFromTable(nameSlot), kOverlayPosition);
}

void NodePokerCard::refreshWheat(engine::Node* face) {
    const int wheat = record().wheat;
    if (wheat == 0)
        removeNode(wheat_);
    // A plant already standing is left alone, so its idle loop runs on undisturbed.
    if (wheat <= 0 || wheat_)
        return;
    auto* skeleton = engine::SkeletonAnimation::create(kWheatSkeleton, kWheatAtlas);
    skeleton->setAnimation(0, "idle", true);
    skeleton->setPosition(43, 18);
    face->addChild(skeleton, 1, "wheat");
    wheat_ = skeleton;
}

void NodePokerCard::refreshWoodpecker(engine::Node* face) {
    const int woodpecker = record().woodpecker;
    if (woodpecker == 0)
        removeNode(woodpecker_);
    if (woodpecker <= 0 || woodpecker_)
        return;
    auto* bird = engine::SkeletonAnimation::create(kWoodpeckerSkeleton, kWoodpeckerAtlas);
    bird->setPosition(65, 30);
    bird->setScale(0.9f);
    face->addChild(bird, 2, nameFromTable(kSlotWoodpecker));
    woodpecker_ = bird;
    // Decided once, when the bird is made. Later refreshes return above, so uncovering the card
    // does not by itself bring a hidden bird out here.
    if (isUncovered())
        bird->addAnimation(0, "fly_stop", true, 0.83333f);
    else
        bird->setVisible(false);
}

void NodePokerCard::refreshBomb(engine::Node* face) {
    const int count = record().bombCount;
    if (count == 0)
        bomb_.remove();
    if (count <= 0)
        return;
    // Unlike most overlays, the bomb goes on past its creation, since its label has to follow the
    // count on every refresh.
    if (!bomb_)
        bomb_ = makeOverlay(kSlotBombLayout, face, "bomb", kOverlayPosition);
    if (!bomb_)
        return;
    const std::string group = nameFromTable(kSlotContent) + "/" + nameFromTable(kSlotBombGroup) + "/";
    char text[16];
    // Two digits at least: 7 becomes "07" and 12 stays "12". The 16 bytes hold any 32-bit int with
    // its sign.
    std::snprintf(text, sizeof text, "%02d", count);
    setLabelText(engine::findChild<engine::Node>(bomb_.node.get(), group + nameFromTable(kSlotBitmapLabel)),
                 text);
    if (auto* light = engine::findChild<engine::Node>(bomb_.node.get(), group + nameFromTable(kSlotBadge))) {
        // Started on every refresh: one blink at a time.
        light->stopActionByTag(kBlinkTag);
        auto* blink = engine::RepeatForever::create(
            engine::Sequence::create({engine::FadeTo::create(0.1f, 100), engine::FadeTo::create(0.1f, 255)}));
        // The tag is what lets the next refresh find and stop this blink.
        blink->setTag(kBlinkTag);
        light->runAction(blink);
    }
}

void NodePokerCard::refreshCoinBonus(engine::Node* face) {
    if (record().coinBonus < 0)
        return;
    showOverlay(coinBonus_, record().coinBonus > 0, kSlotCoinBonusLayout, kSlotCoinBonus, face);
}

void NodePokerCard::refreshFlowers(engine::Node* face) {
    // The blown flowers and their effect are cleared before the count is looked at, so they go on
    // the next refresh even when the count is negative.
    if (flowerEffect_) {
        removeNode(flowerEffect_);
        blownFlowers_.remove();
    }
    const int count = record().flowerCount;
    if (count < 0)
        return;
    // Noted before showOverlay may fill it, so the loop starts for a new overlay and is not thrown
    // back to frame 50 on later refreshes.
    const bool made = !flowers_;
    showOverlay(flowers_, count > 0, kSlotFlowerLayout, kSlotFlower, face);
    if (made && flowers_)
        loop(flowers_.timeline.get(), 50, 240);
}

void NodePokerCard::refreshMedusa(engine::Node* face) {
    const int count = record().medusaCount;
    const int stone = record().stoneCount;
    // Both numbers have to be 0 for removal, because a countdown that has reached 0 lives on as a
    // stone: count 0 with stone 2 keeps the node.
    if (count == 0 && stone == 0) {
        if (medusa_)
            medusa_->removeFromParent();
        medusa_.reset();
        return;
    }
    if (count <= 0 && stone <= 0)
        return;
    if (!medusa_) {
        medusa_ = NodeMedusaStone::create();
        if (!medusa_)
            return;
        medusa_->setPosition(kOverlayPosition);
        face->addChild(medusa_.get(), 3, nameFromTable(kSlotMedusa));
        // Concerns a node made for a card that is stone already. One that existed before keeps its
        // timeline, so a running turn to stone is not cut short.
        if (count <= 0)
            medusa_->showStone();
    }
    medusa_->refresh(count, stone);
}

void NodePokerCard::refreshRankShift(engine::Node* face) {
    const CardData& c = record();
    // With a shift of 0 the overlay still stays while a medusa or stone is on the card.
    if (c.rankShift == 0 && c.medusaCount == 0 && c.stoneCount == 0)
        rankShift_.remove();
    if (c.rankShift == 0 || rankShift_)
        return;
    // Suits 0 and 1 are red, 2 and 3 black. Colour and direction are fixed when the overlay is
    // made; a later change of suit does not replace it.
    const int layout = c.type >= 2 ? kSlotRankShiftBlack : kSlotRankShiftRed;
    rankShift_ = makeOverlay(layout, face, nameFromTable(kSlotRankShift), kOverlayPosition);
    if (!rankShift_)
        return;
    loop(rankShift_.timeline.get(), 0, 120);
    // One picture serves both directions: a shift of 2, which lowers the rank, turns it upside
    // down.
    rankShift_.node->setRotation(c.rankShift == 2 ? 180.0f : 0.0f);
}

void NodePokerCard::refreshMirror(engine::Node* face) {
    const int count = record().mirrorCount;
    if (count == 0)
        mirror_.remove();
    else if (count >= 1 && !mirror_)
        mirror_ = makeOverlay(kSlotMirrorLayout, face, nameFromTable(kSlotMirror), kMirrorPosition, 4);
}

void NodePokerCard::refreshTickets(engine::Node* face) {
    for (int e = 0; e < kEventTicketKinds; ++e) {
        // A negative count skips this event alone, and the others are still brought up to date.
        if (tickets_[e] < 0)
            continue;
        showOverlay(ticketOverlays_[e], tickets_[e] > 0, kTicketSlots[e].layout, kTicketSlots[e].name, face);
    }
}

void NodePokerCard::refreshFace() {
    const int rank = record().number;
    const int suit = record().type;
    // A card still waiting for its rank keeps the face it has.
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
    // The wild front of suit 2 is "many_to_many/poker_front2.png". Other ranks load the plain face
    // again, or an earlier wild front would stay behind them.
    if (auto* picture = dynamic_cast<engine::ui::ImageView*>(face))
        picture->loadTexture(wildOfSuit ? "many_to_many/poker_front" + std::to_string(suit) + ".png"
                                        : kPlainFace);
    if (wildOfSuit)
        return;
    setRankSprite(rankSprite, suit, rank);
    // File numbers start at 1 while ranks start at 0: rank 11 of suit 3 uses
    // "many_to_many/miniblack_12.png".
    if (smallRank)
        smallRank->setSpriteFrame((suit <= 1 ? "many_to_many/minired_" : "many_to_many/miniblack_") +
                                  std::to_string(rank + 1) + ".png");
}
