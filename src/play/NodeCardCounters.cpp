// The counters a card shows on its face: their overlays, the turns that count them down and the
// removals the table's special rules ask for.
#include <string>

#include "app/LabelText.h"
#include "app/NameTable.h"
#include "app/UiUtilities.h"
#include "engine/Actions.h"
#include "engine/LayoutLoader.h"
#include "engine/Random.h"
#include "engine/Skeleton.h"
#include "engine/Sprite.h"
#include "engine/Timeline.h"
#include "play/LayerGameTable.h"
#include "play/NodeCard.h"

namespace {
using engine::Vec2;

constexpr Vec2 kOverlayPosition{44.5f, 67.5f};

// Name-table slots of the overlays' layouts, names and children.
constexpr int kSlotContent = 507;
constexpr int kSlotInner = 21;
constexpr int kSlotAnimHolder = 185;
constexpr int kSlotValueText = 121;
constexpr int kSlotBitmapLabel = 194;
constexpr int kSlotFace = 4183;
constexpr int kSlotLeafMark = 508;
constexpr int kSlotFallingLeaf = 92;
constexpr int kSlotSandglassName = 4540, kSlotSandglassLayout = 4541;
constexpr int kSlotSnowflakeLayout = 4547, kSlotSnowflakeName = 4551;
constexpr int kSlotTopTwoLayout = 4554, kSlotTopTwoName = 4558;
constexpr int kSlotTimerLayout = 4559, kSlotTimerName = 4563;
// The leaves, two-face and robot overlays share this one name, so a lookup by name could not tell
// them apart; the code reaches them through their members.
constexpr int kSlotLeavesLayout = 4566, kSlotFaceOverlayName = 4570;
constexpr int kSlotTwoFacesLayout = 4573;
constexpr int kSlotFaceSprites[4] = {4581, 4582, 4583, 4584};  // face 0 rank, suit; face 1 rank, suit
constexpr int kSlotRobotLayout = 4585, kSlotRobotGroup = 4591, kSlotRobotLabel = 4592;
constexpr int kSlotLeafFall = 4601;

std::string path(std::initializer_list<int> slots) {
    std::string result;
    for (int slot : slots)
        result += (result.empty() ? "" : "/") + nameFromTable(slot);
    return result;
}

// A null root gives null, so an overlay that was not made, or is gone by the time a delay ends,
// can be passed in.
template <typename T = engine::Node>
T* child(engine::Node* root, const std::string& childPath) {
    return root ? engine::findChild<T>(root, childPath) : nullptr;
}

void showNumber(engine::Node* label, int n) {
    setLabelText(label, std::to_string(n));
}

void playOnce(engine::Timeline* timeline, int from, int to) {
    if (timeline)
        timeline->gotoFrameAndPlay(from, to, false);
}
void loop(engine::Timeline* timeline, int from, int to) {
    if (timeline)
        timeline->gotoFrameAndPlay(from, to, true);
}

// The skeleton is not kept in a member: it is found by the name "sa" that refreshSandglass gives
// it, so both must use the same one.
engine::SkeletonAnimation* sandglassSkeleton(engine::Node* overlay) {
    return child<engine::SkeletonAnimation>(overlay, path({kSlotContent, kSlotAnimHolder}) + "/sa");
}
}  // namespace

void NodeCard::Overlay::remove() {
    if (node)
        node->removeFromParent();
    node.reset();
    timeline.reset();
}

// Returns an empty overlay when the parent or the layout is missing, so callers must cope with a
// null node and timeline.
NodeCard::Overlay NodeCard::makeOverlay(int layoutSlot, engine::Node* parent, const std::string& name,
                                        Vec2 position, int z) {
    Overlay overlay;
    if (!parent)
        return overlay;
    auto& loader = engine::LayoutLoader::instance();
    const std::string file = nameFromTable(layoutSlot);
    overlay.node = loader.createNode(file);
    if (!overlay.node)
        return Overlay{};
    overlay.timeline = loader.createTimeline(file);
    overlay.node->runAction(overlay.timeline.get());
    overlay.timeline->gotoFrameAndPause(0);
    overlay.node->setPosition(position);
    parent->addChild(overlay.node.get(), z, name);
    return overlay;
}

