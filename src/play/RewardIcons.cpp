/*
 * Builds an item's icon with its amount text, sets it in a frame where one is wanted, and flies it
 * along a curve when an item is granted. createItemIcon() is the base: it turns the item into a
 * layout slot, loads that layout and fills its labels. The framed builders go through
 * frameWithIcon() and then adjust the labels or add the light. Null from the icon step is passed
 * up, so an item without icon yields no frame either. The flight uses the bare icon, and the
 * inventory is changed before it starts.
 */
#include "play/RewardIcons.h"

#include <cmath>
#include <numbers>

#include "app/LabelText.h"
#include "app/LocalText.h"
#include "app/NameTable.h"
#include "app/UiUtilities.h"
#include "engine/Actions.h"
#include "engine/LayoutLoader.h"
#include "engine/Random.h"
#include "engine/Timeline.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextBMFont.h"
#include "play/HudItem.h"
#include "play/HudLinks.h"
#include "play/InventoryManager.h"

namespace {
constexpr int kRewardFrameSlot = 595;
constexpr int kLightSlot = 600;
constexpr int kCountFrameSlot = 602;
constexpr int kGroupSlot = 3;
constexpr int kHolderSlot = 507;
constexpr int kBitmapLabelSlot = 194;
constexpr int kSharedIconShown = 635;
constexpr int kSharedIconHidden = 636;
constexpr int kSuperDiceImageSlot = 650;
constexpr const char* kSuperDiceTexture = "loop/moist/hometown/conf_progress.png";
constexpr int kFrameLoopEnd = 120;
constexpr float kLightTurnSeconds = 10;
constexpr float kFlightSeconds = 1;

// Icon slots of items 0..63; 0 where the item has none.
constexpr int kIconSlots[64] = {
    612, 613, 614, 615, 616, 617, 618, 619, 620, 621, 622, 623, 624, 625, 626, 627,  // 0..15
    628, 629, 630, 632, 631, 633, 634, 634, 637, 638, 643, 644, 645, 646, 647, 648,  // 16..31
    649, 651, 652, 639, 640, 641, 653, 654, 655, 656, 657, 658, 659, 642, 660, 661,  // 32..47
    662, 663, 0,   0,   664, 665, 666, 667, 668, 669, 670, 671, 672, 673, 674, 675,  // 48..63
};

bool isMinutesItem(int v) {
    return (v >= 7 && v <= 10) || v == 13 || v == 15;
}
bool isPercentItem(int v) {
    return v >= 26 && v <= 30;
}
bool isThousandsItem(int v) {
    return v == 11 || v == 22 || v == 23;
}
// Asked twice for an icon: amountText() returns an empty string for these items, and
// createItemIcon() hides both labels.
bool hasNoText(int v) {
    return v == 24 || v == 34;
}

struct IconLabels {
    engine::ui::Text* plain = nullptr;
    engine::ui::TextBMFont* bitmap = nullptr;
};

// Either label is null when the layout does not have it, so code using the pair must allow for
// that.
IconLabels labelsOf(engine::Node* icon) {
    return {engine::findChild<engine::ui::Text>(icon, "Text"),
            engine::findChild<engine::ui::TextBMFont>(icon, nameFromTable(kBitmapLabelSlot))};
}

void setScale(engine::Node* node, float scale) {
    if (node)
        node->setScale(scale);
}

void moveUp(engine::Node* node, int offset) {
    if (node)
        node->setPositionY(node->getPositionY() + static_cast<float>(offset));
}

// Items 22 and 23 share layout slot 634, which holds a picture for each. Both are set every time,
// so just the right one is left showing.
void showSharedIconPicture(engine::Node* icon, GameItem item) {
    const bool first = item == static_cast<GameItem>(22);
    setNodeVisible(icon->findChild(nameFromTable(kSharedIconShown)), first);
    setNodeVisible(icon->findChild(nameFromTable(kSharedIconHidden)), !first);
}

void showSuperDice(engine::Node* icon) {
    // The link may be unset, so it is tested before it is called. With no time left the layout
    // keeps its own picture.
    const auto& secondsLeft = hudLinks().superDiceSecondsLeft;
    if (!secondsLeft || secondsLeft() <= 0)
        return;
    if (auto* image = engine::findChild<engine::ui::ImageView>(icon, nameFromTable(kSuperDiceImageSlot)))
        image->loadTexture(kSuperDiceTexture);
}

// A frame layout with the item's icon in its holder; null for an item without icon.
struct Framed {
    engine::Node* frame = nullptr;
    IconLabels labels;
};

// The icon is made first, so an item without one returns before a frame is loaded. GameItem::None
// gives an empty node and thus a frame with nothing in it and null labels.
Framed frameWithIcon(int frameSlot, GameItem item, int count, int yOffset, bool bitmapText) {
    engine::Node* icon = RewardIcons::createItemIcon(item, count, yOffset, bitmapText);
    if (!icon)
        return {};
    const std::string file = nameFromTable(frameSlot);
    engine::Node* frame = engine::LayoutLoader::instance().createNode(file);
    if (!frame)
        return {};
    // A frame without the holder still shows the icon, as a direct child.
    if (auto* holder = engine::findChild<engine::Node>(frame, slotPath({kGroupSlot, kHolderSlot})))
        holder->addChild(icon);
    else
        frame->addChild(icon);
    playLayoutTimeline(frame, file, 0, kFrameLoopEnd, true);
    return {frame, labelsOf(icon)};
}

void turnLight(engine::Node* frame) {
    if (auto* light = engine::findChild<engine::Node>(frame, slotPath({kGroupSlot, kLightSlot})))
        light->runAction(engine::RepeatForever::create(engine::RotateBy::create(kLightTurnSeconds, 360)));
}
}  // namespace

