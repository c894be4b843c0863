// The villa's pet and map under the scene's own touches: drags and pans held within their bounds, the
// pet's reactions and lines, and where each build and purchase brings the map and the pet.
#include <gtest/gtest.h>

#include "VillaTest.h"
#include "app/Settings.h"
#include "decorate/villa/GameVillaView.h"
#include "decorate/villa/VillaTables.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Skeleton.h"
#include "flow/SceneHome.h"
#include "support/Touch.h"

namespace {

// Sends touches at world points and reads back where the pet and the map end up, on the narrow and
// the wide screen. Pet and map positions are local to their parents, so a touch point is converted
// to world space just before it is used, since a pan moves the pet on screen without changing its
// own position. The pet's place is also stored per villa in the settings, and the tests compare
// that copy with the node. Villa, piece count and screen width are set before boot(), because the
// scene is built from them.
class VillaPetAndMap : public VillaTest {
  protected:
    engine::Node* pet() const { return view()->pet().node(); }
    engine::Vec2 petWorld() const { return pet()->getParent()->convertToWorldSpace(pet()->getPosition()); }
    // Finds the skeleton by type among the pet's direct children, so it depends on no node name;
    // null when there is none.
    engine::SkeletonAnimation* petSkeleton() const {
        for (engine::Node* child : pet()->getChildren())
            if (auto* skeleton = dynamic_cast<engine::SkeletonAnimation*>(child))
                return skeleton;
        return nullptr;
    }
    // A key that was never written reads as -1, which matches none of the corners in the table
    // below, so a missing save fails the comparison.
    static engine::Vec2 savedPet(int v) {
        return {static_cast<float>(getIntSetting("villa_game_cat_pos_x_" + std::to_string(v), -1)),
                static_cast<float>(getIntSetting("villa_game_cat_pos_y_" + std::to_string(v), -1))};
    }
};

TEST_F(VillaPetAndMap, TheDraggedPetStaysWithinItsVillasBoundsAndItsReleaseIsSaved) {
    const struct {
        int villa;
        engine::Vec2 min, max;
    } cases[] = {
        {0, {-290, 100}, {1700, 1370}}, {1, {-450, 150}, {1940, 1450}}, {2, {-290, 100}, {1700, 1370}},
        {3, {-290, 100}, {1700, 1370}}, {4, {-290, 130}, {1700, 1420}},
    };
    for (const auto& c : cases) {
        // 4000 is more than the widest range in the table, 450 + 1940 = 2390 in villa 1, so the
        // drag ends in a corner wherever the pet starts.
        for (const engine::Vec2 push : {engine::Vec2(4000, 4000), engine::Vec2(-4000, -4000)}) {
            relaunch();
            reachVilla(c.villa);
            boot();
            const engine::Vec2 mapBefore = view()->map()->getPosition();
            dragWorld(petWorld(), petWorld() + push);
            // Both parts of a push have the same sign, so x alone tells which corner to expect.
            const engine::Vec2 expected = push.x > 0 ? c.max : c.min;
            EXPECT_EQ(pet()->getPosition(), expected) << c.villa;
            EXPECT_EQ(savedPet(c.villa), expected) << c.villa;
            // A touch that begins on the pet moves the pet only; the map must not pan along with
            // it.
            EXPECT_EQ(view()->map()->getPosition(), mapBefore) << c.villa;
            EXPECT_FALSE(view()->isDragging());
        }
    }
    // A release between the bounds is saved as whole numbers.
    relaunch();
    reachVilla(0);
    boot();
    const engine::Vec2 start = pet()->getPosition();
    // From a start of (500, 500) the pet lands on (530.4, 479.4) and is saved as (530, 479): 30
    // more and 21 less.
    dragWorld(petWorld(), petWorld() + engine::Vec2(30.4f, -20.6f));
    EXPECT_EQ(savedPet(0), engine::Vec2(start.x + 30, start.y - 21));
}

// The wide screen shows 160 more of the map, so the map may travel 160 less: -720 becomes -560 and
// -1120 becomes -960. The vertical limit stays at -580.
TEST_F(VillaPetAndMap, ThePannedMapAlwaysCoversTheScreen) {
    const struct {
        int villa;
        bool wide;
        engine::Vec2 min;  // the map's far corner; its near corner is (0, 0)
    } cases[] = {
        {0, false, {-720, -580}}, {0, true, {-560, -580}},  {1, false, {-1120, -580}},
        {1, true, {-960, -580}},  {4, false, {-720, -580}}, {4, true, {-560, -580}},
    };
    for (const auto& c : cases) {
        relaunch();
        wide = c.wide;
        reachVilla(c.villa);
        boot();
        const engine::Vec2 petBefore = pet()->getPosition();
        // From an empty part of the map, clear of the pet, the marker and the interface.
        dragWorld({900, 440}, {900 - 3000, 440 - 3000});
        EXPECT_EQ(view()->map()->getPosition(), c.min) << c.villa << " wide " << c.wide;
        // Starts from the far corner just reached; 3000 exceeds the longest travel, 1120, so the
        // map comes all the way back.
        dragWorld({300, 300}, {300 + 3000, 300 + 3000});
        EXPECT_EQ(view()->map()->getPosition(), engine::Vec2(0, 0)) << c.villa << " wide " << c.wide;
        EXPECT_EQ(pet()->getPosition(), petBefore);
    }
}

TEST_F(VillaPetAndMap, ATouchOnThePetMakesItReactAndATapMakesItSpeakOneLineAtATime) {
    boot();
    EXPECT_EQ(petSkeleton()->getCurrent()->getAnimationName(), "idle1");
    EXPECT_EQ(petSkeleton()->getQueuedNames(),
              (std::vector<std::string>{"idle2", "idle1", "idle3", "idle1"}));
    auto* bubble = pet()->getChildByName("villa_bubble");
    ASSERT_NE(bubble, nullptr);
    EXPECT_FALSE(bubble->isVisible());

    tapAt(petWorld());
    stepFrames(1);
    // Either of two animations may play, so the name is kept here and compared again after the
    // second tap.
    const std::string reaction = petSkeleton()->getCurrent()->getAnimationName();
    EXPECT_TRUE(reaction == "dance" || reaction == "smile") << reaction;
    EXPECT_TRUE(view()->pet().isReacting());
    EXPECT_TRUE(bubble->isVisible());
    const std::string line = textAt(bubble, "guide/guide_text");
    EXPECT_FALSE(line.empty());
    // While the line runs, more touches neither change it nor restart the reaction.
    tapAt(petWorld());
    stepFrames(1);
    EXPECT_EQ(petSkeleton()->getCurrent()->getAnimationName(), reaction);
    EXPECT_EQ(textAt(bubble, "guide/guide_text"), line);

    step(1.6);
    EXPECT_FALSE(view()->pet().isReacting());
    EXPECT_EQ(petSkeleton()->getCurrent()->getAnimationName(), "idle1");
    step(2.3);
    EXPECT_FALSE(bubble->isVisible());
    EXPECT_FALSE(view()->pet().isSpeaking());
}

TEST_F(VillaPetAndMap, ABuildFocusesOnTheNextPieceAndAPurchaseKeepsTheDraggedPet) {
    const struct {
        int villa;
        int placedCount;
        bool wide;
    } cases[] = {{2, 4, false}, {2, 6, false}, {2, 6, true}, {1, 10, true}};
    for (const auto& c : cases) {
        relaunch();
        wide = c.wide;
        reachVilla(c.villa);
        setPlaced(c.villa, c.placedCount);
        boot();
        // The number of placed pieces is also the index of the next one: with 4 placed, pieces 0
        // to 3 stand and the focus is on piece 4.
        const villa::Focus place = villa::focus(c.villa, c.placedCount, c.wide);
        EXPECT_EQ(view()->map()->getPosition(), place.map) << c.villa << " " << c.placedCount;
        EXPECT_EQ(pet()->getPosition(), place.pet);
        // The build stores the pet's new place too, without any drag.
        EXPECT_EQ(savedPet(c.villa), place.pet);
        // The marker stands on screen, clear of the interface.
        const engine::Vec2 marker = view()->markerButton()->convertToWorldSpaceAR({});
        EXPECT_GE(marker.x, 200);
        // The right limit moves with the screen width: 980 + 160 = 1140.
        EXPECT_LE(marker.x, c.wide ? 1140 : 980);
        EXPECT_GE(marker.y, 250);
        EXPECT_LE(marker.y, 330);
    }
    EXPECT_EQ(villa::focus(2, 6, true).map.x, villa::focus(2, 6, false).map.x + 160);

    relaunch();
    wide = false;
    reachVilla(0);
    setStars(10);
    boot();
    // Takes the pet away from the place the build gave it, so a purchase that moved it again would
    // show.
    dragWorld(petWorld(), petWorld() + engine::Vec2(100, 50));
    const engine::Vec2 dragged = pet()->getPosition();
    ASSERT_TRUE(tapMarker());
    ASSERT_TRUE(tapBuy());
    // Long enough for the purchase to play out and the map to reach the focus for one placed
    // piece.
    step(3);
    EXPECT_EQ(pet()->getPosition(), dragged);
    EXPECT_EQ(view()->map()->getPosition(), villa::focus(0, 1, false).map);
}

TEST_F(VillaPetAndMap, APressedPieceBouncesAndSomeGreyWithTheirPartsButPieceOneStaysStill) {
    // Eight placed pieces are 0 to 7, so piece 7 is the last one standing.
    setPlaced(0, 8);
    boot();
    // The touch is sent in two halves, so the piece can be examined while it is held. The
    // dispatcher takes view coordinates, hence designToView() on each point.
    auto& dispatcher = engine::EventDispatcher::instance();
    const engine::GLView* screen = engine::Director::instance().getOpenGLView();
    engine::Node* piece = view()->piece(7);
    const engine::Vec2 at = piece->convertToWorldSpaceAR({});
    const engine::Vec2 rest = piece->getPosition();
    dispatcher.touchBegan(screen->designToView(at));
    // The grey comes with the touch itself, before any frame has run, and covers the two separate
    // part nodes as well.
    EXPECT_EQ(piece->getColor().r, 213);
    for (const char* part : {"furniture_part_0", "furniture_part_1"})
        EXPECT_EQ(view()->map()->getChildByName(part)->getColor().r, 213) << part;
    stepFrames(6);
    EXPECT_GT(piece->getPositionY(), rest.y);
    dispatcher.touchEnded(screen->designToView(at));
    EXPECT_EQ(piece->getColor().r, 255);
    EXPECT_EQ(view()->map()->getChildByName("furniture_part_0")->getColor().r, 255);
    // After the bounce the piece must be back at exactly its old position and scale; a remainder
    // would add up with each press.
    step(0.4);
    EXPECT_EQ(piece->getPosition(), rest);
    EXPECT_FLOAT_EQ(piece->getScaleX(), 1.428f);

    // Piece 1 lies further up the map: pan to it.
    dragWorld({900, 440}, {900, 140});
    engine::Node* second = view()->piece(1);
    const engine::Vec2 secondAt = second->convertToWorldSpaceAR({});
    // Guards the pan above: the piece has to be low enough on the screen for the touch to reach
    // it.
    ASSERT_LT(secondAt.y, 600);
    dispatcher.touchBegan(screen->designToView(secondAt));
    stepFrames(6);
    // Six frames into its press piece 7 was already moving, so the same wait is enough to show
    // that piece 1 runs no action.
    EXPECT_EQ(second->getNumberOfRunningActions(), 0u);
    dispatcher.touchEnded(screen->designToView(secondAt));
}

}  // namespace