void NodeCard::fadeOutAndRemove(Overlay& overlay) {
    if (!overlay)
        return;
    overlay.node->runAction(
        engine::Sequence::create({engine::FadeOut::create(0.3f), engine::RemoveSelf::create()}));
    // The member is emptied at once while the node, held by its parent, fades for 0.3 s; a refresh
    // in that time may already build a new overlay.
    overlay = Overlay{};
}

// Can be repeated after a change: as a rule a positive counter gets its overlay if it has none, 0
// takes it away and a negative one does neither. Two parts differ: the sandglass stays at 0 until
// its tick fades it, and the two faces go by the number of faces.
void NodeCard::refreshDisplay() {
    refreshSandglass();
    refreshSnowflake();
    refreshTopTwo();
    refreshTimer();
    refreshLeaves();
    refreshTwoFaces();
    refreshRobot();
}

void NodeCard::refreshSandglass() {
    if (card_.sandglassCount <= 0)
        return;  // at 0 the tick takes the overlay away
    // The skeleton is added together with the overlay, so later refreshes change the number and
    // leave its animation running.
    if (!sandglass_) {
        sandglass_ = makeOverlay(kSlotSandglassLayout, this, nameFromTable(kSlotSandglassName), {0, 0});
        if (auto* holder = child(sandglass_.node.get(), path({kSlotContent, kSlotAnimHolder}))) {
            auto* skeleton = engine::SkeletonAnimation::create("wor_corner/wor_iceberg/sandglass.skel",
                                                               "wor_corner/wor_iceberg/sandglass.atlas");
            skeleton->setAnimation(0, "idle", true);
            holder->addChild(skeleton, 0, "sa");
        }
    }
    showNumber(child(sandglass_.node.get(), path({kSlotContent, kSlotValueText})), card_.sandglassCount);
}

void NodeCard::refreshSnowflake() {
    if (card_.snowflakeCount == 0)
        snowflake_.remove();
    if (card_.snowflakeCount <= 0)
        return;
    if (!snowflake_)
        snowflake_ = makeOverlay(kSlotSnowflakeLayout, faceContainer(), nameFromTable(kSlotSnowflakeName),
                                 kOverlayPosition);
    showNumber(child(snowflake_.node.get(), path({kSlotContent, kSlotBitmapLabel})), card_.snowflakeCount);
}

void NodeCard::refreshTopTwo() {
    if (card_.topTwo == 0)
        topTwo_.remove();
    if (card_.topTwo <= 0 || topTwo_)
        return;
    topTwo_ =
        makeOverlay(kSlotTopTwoLayout, faceContainer(), nameFromTable(kSlotTopTwoName), kOverlayPosition);
    loop(topTwo_.timeline.get(), 25, 230);
}

void NodeCard::refreshTimer() {
    if (card_.wildWave == 0)
        timer_.remove();
    // A card with no rank yet gets no timer; setFace refreshes after giving it one, and the full
    // time starts then.
    if (card_.wildWave <= 0 || card_.number == -1 || timer_)
        return;
    timer_ = makeOverlay(kSlotTimerLayout, faceContainer(), nameFromTable(kSlotTimerName), kOverlayPosition);
    loop(timer_.timeline.get(), 0, 200);
    auto* label = child(timer_.node.get(), path({kSlotInner, kSlotContent}));
    if (!label)
        return;
    // The label walks round the face for as many seconds as the wave lasts; then the wave is over.
    label->runAction(engine::Sequence::create(
        {engine::MoveTo::create(static_cast<float>(card_.wildWave), {41, -64}),
         engine::CallFunc::create([this] {
             // The record is cleared too, or the next refresh would build the timer again.
             card_.wildWave = 0;
             timer_.remove();
             playEffect("everyonebl_tra_sock");
             if (LayerGameTable* table = tableLayer())
                 playLayoutEffectOnce(table, "everyonebl_send_simplifying.csb", getPosition(), 40, 0);
         })}));
}

void NodeCard::refreshLeaves() {
    if (card_.leafCount == 0)
        leaves_.remove();
    if (card_.leafCount <= 0)
        return;
    if (!leaves_) {
        leaves_ = makeOverlay(kSlotLeavesLayout, faceContainer(), nameFromTable(kSlotFaceOverlayName),
                              kOverlayPosition);
        loop(leaves_.timeline.get(), 0, 120);
    }
    showLeafMarks();
}