// With a = (0,0), b = (100,0), a turn of 90 and a second draw of 2, fy is 0.5, the push is (0,50)
// and the result is (100,50) halved, or (50,25). If a equals b the length is 0 and the result is
// a.
engine::Vec2 arcControlPoint(engine::Vec2 a, engine::Vec2 b, float turnDegrees) {
    const engine::Vec2 d = b - a;
    const float length = d.length();
    const float angle = std::atan2(d.y, d.x) + turnDegrees * std::numbers::pi_v<float> / 180;
    // Each axis has its own draw, fx first, so every call moves the engine generator on by two.
    const float fx = static_cast<float>(engine::Random::next() % 5) * 0.1f + 0.3f;
    const float fy = static_cast<float>(engine::Random::next() % 5) * 0.1f + 0.3f;
    return a + (d + engine::Vec2(fx * length * std::cos(angle), fy * length * std::sin(angle))) * 0.5f;
}

engine::Vec2 RewardIcons::arcControlPoint(engine::Vec2 a, engine::Vec2 b) {
    // The leading :: is needed: inside the class the plain name finds the two-argument member,
    // which hides the free function.
    return ::arcControlPoint(a, b, -90);
}

engine::Vec2 RewardIcons::arcControlPointUp(engine::Vec2 a, engine::Vec2 b) {
    return ::arcControlPoint(a, b, 90);
}

int RewardIcons::iconSlot(GameItem item) {
    const int v = toInt(item);
    // The range check comes before the table read, so a value outside 0..63 gives 0, the same
    // answer as the empty entries 50 and 51.
    return v >= 0 && v < static_cast<int>(std::size(kIconSlots)) ? kIconSlots[v] : 0;
}

std::string RewardIcons::amountText(GameItem item, int count) {
    const int v = toInt(item);
    const std::string n = std::to_string(count);
    if (hasNoText(v))
        return {};
    if (isMinutesItem(v))
        return n + "min";
    if (isPercentItem(v))
        return n + "%";
    if (isThousandsItem(v))
        return LocalText::formatThousands(count);
    // Stars in thousands and hundreds; none reads as none, not as "+0,0k".
    if (item == GameItem::CoinsShown && count == 0)
        return "0";
    // Integer division cuts and does not round: 2599 gives 2 and 599 / 100 = 5, so "+2,5k".
    if (item == GameItem::CoinsShown)
        return "+" + std::to_string(count / 1000) + "," + std::to_string(count % 1000 / 100) + "k";
    // Whole thousands only: 5999 reads "+5K".
    if (v == 33)
        return "+" + std::to_string(count / 1000) + "K";
    return "X" + n;
}

