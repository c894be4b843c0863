/*
 * Implements the small widgets of the merge screen. The HudItem ones attach to a layout node in
 * bindNode, stop there if that fails, and then find their parts, listen for touches or
 * notifications and draw their first state. The two plain nodes load a layout of their own in init
 * and are driven by direct calls. Counts and waiting items are read from MergeConfigManager at
 * each refresh, while tips travel through a shared string and a notification.
 */
#include "merge/screen/MergeWidgets.h"

#include <algorithm>

#include "app/LabelText.h"
#include "app/LocalText.h"
#include "app/NameTable.h"
#include "app/Popup.h"
#include "app/PressStyle.h"
#include "app/UiUtilities.h"
#include "engine/Actions.h"
#include "engine/LayoutLoader.h"
#include "engine/NotificationCenter.h"
#include "engine/Sprite.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "merge/model/MergeConfigManager.h"
#include "merge/model/NodeMergeItem.h"
#include "merge/screen/LayerMergeBoard.h"
#include "merge/screen/LayerMergeRubyMarket.h"
#include "merge/shop/MergeShop.h"

namespace {
constexpr int kRubyLayoutSlot = 5411;
constexpr int kRubyButtonSlot = 678;
constexpr int kMarketLayoutSlot = 5409;
constexpr int kMarketButtonSlot = 5410;
constexpr int kAddItemLayoutSlot = 5416;
constexpr int kAddItemButtonSlot = 95;
constexpr int kAddItemPictureSlot = 650;
constexpr int kTipsLayoutSlot = 5405;
constexpr int kTipsHiddenFrame = 87;
constexpr int kTipsZOrder = 10;
constexpr int kTipsCellLayoutSlot = 5406;
constexpr int kTipsCellLabelSlot = 98;
constexpr int kPutInLayoutSlot = 5419;
constexpr int kPutInBarSlot = 130;
constexpr int kNoRoomRow = 84;
// Used for both the bar's run and the delay before the node is removed, so that the bar can reach
// its end first.
constexpr float kBarSeconds = 0.8333333f;
// An absolute x, not an offset from the current one: the icon is put at -68 or back at 0, so its
// resting place in the layout has to be 0.
constexpr float kBuildIconShift = -68;
constexpr const char* kShowTips = "show_tips";
constexpr const char* kMergeTable = "table_level_merge.csv";

// Loads the layout as the node's own child, its timeline parked at frame 0.
engine::Node* loadOwnLayout(engine::Node* owner, int slot, engine::RefPtr<engine::Timeline>& timeline) {
    auto& loader = engine::LayoutLoader::instance();
    const std::string file = nameFromTable(slot);
    engine::Node* root = loader.createNode(file);
    if (!root)
        return nullptr;
    owner->addChild(root);
    timeline = loader.createTimeline(file);
    if (timeline) {
        root->runAction(timeline.get());
        timeline->gotoFrameAndPause(0);
    }
    return root;
}
}  // namespace

void ItemMergeRuby::bindNode(engine::Node* node, engine::Node* parent) {
    if (!attach(node, parent, kRubyLayoutSlot))
        return;
    auto* button = child<engine::ui::Widget>(nameFromTable(kRubyButtonSlot));
    listenTo(button);
    label_ = engine::findChild<engine::ui::Text>(button, "Text");
    refreshDisplay();
    // The first draw is made directly above; from here on each change of the ruby count must be
    // announced by this notification to reach the label.
    observe("ruby_count_change", [this] { refreshDisplay(); });
}

void ItemMergeRuby::refreshDisplay() {
    // refreshDisplay is public and may run before bindNode has found the label.
    if (label_)
        setLabelText(label_, LocalText::formatThousandsText(std::to_string(MergeConfigManager::rubies())));
}

void ItemMergeRuby::onTouch(engine::ui::Widget* button, engine::ui::TouchEventType type) {
    // Touch events for which applyColorPress returns false only affect the button's look; the
    // store opens on the one that returns true.
    if (applyColorPress(button, type))
        openMergeStore(getParent(), MergeStoreFor::Rubies);
}

void ItemMergeButtonRubyMarket::bindNode(engine::Node* node, engine::Node* parent) {
    if (!attach(node, parent, kMarketLayoutSlot, "ItemMergeButtonRubyMarket"))
        return;
    playFrames(0, 120, true);
    listenTo(child<engine::ui::Widget>(nameFromTable(kMarketButtonSlot)));
}

void ItemMergeButtonRubyMarket::onTouch(engine::ui::Widget* button, engine::ui::TouchEventType type) {
    if (applyPressStyle(button, type))
        addNamedPopup(getParent(), LayerMergeRubyMarket::kChildName,
                      [] { return LayerMergeRubyMarket::create(); });
}

void MergBuildPlateToAddItem::bindNode(engine::Node* node, engine::Node* parent, engine::Node* buildIcon,
                                       LayerMergeBoard* board) {
    if (!attach(node, parent, kAddItemLayoutSlot, "MergBuildPlateToAddItem"))
        return;
    // Both pointers are set before refreshDisplay runs at the end, as it needs the board's free
    // cells and moves the icon.
    buildIcon_ = buildIcon;
    board_ = board;
    playFrames(0, 120, true);
    auto* button = child<engine::ui::Widget>(nameFromTable(kAddItemButtonSlot));
    listenTo(button);
    picture_ = engine::findChild<engine::Node>(button, nameFromTable(kAddItemPictureSlot));
    refreshDisplay();
}