void NodeCard::showLeafMarks() const {
    // Marks 0 to leafCount - 1 show: two leaves leave marks 0 and 1 visible, and more than four
    // look like four.
    for (int i = 0; i < 4; ++i)
        if (auto* mark = child(leaves_.node.get(), nameFromTable(kSlotContent) + "/" +
                                                       nameFromTable(kSlotLeafMark) + std::to_string(i)))
            mark->setVisible(i < card_.leafCount);
}

void NodeCard::refreshTwoFaces() {
    if (card_.faces.size() < 2) {
        twoFaces_.remove();
        return;
    }
    if (!twoFaces_) {
        twoFaces_ = makeOverlay(kSlotTwoFacesLayout, faceContainer(), nameFromTable(kSlotFaceOverlayName),
                                kOverlayPosition);
        // A new picture stands at frame 0 with face 0 up, so the flag must match, or the next flip
        // would play the wrong range.
        facesFlipped = false;
    }
    // record() lets others change the faces without setCardData, so they are checked here too; a
    // drawn face is written back and stays the same at later refreshes.
    for (int& face : card_.faces)
        if (face < 0 || face > 51)
            face = engine::Random::next() % 52;
    const std::string faceGroup = path({kSlotContent, kSlotInner, kSlotFace}) + "/";
    for (int f = 0; f < 2; ++f) {
        const int face = card_.faces[f];
        setRankSprite(
            child<engine::Sprite>(twoFaces_.node.get(), faceGroup + nameFromTable(kSlotFaceSprites[2 * f])),
            faceSuit(face), faceRank(face));
        setSuitSprite(child<engine::Sprite>(twoFaces_.node.get(),
                                            faceGroup + nameFromTable(kSlotFaceSprites[2 * f + 1])),
                      faceSuit(face));
    }
}

void NodeCard::refreshRobot() {
    if (card_.robotCount == 0)
        robot_.remove();
    if (card_.robotCount <= 0)
        return;
    if (!robot_) {
        robot_ = makeOverlay(kSlotRobotLayout, faceContainer(), nameFromTable(kSlotFaceOverlayName),
                             kOverlayPosition);
        loop(robot_.timeline.get(), 0, 60);
    }
    showNumber(child(robot_.node.get(), path({kSlotContent, kSlotRobotGroup, kSlotRobotLabel}) + "/Text"),
               card_.robotCount);
    // Kept from the first positive count: a robot dealt with 5 and ticked to 3 still has 5 here.
    // tickRobot restarts from this value, so a refresh must come before the count first runs out.
    if (robotStart < 1)
        robotStart = card_.robotCount;
}

void NodeCard::tickSandglass() {
    if (card_.sandglassCount < 1)
        return;
    // The count drops at once, for the rules to read, while the picture follows in steps: the
    // number swells after 0.43 s, and the new value is written about 0.4 s later.
    --card_.sandglassCount;
    playEffect(card_.sandglassCount == 0 ? "everyonebl_ice_blouse" : "everyonebl_pay_blank");
    if (auto* skeleton = sandglassSkeleton(sandglass_.node.get())) {
        skeleton->setAnimation(0, "rotate", false);
        skeleton->setScale(1);
        skeleton->runAction(engine::Sequence::create(
            {engine::ScaleTo::create(0.1f, 1.2f), engine::ScaleTo::create(0.5f, 1)}));
    }
    callAfterDelay(
        this,
        [this] {
            if (auto* text = child(sandglass_.node.get(), path({kSlotContent, kSlotValueText})))
                text->runAction(engine::Sequence::create({engine::ScaleTo::create(0.2f, 1.3f),
                                                          engine::ScaleTo::create(0.2f, 1),
                                                          engine::CallFunc::create([this] {
                                                              // This fade and the step below both fall due after
                                                              // about 0.4 s, in either order: a refresh at count 0
                                                              // leaves the overlay alone, and once it is emptied
                                                              // the skeleton lookup gives null.
                                                              if (card_.sandglassCount == 0)
                                                                  fadeOutAndRemove(sandglass_);
                                                          })}));
            callAfterDelay(
                this,
                [this] {
                    if (auto* skeleton = sandglassSkeleton(sandglass_.node.get()))
                        skeleton->setAnimation(0, "idle", true);
                    refreshDisplay();
                },
                0.4f);
        },
        0.43333f);
}

