/*
 * Small helpers shared by the event's screens and popups: finding nodes by name-table entry,
 * filling labels, adding reward icons, and refreshing the screens that show tickets. Several
 * accept a missing node and then do nothing or return a fallback, so callers can chain them onto a
 * lookup that found nothing.
 */
#include "decorate/DecorateScreens.h"

#include "app/FramedPopup.h"
#include "app/LabelText.h"
#include "app/LayoutGeometry.h"
#include "app/LocalText.h"
#include "decorate/DecorateHomeChapters.h"
#include "decorate/LayerDecorateHome.h"
#include "engine/Director.h"
#include "engine/LayoutLoader.h"
#include "play/RewardIcons.h"

namespace decorate {

// Numbered nodes share a base name: k = 2 gives the table's entry followed by "2".
std::string named(int slot, int k) {
    return nameFromTable(slot) + std::to_string(k);
}

engine::Node* find(engine::Node* root, std::string_view path) {
    return engine::findChild<engine::Node>(root, path);
}

engine::Node* findSlot(engine::Node* root, int slot) {
    return find(root, nameFromTable(slot));
}

// Language 0 shows the node from slot 6 and the others show the label. The label is returned
// either way, so the caller can set its text without asking for the language.
engine::Node* languageTitle(engine::Node* parent) {
    engine::Node* label = findSlot(parent, 30);
    showIf(findSlot(parent, 6), currentLanguage() == 0);
    showIf(label, currentLanguage() != 0);
    return label;
}

void setTableText(engine::Node* label, int row) {
    setLabelText(label, LocalText::getCell(kDecorateTextTable, row));
}

float wideShift() {
    return isWideLayout() ? 80 : 0;
}

engine::Node* addRewardIcon(engine::Node* holder, const ShownReward& reward, int style, bool bitmap,
                            float scale, float textScale) {
    engine::Node* icon =
        holder ? RewardIcons::createItemIcon(reward.item, reward.count, style, bitmap) : nullptr;
    // No holder or no icon gives null, so callers test the result before scaling it.
    if (!icon)
        return nullptr;
    icon->setScale(scale);
    holder->addChild(icon);
    if (engine::Node* text = find(icon, "Text"))
        text->setScale(textScale);
    return icon;
}

engine::Vec2 worldCentre(engine::Node* node) {
    // Without a node the middle of the visible area is used, so a reward flight still has a
    // starting point.
    if (!node) {
        const engine::Size visible = engine::Director::instance().getVisibleSize();
        return {visible.width / 2, visible.height / 2};
    }
    const engine::Size size = node->getContentSize();
    return node->convertToWorldSpace({size.width / 2, size.height / 2});
}

engine::Timeline* holdLayoutTimeline(engine::Node* node, const std::string& layoutFile, int frame) {
    engine::Timeline* timeline = node ? engine::LayoutLoader::instance().createTimeline(layoutFile) : nullptr;
    if (!timeline)
        return nullptr;
    // The timeline is attached to the node first and then held at the frame, so it shows that pose
    // without playing.
    node->runAction(timeline);
    timeline->gotoFrameAndPause(frame);
    return timeline;
}

// Either screen may be closed; only those found under the parent are redrawn.
void refreshTicketScreens(engine::Node* parent) {
    if (auto* board = childOf<LayerDecorateHome>(parent, LayerDecorateHome::kNameSlot))
        board->refreshDisplay();
    if (auto* chapters = childOf<LayerDecorateHomeChapters>(parent, LayerDecorateHomeChapters::kNameSlot))
        chapters->refreshTickets();
}
}  // namespace decorate