engine::Node* RewardIcons::createItemIcon(GameItem item, int count, int yOffset, bool bitmapText) {
    if (item == GameItem::None)
        return engine::Node::create();
    const int slot = iconSlot(item);
    if (slot == 0)
        return nullptr;
    engine::Node* icon = engine::LayoutLoader::instance().createNode(nameFromTable(slot));
    if (!icon)
        return nullptr;
    const int v = toInt(item);
    if (v == 22 || v == 23)
        showSharedIconPicture(icon, item);
    if (item == GameItem::AsiaDice)
        showSuperDice(icon);

    const IconLabels labels = labelsOf(icon);
    // Both labels move, since which of them shows is decided only below.
    if (yOffset != 0) {
        moveUp(labels.plain, yOffset);
        moveUp(labels.bitmap, yOffset);
    }
    // Item 33 keeps the plain label even when the caller asks for bitmap text. At most one of the
    // two labels is left visible, though both get the same string.
    const bool plainShown = v == 33 || !bitmapText;
    setNodeVisible(labels.plain, plainShown && !hasNoText(v));
    setNodeVisible(labels.bitmap, !plainShown && !hasNoText(v));
    const std::string text = amountText(item, count);
    setLabelText(labels.plain, text);
    setLabelText(labels.bitmap, text);
    return icon;
}

engine::Node* RewardIcons::createRewardNode(GameItem item, int count, int yOffset, bool showText,
                                            bool bitmapText, float textScale) {
    const Framed framed = frameWithIcon(kRewardFrameSlot, item, count, yOffset, bitmapText);
    if (!framed.frame)
        return nullptr;
    // Replaces the visibility createItemIcon() chose. showText rules the plain label only, so
    // bitmap text shows even when it is false. Item 33 can show in bitmap here, with the same
    // amount, and an item without text stays blank because its string is empty.
    setNodeVisible(framed.labels.plain, !bitmapText && showText);
    setNodeVisible(framed.labels.bitmap, bitmapText);
    setScale(framed.labels.plain, textScale);
    setScale(framed.labels.bitmap, textScale);
    turnLight(framed.frame);
    return framed.frame;
}

// Leaves label visibility and scale alone, so the rules of createItemIcon() hold here, item 33
// included.
engine::Node* RewardIcons::createRewardNodeSpinning(GameItem item, int count, int yOffset, bool bitmapText) {
    const Framed framed = frameWithIcon(kRewardFrameSlot, item, count, yOffset, bitmapText);
    if (framed.frame)
        turnLight(framed.frame);
    return framed.frame;
}

engine::Node* RewardIcons::createItemCountNode(GameItem item, int count, int yOffset, bool showText) {
    // Bitmap text is never asked for, so hiding the plain label is enough to show no amount.
    const Framed framed = frameWithIcon(kCountFrameSlot, item, count, yOffset, false);
    if (framed.frame && !showText)
        setNodeVisible(framed.labels.plain, false);
    return framed.frame;
}

void RewardIcons::placeOnHolder(engine::Node* icon, engine::Node* holder) {
    if (!icon || !holder)
        return;
    const engine::Size size = holder->getContentSize();
    // Child positions count from the holder's lower left corner, so a holder of 200 by 100 puts
    // the icon at (100,50).
    icon->setPosition(size.width / 2, size.height / 2);
    holder->addChild(icon);
}

void RewardIcons::showAddItemEffect(GameItem item, engine::Node* parent, engine::Vec2 from, engine::Vec2 to,
                                    int count, float scale, bool bitmapText) {
    // Granted before anything is drawn, so the item is kept even when there is no parent or no
    // icon to fly.
    InventoryManager::addItem(item, count);
    showGrantedItemEffect(item, parent, from, to, count, scale, bitmapText);
}

void RewardIcons::showGrantedItemEffect(GameItem item, engine::Node* parent, engine::Vec2 from,
                                        engine::Vec2 to, int count, float scale, bool bitmapText) {
    engine::Node* icon = parent ? createItemIcon(item, count, 1, bitmapText) : nullptr;
    if (!icon)
        return;
    icon->setPosition(from);
    icon->setScale(scale);
    // Hidden until the Show action starts the sequence, which ends by removing the icon, so the
    // caller has nothing to clean up.
    icon->setVisible(false);
    parent->addChild(icon);
    playEffect("everyonebl_str_lifetime");
    // Two separate calls give two slightly different points on the same side of the path, so
    // flights between the same ends vary. The turn is -90 degrees: a flight towards positive x
    // bends towards negative y.
    const engine::Vec2 first = arcControlPoint(from, to);
    const engine::Vec2 second = arcControlPoint(from, to);
    icon->runAction(engine::Sequence::create({engine::Show::create(),
                                              engine::BezierTo::create(kFlightSeconds, {first, second, to}),
                                              engine::RemoveSelf::create()}));
}