bool NodeCard::tickRobot() {
    if (card_.robotCount <= 0)
        return false;
    --card_.robotCount;
    const std::string label = path({kSlotContent, kSlotRobotGroup, kSlotRobotLabel}) + "/Text";
    showNumber(child(robot_.node.get(), label), card_.robotCount);
    playEffect("everyonebl_edu_employee");
    if (card_.robotCount > 0)
        return false;
    // The count goes straight back to the start, since a refresh at 0 would take the robot away.
    // From 3 the turns answer false, false, true; the label keeps 0 while frames 60 to 120 play,
    // unless a refresh writes it sooner, and then shows 3.
    card_.robotCount = robotStart;
    playOnce(robot_.timeline.get(), 60, 120);
    callAfterDelay(
        this,
        [this, label] {
            showNumber(child(robot_.node.get(), label), card_.robotCount);
            loop(robot_.timeline.get(), 0, 60);
        },
        1);
    return true;
}

bool NodeCard::tickSnowflake() {
    if (card_.snowflakeCount < 1)
        return false;
    --card_.snowflakeCount;
    playEffect("everyonebl_pal_tool");
    playOnce(snowflake_.timeline.get(), 0, 60);
    callAfterDelay(
        this,
        [this] {
            showNumber(child(snowflake_.node.get(), path({kSlotContent, kSlotBitmapLabel})),
                       card_.snowflakeCount);
            // The caller learned of the 0 a second earlier. If a refresh has removed the overlay
            // since, fadeOutAndRemove finds it empty and does nothing.
            if (card_.snowflakeCount == 0)
                fadeOutAndRemove(snowflake_);
        },
        1);
    return card_.snowflakeCount == 0;
}

void NodeCard::removeLeaf() {
    if (card_.leafCount < 1)
        return;
    --card_.leafCount;
    callAfterDelay(
        this,
        [this] {
            playEffect("everyonebl_app_hooray");
            auto* falling = engine::LayoutLoader::instance().createNode(nameFromTable(kSlotLeafFall));
            if (falling) {
                addChild(falling, 1);
                // The count is already lowered: going from 3 to 2, leaf 2 falls, the same one
                // whose mark showLeafMarks then hides.
                for (int i = 0; i < 4; ++i)
                    if (auto* leaf = child(falling, nameFromTable(kSlotFallingLeaf) + std::to_string(i)))
                        leaf->setVisible(i == card_.leafCount);
                removeNodeAfter(falling, 1.6667f);
            }
            showLeafMarks();
        },
        0.3f);
}

void NodeCard::removeTopTwo() {
    if (card_.topTwo < 1)
        return;
    card_.topTwo = 0;
    if (!topTwo_)
        return;
    // The copy keeps the node and timeline alive through both delays, even if a refresh, seeing
    // topTwo at 0, empties the member first.
    Overlay overlay = topTwo_;
    callAfterDelay(
        this,
        [this, overlay] {
            playOnce(overlay.timeline.get(), 250, 275);
            callAfterDelay(
                this,
                [this, overlay]() mutable {
                    // By now the member may hold a newer overlay, which must stay; it is emptied
                    // only if it still has this node. The lambda is mutable because remove()
                    // clears the captured copy.
                    if (topTwo_.node == overlay.node)
                        topTwo_ = Overlay{};
                    overlay.remove();
                },
                0.5f);
        },
        0.3f);
}

void NodeCard::removeRobot() {
    if (!robot_)
        return;
    playEffect("everyonebl_pan_interested");
    playOnce(robot_.timeline.get(), 120, 150);
    // The count keeps its value until the 0.5 s of frames 120 to 150 are over, as a refresh at 0
    // would cut them short. The start is then zeroed as well, so that a later robot takes its own
    // count.
    callAfterDelay(
        this,
        [this] {
            robot_.remove();
            card_.robotCount = 0;
            robotStart = 0;
        },
        0.5f);
}

void NodeCard::flipFaces() {
    if (!twoFaces_ || card_.faces.size() < 2)
        return;
    // The record's rank and suit follow the visible face. With faces {3, 20} the first flip takes
    // 20 and plays 0 to 28, the next takes 3 and plays 28 to 56, ending the cycle.
    if (facesFlipped) {
        playOnce(twoFaces_.timeline.get(), 28, 56);
        takeFace(card_.faces[0]);
    } else {
        takeFace(card_.faces[1]);
        playOnce(twoFaces_.timeline.get(), 0, 28);
    }
    facesFlipped = !facesFlipped;
    // This leaves the flip running, as refreshTwoFaces keeps an existing overlay and its timeline.
    refreshDisplay();
    playEffect("everyonebl_mod_opaque");
}
