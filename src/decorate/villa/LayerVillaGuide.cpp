/*
 * Walks the player through one villa purchase, as a popup that expects the home scene as its
 * parent. After init has wired the buttons and added the looping skeletons, show lays out a step
 * and onButton carries on from there: next opens the villa's panel, buy hands the purchase to the
 * villa view, and any other button closes. The guide holds no villa data and looks the view up
 * through its parent on each accepted tap. Closing is one-way, since closed_ is never reset and
 * blocks later taps.
 */
#include "decorate/villa/LayerVillaGuide.h"

#include "app/LabelText.h"
#include "app/LayoutGeometry.h"
#include "app/LocalText.h"
#include "app/NameTable.h"
#include "app/UiUtilities.h"
#include "decorate/villa/GameVillaView.h"
#include "decorate/villa/VillaState.h"
#include "engine/Actions.h"
#include "engine/NotificationCenter.h"
#include "engine/Skeleton.h"
#include "flow/SceneHome.h"

namespace {
constexpr int kLayoutSlot = 4673;
constexpr int kNextSlot = 1598;
constexpr int kBuySlot = 4676;
constexpr int kCloseSlot = 12;
constexpr int kSkipSlot = 4679;
constexpr int kSkipTextSlot = 4680;
constexpr int kPetHolderSlot = 4681;
constexpr int kTextSlot = 1247;

constexpr int kSkipTextId = 149;
constexpr int kFirstStepTextId = 237;
constexpr int kPanelStepTextId = 238;
constexpr int kThirdStepTextId = 240;
constexpr int kFirstPieceTextId = 151;
constexpr float kPanelInputPause = 0.75f;
// Each delay counts from the end of the one before it, so the two checks go out about 0.33 s and
// 4.03 s after closing.
constexpr float kFirstCheck = 0.33333334f;
constexpr float kSecondCheck = 3.7f;

constexpr const char* kPetSkeleton = "wor_corner/wor_homework/panda_pet.skel";
constexpr const char* kPetAtlas = "wor_corner/wor_homework/panda_pet.atlas";
constexpr const char* kHintSkeleton = "wor_corner/wor_lesson/dq_doily_floord.skel";
constexpr const char* kHintAtlas = "wor_corner/wor_lesson/dq_doily_floord.atlas";

// The node comes back without a parent, so the caller has to add it to the tree.
engine::SkeletonAnimation* loopingSkeleton(const char* skeleton, const char* atlas, float scale,
                                           const char* animation) {
    auto* node = engine::SkeletonAnimation::create(skeleton, atlas, 1);
    node->setScale(scale);
    node->setAnimation(0, animation, true);
    return node;
}
}  // namespace

bool LayerVillaGuide::init() {
    if (!openLayout(kLayoutSlot, 0))
        return false;
    wire(child<engine::ui::Widget>(nameFromTable(kNextSlot)), kNextTag);
    wire(child<engine::ui::Widget>(nameFromTable(kBuySlot)), kBuyTag);
    wire(child<engine::ui::Widget>(nameFromTable(kCloseSlot)), kCloseTag);
    // Looked up before the skip button, pet holder and text, because those are searched for below
    // this node and not below the root.
    guide_ = child<engine::Node>("guide");
    auto* skip = wire(engine::findChild<engine::ui::Widget>(guide_, nameFromTable(kSkipSlot)), kSkipTag);
    if (auto* label = engine::findChild<engine::Node>(skip, nameFromTable(kSkipTextSlot))) {
        setLabelText(label, localString(kSkipTextId) + " >>");
        fitLabelToBox(label, 150, 36);
    }
    if (auto* holder = engine::findChild<engine::Node>(guide_, nameFromTable(kPetHolderSlot))) {
        auto* pet = loopingSkeleton(kPetSkeleton, kPetAtlas, 0.8f, "idle1");
        pet->setPosition(20, 95);
        holder->addChild(pet);
    }
    if (guide_) {
        auto* hint = loopingSkeleton(kHintSkeleton, kHintAtlas, 1.2f, "animation");
        hint->setPosition(357, -148);
        hint->setRotation(-30);
        guide_->addChild(hint);
        // Set only when the guide node exists, which is why show tests hint_ before each move.
        hint_ = hint;
    }
    text_ = engine::findChild<engine::Node>(guide_, nameFromTable(kTextSlot));
    return true;
}

