/*
 * Builds the tutorial overlay once, hidden, and then reuses its nodes for step after step. A show
 * method places the bubble, finger and tap target, stores a tag on the target and makes the layer
 * visible; the next tap arrives in one touch handler, which reads that tag to choose the action.
 * The tag is therefore the link between a step and what its tap does. In a level the card table is
 * taken from the parent when the layer enters, and the merge game's screens are reached through a
 * shared set of callbacks.
 */
#include "flow/LayerGuide.h"

#include "app/LabelText.h"
#include "app/LayoutGeometry.h"
#include "app/NameTable.h"
#include "app/Settings.h"
#include "app/UiUtilities.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/LayoutLoader.h"
#include "engine/NotificationCenter.h"
#include "engine/Skeleton.h"
#include "engine/Sprite.h"
#include "engine/Tap.h"
#include "engine/Timeline.h"
#include "engine/ui/Text.h"
#include "play/CardFactory.h"
#include "play/ItemQuest.h"
#include "play/LayerGameRoot.h"
#include "play/LayerGameTable.h"
#include "play/NodeCard.h"

LayerGuide* LayerGuide::instance = nullptr;

namespace {
constexpr int kLayoutSlot = 1729;
constexpr int kMaskPanelSlot = 1;
constexpr int kBubbleSlot = 4;
constexpr int kTapAreaSlot = 95;
constexpr int kCardPanelSlot = 1733;
constexpr int kCardTargetSlot = 1734;
constexpr int kCardCopySlot = 1744;
constexpr int kQuestItemSlot = 1745;
constexpr int kFingerMoveSlot = 1746;
constexpr int kMergeBuildSlot = 4823;
constexpr int kMergeBuildV2Slot = 4824;
constexpr const char* kMergeMainName = "SceneMerge";
constexpr const char* kFingerSkeleton = "wor_corner/wor_view/dq_doily_beenies.skel";
constexpr const char* kFingerAtlas = "wor_corner/wor_view/dq_doily_beenies.atlas";
constexpr float kWideShift = 80;
constexpr unsigned char kMaskOpacity = 150;
constexpr engine::Vec2 kOffScreen{-100, -100};
constexpr float kCardFingerScale = 0.8f;
constexpr engine::Vec2 kCardFingerOffset{0, 80};
constexpr float kBlinkSeconds = 0.5f;
constexpr unsigned char kBlinkLow = 128;

// These values are stored as node tags by a show and read back at the tap. Tags 12 to 23 also
// index kChainedScreenSlots after subtracting 12, so tag 16 picks entry 4, slot 1752. Renumbering
// them or changing the range means changing that table too.
enum Tag : int {
    kPlayCard = 0,
    kUndo = 1,
    kClose = 2,
    kBooster = 3,
    kQuest = 4,
    kMergeMain = 5,
    kCloseMerge = 6,
    kMergeBuild = 7,
    kPassThrough = 8,
    kPictureOnly = 9,
    kMergeOrder = 10,
    kMergeStorage = 11,
    kFirstChained = 12,
    kLastChained = 23,
};

// The screens that tags 12..23 ask to go on, found by name beside the guide.
constexpr int kChainedScreenSlots[kLastChained - kFirstChained + 1] = {1196, 1749, 1749, 1198, 1752, 1753,
                                                                       186,  186,  186,  147,  1758, 1759};

// The layout root is moved by this amount on wide screens. Nodes added straight to the layer lie
// outside the root and need the shift added by hand.
engine::Vec2 wideShift() {
    return {isWideLayout() ? kWideShift : 0, 0};
}
}  // namespace

// The static is created at the first call, so whoever fills the links and whoever reads them share
// one object, whichever comes first.
MergeGuideLinks& mergeGuideLinks() {
    static MergeGuideLinks links;
    return links;
}

LayerGuide::LayerGuide() = default;

