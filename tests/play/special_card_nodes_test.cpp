// The special card nodes: the node each kind gets, a playing card's overlays and what its
// counters' operations show.
#include <functional>
#include <string>

#include "CardNodeTest.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/LayoutLoader.h"
#include "engine/Scene.h"
#include "engine/Skeleton.h"
#include "engine/ui/TextBMFont.h"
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

class SpecialCardNodes : public CardNodeTest {
  protected:
    // The default of -1 stands for a record without a number. Every other field keeps the default
    // CardData gives it.
    static CardData kind(int type, int number = -1) {
        CardData c;
        c.type = type;
        c.number = number;
        return c;
    }
    // False for a part that is missing as well as for one that is hidden. Where the difference
    // matters, the tests call findChild themselves.
    static bool shown(engine::Node* card, const std::string& name) {
        engine::Node* part = card->findChild(name);
        return part && part->isVisible();
    }
    // The number an overlay of the card shows.
    static std::string label(engine::Node* card, const std::string& overlay) {
        // A missing overlay or label yields a marker text, so the comparison fails with a readable
        // message instead of a null access.
        engine::Node* part = card->findChild(overlay);
        auto* text = part ? dynamic_cast<engine::ui::TextBMFont*>(part->findChild("bitmap_label")) : nullptr;
        return text ? text->getString() : "<none>";
    }
};

// One row of the kind table. The shown type is what the record holds once the node is made, and it
// may differ from what went in: a GiftD record comes out as 10, the same as a key.
struct KindNode {
    const char* name;
    CardData record;
    // The rows return the pointer from a dynamic_cast, which turns into true when the node has the
    // wanted class and false when the cast gives null.
    std::function<bool(NodeCard*)> isClass;
    int shownType;
};

TEST_F(SpecialCardNodes, EveryKindGetsItsNodeWithATouchWidget) {
    CardData odd, even;
    // Only the counter is set. Its parity picks the class and the type the record ends up with: 3
    // gives the odd node and 90001, 2 the even node and 90002.
    odd.tumbler = 3;
    even.tumbler = 2;
    const std::vector<KindNode> kinds = {
        {"wild", kind(CardKind::Wild), [](NodeCard* n) { return dynamic_cast<NodeWildCard*>(n); }, 5},
        {"number", kind(CardKind::Number, 3), [](NodeCard* n) { return dynamic_cast<NodeNumberCard*>(n); },
         6},
        {"dice", kind(CardKind::Dice, 2), [](NodeCard* n) { return dynamic_cast<NodeDiceCard*>(n); }, 7},
        {"project", kind(CardKind::Project), [](NodeCard* n) { return dynamic_cast<NodeProjectCard*>(n); },
         8},
        {"red magnet", kind(CardKind::Magnet, 1),
         [](NodeCard* n) { return dynamic_cast<NodeMagnetCardA*>(n); }, 9},
        {"black magnet", kind(CardKind::Magnet, 2),
         [](NodeCard* n) { return dynamic_cast<NodeMagnetCardB*>(n); }, 9},
        {"key", kind(CardKind::Key), [](NodeCard* n) { return dynamic_cast<NodeGiftCard*>(n); }, 10},
        {"gift 34", kind(CardKind::GiftD), [](NodeCard* n) { return dynamic_cast<NodeGiftCard*>(n); }, 10},
        {"chaser", kind(CardKind::MoleChaser),
         [](NodeCard* n) { return dynamic_cast<NodeMoleChaserCard*>(n); }, 21},
        {"mole", kind(CardKind::Mole), [](NodeCard* n) { return dynamic_cast<NodeMoleCard*>(n); }, 22},
        {"flower", kind(CardKind::Flower), [](NodeCard* n) { return dynamic_cast<NodeFlowerCard*>(n); }, 23},
        {"red", kind(CardKind::Red), [](NodeCard* n) { return dynamic_cast<NodeRedCard*>(n); }, 24},
        {"black", kind(CardKind::Black), [](NodeCard* n) { return dynamic_cast<NodeBlackCard*>(n); }, 25},
        {"cloud", kind(CardKind::Cloud), [](NodeCard* n) { return dynamic_cast<NodeCloudCard*>(n); }, 26},
        {"bottle", kind(CardKind::Bottle), [](NodeCard* n) { return dynamic_cast<NodeBottleCard*>(n); }, 29},
        {"odd tumbler", odd, [](NodeCard* n) { return dynamic_cast<NodeTumblerCardOdd*>(n); }, 90001},
        {"even tumbler", even, [](NodeCard* n) { return dynamic_cast<NodeTumblerCardEven*>(n); }, 90002},
        {"mirror", kind(CardKind::Mirror), [](NodeCard* n) { return dynamic_cast<NodePokerCard*>(n); }, 31},
    };
    for (const auto& k : kinds) {
        // Adds the row's name to failures inside the loop, which would otherwise all point to the
        // same lines.
        SCOPED_TRACE(k.name);
        NodeCard* card = make(k.record);
        EXPECT_TRUE(k.isClass(card));
        EXPECT_EQ(card->record().type, k.shownType);
        ASSERT_NE(card->touchWidget(), nullptr);
        // Fatal, because the next line calls through the pointer.
        ASSERT_NE(card->timeline(), nullptr);
        EXPECT_TRUE(card->timeline()->gotoFrameAndPlay(0, 20, false));
    }
}