// Only 1 and 3 have branches of their own; any other number, such as the 2 passed by the next
// button, gets the panel layout. The flag is saved on entry, so a guide that is left halfway still
// counts as shown.
void LayerVillaGuide::show(int step) {
    VillaState::setFirstClearHouse();
    engine::Node* layout = root();
    engine::Timeline* frames = timeline();
    layout->setPosition(640, 350);
    if (hint_)
        hint_->setPosition(295, -178);
    if (step == 1) {
        if (hint_)
            hint_->setPosition(402, -265);
        if (frames)
            frames->gotoFrameAndPause(5);
        setLabelTextById(text_, kFirstStepTextId);
    } else if (step == 3) {
        if (hint_)
            hint_->setPosition(250, -178);
        if (isWideLayout())
            layout->setPosition(640, 340);
        // The wide layout rests on a frame of its own, 80 instead of 60, to go with its y of 340
        // instead of 350.
        if (frames)
            frames->gotoFrameAndPause(isWideLayout() ? 80 : 60);
        setLabelTextById(text_, kThirdStepTextId);
    } else {
        layout->setPosition(640, 345);
        if (hint_)
            hint_->setPosition(400, -352);
        // Starts from frame 5, where step 1 rests, so the move from step 1 to this one runs on
        // without a jump.
        if (frames)
            frames->gotoFrameAndPlay(5, 40, false);
        setLabelTextById(text_, kPanelStepTextId);
    }
}

// Frame 0 shows nothing: the guide is out of sight and reach until it goes.
void LayerVillaGuide::close() {
    // A second call would queue the sequence below again and post the notifications twice more.
    if (closed_)
        return;
    closed_ = true;
    if (timeline())
        timeline()->gotoFrameAndPause(0);
    setVisible(false);
    const auto check = [] { engine::NotificationCenter::instance().postNotification("check_show_layer"); };
    // The sequence runs on this node, so the guide is only hidden at first and stays in the tree
    // until both checks are posted. RemoveSelf must stay last, as removal ends the node's actions.
    runAction(
        engine::Sequence::create({engine::DelayTime::create(kFirstCheck), engine::CallFunc::create(check),
                                  engine::DelayTime::create(kSecondCheck), engine::CallFunc::create(check),
                                  engine::RemoveSelf::create()}));
}

// Null when the parent is not a SceneHome or when its villa node is not a GameVillaView; onButton
// handles both cases alike.
GameVillaView* LayerVillaGuide::view() const {
    auto* home = dynamic_cast<SceneHome*>(getParent());
    return home ? dynamic_cast<GameVillaView*>(home->villa()) : nullptr;
}

// Without a home scene as parent there is no input lock to ask, so taps are let through.
bool LayerVillaGuide::inputOpen() const {
    auto* home = dynamic_cast<SceneHome*>(getParent());
    return !home || home->isInputOpen();
}

void LayerVillaGuide::onButton(engine::ui::Widget*, int tag) {
    if (closed_ || !inputOpen())
        return;
    playEffect(kSoundButton);
    GameVillaView* villa = view();
    if (tag == kNextTag) {
        VillaState::setFirstClearHouse();
        show(2);
        if (!villa)
            return;
        // The id 151 matches what the description table yields for piece 0 of each villa: 152
        // stored, minus one.
        if (villa->furnitureIndex() == 0)
            villa->setDescription(kFirstPieceTextId);
        villa->openPanel();
        // Needs no null test, because view() returns a villa only when the parent is a SceneHome.
        auto* home = dynamic_cast<SceneHome*>(getParent());
        // Blocks the guide's own buttons as well, since onButton asks inputOpen() first. The
        // callback captures home and not the guide, so it reopens input without touching this
        // popup.
        home->setInputOpen(false);
        callAfterDelay(
            home, [home] { home->setInputOpen(true); }, kPanelInputPause);
    } else if (tag == kBuyTag) {
        if (!villa)
            return;
        // Panel and marker are put away before the purchase is tried, so this happens whether or
        // not it succeeds.
        villa->closePanel();
        villa->stopMarkerAnimation();
        // A complete villa, or too few stars: the guide stays, and nothing is bought.
        if (villa->buyNextPiece())
            close();
    } else {
        close();
    }
}