// Missing layout parts do not make init fail. The layer is still built, and isReady() later keeps
// the shows from using the absent nodes.
bool LayerGuide::init() {
    if (!engine::Layer::init())
        return false;
    // A later guide takes this pointer over, which is why the destructor clears it only when it
    // still points to itself.
    instance = this;
    auto& loader = engine::LayoutLoader::instance();
    const std::string file = nameFromTable(kLayoutSlot);
    root_ = loader.createNode(file);
    if (root_) {
        root_->setPositionX(isWideLayout() ? kWideShift : 0);
        addChild(root_);
        if (engine::Timeline* timeline = loader.createTimeline(file)) {
            root_->runAction(timeline);
            timeline->gotoFrameAndPlay(0, 0, false);
        }
    }
    maskPanel_ = engine::findChild<engine::ui::Widget>(root_, nameFromTable(kMaskPanelSlot));
    bubble_ = engine::findChild<engine::Node>(root_, nameFromTable(kBubbleSlot));
    bubbleText_ = engine::findChild<engine::ui::Text>(bubble_, "Text");
    cardPanel_ = engine::findChild<engine::Node>(root_, nameFromTable(kCardPanelSlot));
    cardTarget_ = engine::findChild<engine::ui::Button>(cardPanel_, nameFromTable(kCardTargetSlot));
    tapArea_ = engine::findChild<engine::ui::Button>(root_, nameFromTable(kTapAreaSlot));
    if (maskPanel_) {
        // The negative z order keeps the dark layer behind the panel's other children.
        mask_ = engine::LayerColor::create({0, 0, 0}, kMaskOpacity, maskPanel_->getContentSize());
        maskPanel_->addChild(mask_.get(), -1);
        // Touches beside the tap area stop at the mask.
        maskPanel_->setTouchEnabled(true);
    }
    // Remembered because each common show sets the bubble's position again, taking only the height
    // from the step.
    if (bubble_)
        bubbleX_ = bubble_->getPositionX();
    const auto handler = [this](engine::Ref* sender, engine::ui::TouchEventType type) {
        onButtonTouch(sender, type);
    };
    if (cardTarget_) {
        cardTarget_->setTag(kPlayCard);
        cardTarget_->addTouchEventListener(handler);
    }
    if (tapArea_) {
        // A starting value only: showGuideAtPoint() replaces it with kPassThrough.
        tapArea_->setTag(kUndo);
        tapArea_->addTouchEventListener(handler);
    }
    setVisible(false);
    return true;
}

LayerGuide::~LayerGuide() {
    if (instance == this)
        instance = nullptr;
    // The table keeps its guide as a TableGuide, so the comparison is made on that base. Detaching
    // here keeps the table from calling a destroyed guide, and leaves alone a newer guide that has
    // taken the place.
    if (table_ && table_->guide() == static_cast<TableGuide*>(this))
        table_->setGuide(nullptr);
}

// Under a parent that is not a level root, such as the home scene, the table is not set. Card
// guides then show nothing and the undo tap only closes the step.
void LayerGuide::onEnter() {
    engine::Layer::onEnter();
    // The level root hands its table to the guide it hosts.
    if (auto* levelRoot = dynamic_cast<LayerGameRoot*>(getParent()))
        table_ = levelRoot->table();
}

// Covers the layout nodes that the shows dereference. The mask needs no test of its own, as init
// creates it together with finding maskPanel_.
bool LayerGuide::isReady() const {
    return maskPanel_ && bubble_ && bubbleText_ && cardPanel_ && cardTarget_ && tapArea_;
}

void LayerGuide::showGuideAt(const std::string& text, int lineCount, int bubbleY, float fingerRotation,
                             engine::Vec2 fingerOffset, engine::Node* target, engine::Node* second,
                             engine::Node* third) {
    const engine::Vec2 anchor = target ? target->convertToWorldSpaceAR(engine::Vec2()) : kOffScreen;
    // The second and third nodes may be null, since drawHighlight() skips empty entries.
    showGuideAtPoint(text, lineCount, bubbleY, fingerRotation, fingerOffset, anchor, {target, second, third});
}