TEST_F(SpecialCardNodes, APlayingCardShowsAnOverlayPerCounterAndDropsItAtZero) {
    CardData c = kind(2, 4);
    c.wheat = 1;
    c.woodpecker = 1;
    c.bombCount = 3;
    c.coinBonus = 1;
    c.flowerCount = 2;
    c.medusaCount = 2;
    c.rankShift = 2;
    auto* card = static_cast<NodePokerCard*>(make(c));
    // Tickets are set through their own call and not through the record, so they also have to be
    // cleared separately further down.
    card->setTickets(EventTicket::EggSmash, 2);
    card->refreshDisplay();
    for (const char* name :
         {"wheat", "woodpecker", "bomb", "coin_bonus", "flower", "medusa", "rank_shift", "ticket_egg_smash"})
        EXPECT_NE(card->findChild(name), nullptr) << name;
    // The bomb's number is padded to two digits, the medusa's is not.
    EXPECT_EQ(label(card, "bomb"), "03");
    EXPECT_EQ(label(card, "medusa"), "2");
    EXPECT_FLOAT_EQ(card->findChild("rank_shift")->getRotation(), 180);
    EXPECT_EQ(card->findChild("mirror"), nullptr);
    // The reference reaches into the card's own record. The overlays are expected to go with the
    // refresh that follows, not with the assignment.
    CardData& r = card->record();
    r.wheat = r.woodpecker = r.bombCount = r.coinBonus = r.flowerCount = r.medusaCount = r.rankShift = 0;
    card->setTickets(EventTicket::EggSmash, 0);
    card->refreshDisplay();
    for (const char* name :
         {"wheat", "woodpecker", "bomb", "coin_bonus", "flower", "medusa", "rank_shift", "ticket_egg_smash"})
        EXPECT_EQ(card->findChild(name), nullptr) << name;
}

TEST_F(SpecialCardNodes, AMirrorCardWithoutASuitShowsOnlyItsMirror) {
    CardData c = kind(CardKind::Mirror);
    c.mirrorCount = 1;
    // While the mirror card has no suit, its other counters stay hidden. The bomb overlay is
    // expected only after the card has taken on a suit and the mirror is gone.
    c.bombCount = 3;
    auto* mirror = static_cast<NodePokerCard*>(make(c));
    EXPECT_TRUE(mirror->hasMirror());
    EXPECT_EQ(mirror->findChild("bomb"), nullptr);
    mirror->mirrorToCard(3, 7);
    // Suit and rank change within the call. The picture follows later: the mirror is gone and the
    // bomb there after 0.4 s.
    EXPECT_EQ(mirror->record().type, 3);
    EXPECT_EQ(mirror->record().number, 7);
    EXPECT_EQ(soundsPlayed(), std::vector<std::string>{"mainland/everyonebl_rev_register.ogg"});
    step(0.4);
    EXPECT_FALSE(mirror->hasMirror());
    EXPECT_NE(mirror->findChild("bomb"), nullptr);
    // Without a mirror nothing changes.
    auto* plain = static_cast<NodePokerCard*>(make(kind(0, 4)));
    plain->mirrorToCard(3, 7);
    EXPECT_EQ(plain->record().type, 0);
    EXPECT_EQ(plain->record().number, 4);
}

TEST_F(SpecialCardNodes, ABombCountsDownAndExplodesAtZero) {
    CardData c = kind(1, 4);
    c.bombCount = 2;
    auto* bomb = static_cast<NodePokerCard*>(make(c));
    // The result tells whether this tick set the bomb off: from 2 to 1 it is false, from 1 to 0
    // true. A further tick at zero gives false again, so one bomb can't explode twice.
    EXPECT_FALSE(bomb->tickBomb());
    EXPECT_EQ(label(bomb, "bomb"), "01");
    EXPECT_EQ(soundsPlayed(), std::vector<std::string>{"mainland/everyonebl_cal_contract.ogg"});
    EXPECT_TRUE(bomb->tickBomb());
    EXPECT_EQ(soundsPlayed().back(), "mainland/everyonebl_eff_crazy.ogg");
    EXPECT_EQ(bomb->findChild("bomb"), nullptr);
    // The reference keeps the node alive after it leaves the card, so that its parent can still be
    // asked for. It is removed between 1.6 and 1.7 s.
    engine::RefPtr<engine::Node> explosion(bomb->getChildByName("bomb_explode"));
    ASSERT_NE(explosion, nullptr);
    step(1.6);
    EXPECT_NE(explosion->getParent(), nullptr);
    step(0.1);
    EXPECT_EQ(explosion->getParent(), nullptr);
    EXPECT_FALSE(bomb->tickBomb());
}