void MergBuildPlateToAddItem::refreshDisplay() {
    const std::vector<MergeItemData> items = MergeConfigManager::plateAddItems();
    const int n = static_cast<int>(items.size());
    // Without a board no cell counts as free, so any waiting item makes the button show.
    const int free = board_ ? board_->freeCellCount() : 0;
    const bool shown = n > 0 && free < n;
    setNodeVisible(getWidget(), shown);
    if (buildIcon_)
        buildIcon_->setPositionX(shown ? kBuildIconShift : 0);
    if (!shown)
        return;
    // Items are counted from the back of the list: with 5 waiting and 2 free cells, indices 4 and
    // 3 fit and 5 - 1 - 2 = 2 is the first that does not. The index stays in range because free is
    // below n here.
    const MergeItemData& next = items[static_cast<size_t>(n - 1 - free)];
    if (auto* sprite = dynamic_cast<engine::Sprite*>(picture_))
        sprite->setSpriteFrame(NodeMergeItem::pictureName(next.type, next.level));
}

void MergBuildPlateToAddItem::onTouch(engine::ui::Widget* button, engine::ui::TouchEventType type) {
    if (!applyPressStyle(button, type))
        return;
    playEffect(kSoundButton);
    if (!board_)
        return;
    // A full board can take nothing, so the player gets a message instead of the popup.
    if (board_->freeCellCount() < 1)
        ItemMergeShowTips::show(LocalText::getCell(kMergeTable, kNoRoomRow));
    else
        board_->showPendingItemsPopup();
    // The popup may have changed the queue or the board, so the picture and the icon's place are
    // worked out again.
    refreshDisplay();
}

std::string ItemMergeShowTips::contentString;

void ItemMergeShowTips::show(const std::string& text) {
    // The notification carries no text, so the string has to be stored before it is posted; the
    // bound bubble reads it from there.
    contentString = text;
    engine::NotificationCenter::instance().postNotification(kShowTips);
}

void ItemMergeShowTips::bindNode(engine::Node* node, engine::Node* parent) {
    if (!attach(node, parent, kTipsLayoutSlot, "ItemTips", kTipsHiddenFrame))
        return;
    node->setLocalZOrder(kTipsZOrder);
    label_ = child<engine::Node>("Text");
    // The layout's timeline carries no fade, so the bubble's hidden end state is kept by hand: shown
    // while its animation plays, hidden when parked at the end.
    node->setVisible(false);
    if (engine::Timeline* timeline = getTimeline())
        timeline->setLastFrameCallFunc([node] { node->setVisible(false); });
    // The node is made visible again on every message, because the last-frame callback hid it
    // after the previous one.
    observe(kShowTips, [this, node] {
        node->setVisible(true);
        playFrames(0, kTipsHiddenFrame, false);
        setLabelText(label_, contentString);
    });
}

bool ItemMergeTips::init() {
    if (!engine::Node::init())
        return false;
    engine::Node* root = loadOwnLayout(this, kTipsCellLayoutSlot, timeline_);
    label_ = engine::findChild<engine::Node>(root, nameFromTable(kTipsCellLabelSlot) + "/Text");
    return true;
}

void ItemMergeTips::show(const std::string& text) {
    text_ = text;
    setLabelTextWrapped(label_, text, 2);
    // Starts at frame 1, past the parked frame 0, so a new text during a running tip plays it from
    // the beginning.
    if (timeline_)
        timeline_->gotoFrameAndPlay(1, 300, false);
}

bool ItemMergePutIn::init() {
    if (!engine::Node::init())
        return false;
    engine::Node* root = loadOwnLayout(this, kPutInLayoutSlot, timeline_);
    bar_ = engine::findChild<engine::ui::LoadingBar>(root, nameFromTable(kPutInBarSlot));
    if (bar_)
        bar_->setPercent(0);
    return true;
}

// The item is kept as a plain pointer and not owned, so it must outlive its use here; null makes
// refresh do nothing.
void ItemMergePutIn::setItemNode(NodeMergeItem* item) {
    item_ = item;
    refresh();
}

void ItemMergePutIn::refresh() {
    const MergePutInData* data = item_ ? NodeMergeItem::putInData(item_->type(), item_->level()) : nullptr;
    if (!data)
        return;
    int need = 0;
    int have = 0;
    // At most two ingredients are added up into one total. Needs of 3 and 2 with 2 and 1 put in
    // give 3 of 5, so 60 percent.
    for (int i = 0; i < data->count && i < 2; ++i) {
        need += data->needs[i].count;
        have += item_->production().putInCounts[static_cast<size_t>(i)];
    }
    // Guards the division below against a total need of zero.
    if (need < 1)
        return;
    const int percent = static_cast<int>(have * 100.0 / need);
    // The first value, an equal one or a fall is set at once; only a rise is animated. Going from
    // -1 to 40 jumps, and from 40 to 60 runs the bar.
    if (lastPercent_ == -1 || lastPercent_ >= percent) {
        if (bar_)
            bar_->setPercent(static_cast<float>(percent));
    } else {
        if (timeline_)
            timeline_->gotoFrameAndPlay(0, 50, false);
        if (bar_)
            bar_->runAction(engine::ProgressTo::create(kBarSeconds, static_cast<float>(percent)));
        // Removal waits for the bar's run, so the player sees it fill before the node goes.
        if (percent >= 100)
            removeNodeAfter(this, kBarSeconds);
    }
    // Stored last, since the choice between jump and animation above needs the previous value.
    lastPercent_ = percent;
}