// Resets whatever the previous step left behind, then shows the new one. A step that wants another
// tag, bubble place or blinking must set it after this call, or it is overwritten. When the layout
// is incomplete it returns without any sign to the caller.
void LayerGuide::showGuideAtPoint(const std::string& text, int lineCount, int bubbleY, float fingerRotation,
                                  engine::Vec2 fingerOffset, engine::Vec2 worldAnchor,
                                  std::initializer_list<engine::Node*> highlighted) {
    if (!isReady())
        return;
    // Must come before the opacity is set below, or a fade still running would make the tap area
    // visible again.
    stopBlinking();
    // setPosition() works in the parent's space, so the world point is converted to that of the
    // tap area's parent.
    const engine::Vec2 anchor = tapArea_->getParent()->convertToNodeSpace(worldAnchor);
    setLabelTextWrapped(bubbleText_, text, lineCount);
    bubble_->setPosition(bubbleX_, static_cast<float>(bubbleY));
    // The storage guide turns the mask fully transparent, so each common show darkens it again.
    mask_->setOpacity(kMaskOpacity);
    cardPanel_->setVisible(false);
    cardTarget_->setVisible(false);
    tapArea_->setVisible(true);
    tapArea_->setOpacity(0);  // invisible, still touchable
    tapArea_->setScale(1);
    tapArea_->setPosition(anchor);
    tapArea_->setTag(kPassThrough);
    // With an anchor of (200, 300) and an offset of (0, 50), the finger stands at (200, 350), or
    // at (280, 350) on a wide layout.
    placeFinger(this, 2, 1, anchor + fingerOffset + wideShift(), fingerRotation);
    drawHighlight(highlighted);
    setVisible(true);
}

// Keeps one finger per parent, found by name: the layer has its own and the card panel another. An
// existing finger is only moved, so its loop runs on and the z argument counts only at creation.
// If the skeleton cannot be created, the step goes on without a finger.
void LayerGuide::placeFinger(engine::Node* parent, int z, float scale, engine::Vec2 position,
                             float rotation) {
    auto* finger = parent->getChildByName<engine::SkeletonAnimation>(kFingerName);
    if (!finger) {
        finger = engine::SkeletonAnimation::create(kFingerSkeleton, kFingerAtlas);
        if (!finger)
            return;
        finger->setAnimation(0, "animation", true);
        parent->addChild(finger, z, kFingerName);
    }
    finger->setScale(scale);
    finger->setPosition(position);
    finger->setRotation(rotation);
}

// Draws the nodes where they stand into a texture of the visible screen's size and lays it over
// the mask. The nodes keep their parents and positions. They are drawn in list order, so a later
// one covers an earlier one.
void LayerGuide::drawHighlight(std::initializer_list<engine::Node*> nodes) {
    removeChildByName(kPictureName);
    const engine::Size visible = engine::Director::instance().getVisibleSize();
    highlight_ =
        engine::RenderTexture::create(static_cast<int>(visible.width), static_cast<int>(visible.height));
    if (!highlight_)
        return;
    highlight_->begin();
    for (engine::Node* node : nodes)
        if (node)
            node->visit();
    highlight_->end();
    auto* picture = engine::Sprite::createWithTexture(highlight_->getTexture());
    if (!picture)
        return;
    // The render texture's rows run bottom to top, so without the flip the picture would stand on
    // its head.
    picture->setFlippedY(true);
    // The sprite is placed by its centre: a visible area of 1280 by 720 with origin (0, 0) gives
    // (640, 360). Any other point would shift the picture off the real controls.
    const engine::Vec2 centre =
        engine::Director::instance().getVisibleOrigin() + engine::Vec2(visible.width / 2, visible.height / 2);
    picture->setPosition(convertToNodeSpace(centre));
    addChild(picture, 1, kPictureName);
}

// One cycle takes a second, half down to 128 and half back to 255, and repeats until the node's
// actions are stopped. stopBlinking() reaches only the tap area and the card target.
void LayerGuide::blink(engine::Node* node) {
    node->setOpacity(255);
    node->runAction(engine::RepeatForever::create(engine::Sequence::create(
        {engine::FadeTo::create(kBlinkSeconds, kBlinkLow), engine::FadeTo::create(kBlinkSeconds, 255)})));
}

// Dereferences both buttons, so call it only once isReady() holds.
void LayerGuide::stopBlinking() {
    tapArea_->stopAllActions();
    cardTarget_->stopAllActions();
}