TEST_F(SpecialCardNodes, AMedusaTurnsToStoneThatBreaksInTwo) {
    CardData c = kind(3, 6);
    c.medusaCount = 2;
    auto* card = static_cast<NodePokerCard*>(make(c));
    EXPECT_FALSE(card->tickMedusa());
    EXPECT_EQ(label(card, "medusa"), "1");
    // The second tick takes the counter from 1 to 0 and sets a stone count of 2, one for each of
    // the two breaks below.
    EXPECT_TRUE(card->tickMedusa());
    EXPECT_EQ(card->record().stoneCount, 2);
    // The medusa overlay itself has to stay although its counter is used up: only its content is
    // hidden, and the overlay goes with the second break.
    EXPECT_FALSE(card->findChild("medusa")->findChild("content")->isVisible());
    EXPECT_TRUE(shown(card, "stone_whole"));
    EXPECT_FALSE(shown(card, "stone_cracked"));
    card->breakStone();
    EXPECT_EQ(soundsPlayed().back(), "mainland/everyonebl_tro_theunitedstates.ogg");
    step(0.35);
    // The sound is recorded at the call, while the picture has changed by 0.35 s.
    EXPECT_TRUE(shown(card, "stone_cracked"));
    EXPECT_FALSE(shown(card, "stone_whole"));
    card->breakStone();
    EXPECT_EQ(soundsPlayed().back(), "mainland/everyonebl_ima_login.ogg");
    EXPECT_NE(card->findChild("medusa"), nullptr);
    step(0.35);
    EXPECT_EQ(card->findChild("medusa"), nullptr);
}

TEST_F(SpecialCardNodes, HarvestedWheatBlowsAwayThoughTheCardRefreshes) {
    CardData c = kind(0, 4);
    c.wheat = 1;
    auto* card = static_cast<NodePokerCard*>(make(c));
    // Held by reference, since the node is asked for its parent after it has left the card.
    engine::RefPtr<engine::SkeletonAnimation> wheat(
        dynamic_cast<engine::SkeletonAnimation*>(card->findChild("wheat")));
    ASSERT_NE(wheat, nullptr);
    card->harvestWheat();
    EXPECT_EQ(card->record().wheat, 0);
    // With the counter at zero a refresh would normally drop the overlay. A harvested one must
    // survive it, or its last animation would be cut off; it is gone by 2.05 s.
    card->refreshDisplay();
    step(0.35);
    EXPECT_EQ(wheat->getCurrent()->getAnimationName(), "blast");
    step(1.7);
    EXPECT_EQ(wheat->getParent(), nullptr);
}

TEST_F(SpecialCardNodes, AnUncoveredWoodpeckerFliesUp) {
    CardData c = kind(0, 4);
    c.woodpecker = 1;
    auto* card = static_cast<NodePokerCard*>(make(c));
    auto* bird = dynamic_cast<engine::SkeletonAnimation*>(card->findChild("woodpecker"));
    ASSERT_NE(bird, nullptr);
    card->woodpeckerFly();
    EXPECT_EQ(soundsPlayed(), std::vector<std::string>{"mainland/everyonebl_pol_polymorphism.ogg"});
    EXPECT_EQ(bird->getCurrent()->getAnimationName(), "fly_start");
    step(0.9);
    EXPECT_EQ(bird->getCurrent()->getAnimationName(), "fly_stop");
    // A covered card's woodpecker hides until the card is uncovered.
    CardData covered = c;
    // Names a covering card by id. No such card exists in this test; the non-empty list is enough
    // to make the card covered.
    covered.coveredBy = {7};
    // The node is created all the same and merely hidden, so the lookup must not give null here.
    EXPECT_FALSE(make(covered)->findChild("woodpecker")->isVisible());
}

TEST_F(SpecialCardNodes, BlownFlowersLeaveTheirEffectUntilTheNextRefresh) {
    CardData c = kind(1, 4);
    c.flowerCount = 2;
    auto* card = static_cast<NodePokerCard*>(make(c));
    card->blowFlowers();
    // The record is cleared at once, so the rules can treat the card as free while the flowers are
    // still on show.
    EXPECT_EQ(card->record().flowerCount, 0);
    card->refreshDisplay();
    EXPECT_NE(card->findChild("flower"), nullptr);
    // The effect node appears between 2.1 and 2.2 s after the blow. The first refresh came before
    // that and kept the overlay; the next one, after the effect has appeared, removes both.
    step(2.1);
    EXPECT_EQ(card->findChild("NodeEffectFlower"), nullptr);
    step(0.1);
    EXPECT_NE(card->findChild("NodeEffectFlower"), nullptr);
    card->refreshDisplay();
    EXPECT_EQ(card->findChild("NodeEffectFlower"), nullptr);
    EXPECT_EQ(card->findChild("flower"), nullptr);
}

TEST_F(SpecialCardNodes, ANumberCardShowsItsNumberWhileAboveZero) {
    NodeCard* card = make(kind(CardKind::Number, 2));
    EXPECT_TRUE(shown(card, "number"));
    // Zero hides the number and its glow, but only the refresh brings the change to the node.
    card->record().number = 0;
    card->refreshDisplay();
    EXPECT_FALSE(shown(card, "number"));
    EXPECT_FALSE(shown(card, "number_glow"));
}

}  // namespace