void LayerGuide::showCardGuide(NodeCard& card, ShowType showType) {
    if (!isReady() || !table_)
        return;
    setVisible(true);
    tapArea_->setVisible(false);
    cardPanel_->setVisible(true);
    // With the table's scale on the panel, the card's own position can be used unchanged for the
    // copy, the target and the finger.
    cardPanel_->setScale(table_->getScaleX(), table_->getScaleY());
    // Held by a counted reference, so the card is still there when the tap comes.
    guidedCard_ = &card;
    const std::string copyName = nameFromTable(kCardCopySlot);
    // Drops the copy of an earlier card step, so that two copies never lie on top of each other.
    cardPanel_->removeChildByName(copyName);
    CardData record = card.record();
    if (NodeCard* copy = makeCardNode(record)) {
        copy->setCardData(card.record());
        copy->setPosition(card.getPosition());
        cardPanel_->addChild(copy, 0, copyName);
        copy->show(static_cast<int>(showType));
        // The tap has to land on the card target above, which carries the tag, and not on the
        // copy.
        copy->setTouchable(false);
    }
    cardTarget_->setTag(kPlayCard);
    cardTarget_->setPosition(card.getPosition());
    cardTarget_->setRotation(card.getRotation());
    placeFinger(cardPanel_, 1, kCardFingerScale, card.getPosition() + kCardFingerOffset, 0);
}

void LayerGuide::onButtonTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (type != engine::ui::TouchEventType::Ended || !button)
        return;
    // An action may take the guide's host away.
    engine::RefPtr<LayerGuide> keep(this);
    // Comes before the tag is looked at, so a card tap refused while the desk lands still makes
    // the sound.
    playEffect(kSoundButton);
    const int tag = button->getTag();
    // The guide hides before it acts, so that a step the action shows stays up.
    switch (tag) {
        case kPlayCard:
            // While the desk still lands the table takes no card: the guide stays for the next tap.
            if (LayerGameTable::isForbid)
                return;
            removeChildByName(kPictureName);
            cardPanel_->removeChildByName(nameFromTable(kCardCopySlot));
            setVisible(false);
            playGuidedCard();
            return;
        case kUndo:
            removeGuideNodes();
            if (table_)
                table_->undo();
            return;
        case kClose:
            removeGuideNodes();
            return;
        case kCloseMerge:
            removeGuideNodes();
            if (auto* area = dynamic_cast<engine::ui::Widget*>(button))
                passDragThrough(*area);
            return;
        case kBooster:
            removeGuideNodes();
            passTapToBooster();
            return;
        case kQuest:
            removeGuideNodes();
            showQuestPopup();
            return;
        case kMergeMain:
        case kMergeBuild:
            removeGuideNodes();
            openMergeScreen(tag);
            return;
        case kPassThrough:
            removeGuideNodes();
            // The layer is hidden by now, so the repeated tap goes to the control under the tap
            // area instead of back to the guide.
            tapAt(button->getParent()->convertToWorldSpace(button->getPosition()));
            return;
        case kPictureOnly:
            removeChildByName(kPictureName);
            setVisible(false);
            return;
        case kMergeOrder:
            // The first tap finds the setting at 2, moves it to 3 and keeps the step up with a new
            // text. The next tap finds 3, gets false and closes the step.
            if (!continueMergeOrderGuide()) {
                removeChildByName(kPictureName);
                setVisible(false);
            }
            return;
        case kMergeStorage:
            // Works in two taps as well: the first moves the setting from 1 to 2 and shows the
            // drag, the second gets false. Only then are the moving finger removed and the mask's
            // darkness restored.
            if (!continueMergeStorageGuide()) {
                removeChildByName(kPictureName);
                removeChildByName(kFingerMoveName);
                mask_->setOpacity(kMaskOpacity);
                setVisible(false);
            }
            return;
        default:
            // Hides the current step before asking the screen to continue, so the next step it
            // shows is not hidden again.
            if (tag >= kFirstChained && tag <= kLastChained) {
                removeChildByName(kPictureName);
                setVisible(false);
                continueScreen(tag);
            }
            return;
    }
}

// The finger that showCardGuide() places belongs to the card panel, so it is not removed here and
// the next card step reuses it.
void LayerGuide::removeGuideNodes() {
    removeChildByName(kPictureName);
    removeChildByName(kFingerName);
    setVisible(false);
}

void LayerGuide::playGuidedCard() {
    // The card leaves the member before the table acts on it, so a card step started by that very
    // tap can store its own card without losing it.
    engine::RefPtr<NodeCard> card = std::move(guidedCard_);
    if (table_ && card)
        table_->onCardTapped(card.get());
}

void LayerGuide::passTapToBooster() {
    engine::RefPtr<engine::Node> owner = std::move(boosterOwner_);
    // The cell takes the tap as the player's own, through the touch path, while its popup is up.
    if (owner && owner->isRunning())
        engine::tapWorldPoint(boosterPoint_);
}

// The quest item is looked up among the guide's siblings; without a host or such an item the tap
// only closes the step.
void LayerGuide::showQuestPopup() {
    engine::Node* host = getParent();
    if (auto* quest = host ? host->getChildByName<ItemQuest>(nameFromTable(kQuestItemSlot)) : nullptr)
        quest->showPopup();
}

void LayerGuide::openMergeScreen(int tag) {
    const MergeGuideLinks& links = mergeGuideLinks();
    engine::Node* host = getParent();
    if (!host)
        return;
    if (tag == kMergeMain) {
        if (engine::Node* main = links.createMain ? links.createMain() : nullptr)
            host->addChild(main, 0, kMergeMainName);
        return;
    }
    // Without the merge game's callback the variant is 0. Variant 1 names the screen by slot 4824,
    // and any other value by slot 4823.
    const int variant = links.seasonVariant ? links.seasonVariant() : 0;
    if (engine::Node* build = links.createBuild ? links.createBuild(variant) : nullptr)
        host->addChild(build, 0, nameFromTable(variant == 1 ? kMergeBuildV2Slot : kMergeBuildSlot));
}

bool LayerGuide::continueMergeOrderGuide() {
    if (getIntSetting("merge_order_guide", 0) != 2)
        return false;
    setIntSetting("merge_order_guide", 3);
    setLabelTextByIdWrapped(bubbleText_, 468, 2);
    return true;
}

bool LayerGuide::continueMergeStorageGuide() {
    if (getIntSetting("merge_storage_guide", 0) != 1)
        return false;
    setIntSetting("merge_storage_guide", 2);
    setLabelTextByIdWrapped(bubbleText_, 401, 2);
    // The pointing finger gives way to the dragging one, which has its own name and so needs its
    // own removal when the step ends.
    removeChildByName(kFingerName);
    const std::string file = nameFromTable(kFingerMoveSlot);
    if (engine::Node* drag = engine::LayoutLoader::instance().createNode(file)) {
        drag->setPosition(tapArea_->getPosition() + wideShift());
        drag->setScale(1.3f);
        const MergeGuideLinks& links = mergeGuideLinks();
        drag->setScaleX(links.seasonVariant && links.seasonVariant() == 1 ? -1.0f : 1.0f);
        addChild(drag, 1, kFingerMoveName);
        playLayoutTimeline(drag, file, 0, 120, true);
    }
    // Only the darkness goes, so the whole board can be seen during the drag; the panel under the
    // mask still stops touches.
    mask_->setOpacity(0);
    return true;
}

void LayerGuide::continueScreen(int tag) {
    engine::Node* host = getParent();
    // Relies on the caller having checked that the tag lies in 12 to 23, as the index is not
    // tested here.
    const int slot = kChainedScreenSlots[tag - kFirstChained];
    if (auto* screen =
            host ? dynamic_cast<GuidedScreen*>(host->getChildByName(nameFromTable(slot))) : nullptr)
        screen->continueGuide(tag);
}

// The first-merge guide shows a drag between two cells: the drag it takes reaches the board below,
// so that the two items merge. A tap only ends the step.
void LayerGuide::passDragThrough(const engine::ui::Widget& area) {
    const engine::Vec2 from = area.getTouchBeganPosition();
    const engine::Vec2 to = area.getTouchEndPosition();
    // Equal start and end points mean a plain tap, and nothing is sent to the board.
    if (from != to)
        engine::dragWorldPoints(from, to);
}

// The tap is sent first and the notification after it, so listeners hear of a tap that has already
// been handed to the view.
void LayerGuide::tapAt(engine::Vec2 worldPoint) {
    engine::tapWorldPoint(worldPoint);
    engine::NotificationCenter::instance().postNotification("guide_taped");
}

// Ends any step from outside. It also enables the mask panel and tap area again, so a step that
// disabled them does not affect the next one. The null tests let it run on a guide whose layout
// did not load.
void LayerGuide::clearGuideNodes() {
    if (maskPanel_)
        maskPanel_->setEnabled(true);
    if (tapArea_)
        tapArea_->setEnabled(true);
    removeGuideNodes();
}
