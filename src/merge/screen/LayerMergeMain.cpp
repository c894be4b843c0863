// The merge screen: its layout per season variant, the board and the widgets bound to it.
#include "merge/screen/LayerMergeMain.h"

#include "app/GameClock.h"
#include "app/LayoutGeometry.h"
#include "app/NameTable.h"
#include "app/Popup.h"
#include "app/PressStyle.h"
#include "app/Settings.h"
#include "app/UiUtilities.h"
#include "engine/LayoutLoader.h"
#include "engine/NotificationCenter.h"
#include "engine/ui/Widget.h"
#include "flow/LayerGuide.h"
#include "merge/build/ItemMergeBuildIcon.h"
#include "merge/model/ItemMergeChest.h"
#include "merge/model/ItemMergeDailyReward.h"
#include "merge/model/MergeConfigManager.h"
#include "merge/orders/ItemOrderIcon.h"
#include "merge/orders/ItemOrderIconPop.h"
#include "merge/orders/LayerMergePopOrders.h"
#include "merge/popups/LayerMergeHelp.h"
#include "merge/screen/ItemMergeInfo.h"
#include "merge/screen/LayerMergeBoard.h"
#include "merge/screen/MergeWidgets.h"
#include "merge/shop/MergeShop.h"
#include "merge/storage/ItemButtonStorage.h"
#include "merge/storage/ItemSetIcon.h"
#include "play/CoinCounter.h"

namespace {
// Indexed by seasonVariant(), so a third season variant needs a third entry here. Like the other
// slots, these are name-table numbers that nameFromTable or slotPath turns into node or file
// names.
constexpr int kLayoutSlots[] = {5422, 5423};
constexpr int kBackdropSlot = 1;
constexpr int kPanelSlot = 3;
constexpr int kBoardAreaSlot = 5428;
constexpr int kSideColumnSlot = 104;
constexpr int kButtonRowSlot = 106;
constexpr int kSecondColumnSlot = 5431;
// Indexed by chest kind in bindWidgets, so it needs at least ItemMergeChest::kKinds entries.
constexpr int kChestSlots[] = {5437, 5159, 5160, 4909};
constexpr int kDailySlot = 5441;
constexpr int kInfoSlot = 5442;
constexpr int kStorageSlot = 5445;
constexpr int kCollectionSlot = 5448;
constexpr int kTipsLayoutSlot = 5447;
constexpr int kOpenTo = 60;
constexpr int kCloseFrom = 100;
constexpr int kCloseTo = 140;
constexpr int kWidgetZOrder = 2;
constexpr int kTipsZOrder = 100;
constexpr float kWideShift = 80;
constexpr float kCloseSeconds = 0.6666667f;
constexpr const char* kSound = "everyonebl_exp_ancient";

enum Tag { kClose = 0, kHelp = 1, kStore = 2 };

// The node at the path of name-table slots below the parent.
engine::Node* at(engine::Node* parent, std::initializer_list<int> slots) {
    return engine::findChild<engine::Node>(parent, slotPath(slots));
}

// Creates a widget and attaches it to a node already present in the layout. A null node gives a
// null widget, so a layout variant may lack the node, but callers must check the result before
// using it.
template <typename Widget, typename... Args>
Widget* bind(engine::Node* node, Args... args) {
    if (!node)
        return nullptr;
    Widget* widget = Widget::create();
    widget->bindNode(node, args...);
    return widget;
}
}  // namespace

bool LayerMergeMain::init() {
    if (!engine::Layer::init())
        return false;
    playEffect(kSound);
    setIntSetting("merge_showtime", nowSeconds());
    const std::string file = nameFromTable(kLayoutSlots[MergeConfigManager::seasonVariant()]);
    const PopupLayout layout = openPopupLayout(this, file, kOpenTo);
    root_ = layout.root;
    timeline_ = layout.timeline;
    // Without a layout the layer still counts as created, but it stays empty: no board, widgets or
    // buttons.
    if (!root_)
        return true;
    addBlockingBackdrop(root_, nameFromTable(kBackdropSlot));
    panel_ = root_->getChildByName(nameFromTable(kPanelSlot));
    // Needs panel_, as do the two calls after it, because they find their nodes below it.
    placeColumns();
    bindWidgets();
    wireButtons();
    // The value 1 asks for the help popup once; storing 2 keeps later openings of the screen from
    // showing it again.
    if (getIntSetting("merge_guide", 0) == 1) {
        openHelp();
        setIntSetting("merge_guide", 2);
    }
    return true;
}

void LayerMergeMain::placeColumns() {
    const float shift = isWideLayout() ? kWideShift : 0;
    for (int slot : {kButtonRowSlot, kSecondColumnSlot})
        if (engine::Node* node = at(panel_, {slot}))
            node->setPositionX(shift);
    // The side column moves the opposite way, so on a wide layout the columns spread apart: x is
    // -80 here and 80 for the other two.
    if (engine::Node* side = at(panel_, {kSideColumnSlot}))
        side->setPositionX(-shift);
    // This node is a child of the second column, so its shift adds to the column's own. It is
    // relative to the current x, unlike the absolute positions above, so a second call would move
    // it again.
    if (engine::Node* extra = at(panel_, {kSecondColumnSlot, 5443}))
        extra->setPositionX(extra->getPositionX() + shift);
}

// The board is created first because the chests, information panel, storage button and coin
// counter below are linked to it. board_ stays null when the layout has no board area.
void LayerMergeMain::bindWidgets() {
    engine::Node* area = at(panel_, {kBoardAreaSlot});
    if (area) {
        board_ = LayerMergeBoard::create();
        board_->setPosition({0, 0});
        board_->setHost(this);
        area->addChild(board_);
    }
    engine::Node* buildIcon = at(panel_, {kSideColumnSlot, 5433, 5434});
    bind<ItemMergeBuildIcon>(buildIcon, this);
    bind<MergBuildPlateToAddItem>(at(panel_, {kSideColumnSlot, 5433, 5436}), this, buildIcon, board_);
    for (int kind = 0; kind < ItemMergeChest::kKinds; ++kind) {
        engine::Node* node = at(area, {kChestSlots[kind]});
        if (!node)
            continue;
        node->setLocalZOrder(kWidgetZOrder);
        // bind returns null only for a null node, which the check above has ruled out, so the
        // result is used directly.
        bind<ItemMergeChest>(node, this, kind)->setBoard(board_);
    }
    if (engine::Node* collection = at(panel_, {kSideColumnSlot, kCollectionSlot}))
        ItemSetIcon::create()->bindWidget(collection, panel_);
    if (engine::Node* daily = at(area, {kDailySlot})) {
        daily->setLocalZOrder(kWidgetZOrder);
        bind<ItemMergeDailyReward>(daily, this);
    }
    if (engine::Node* info = at(panel_, {kSideColumnSlot, kInfoSlot})) {
        ItemMergeInfo* panel = ItemMergeInfo::create();
        panel->bindWidget(info, this);
        panel->setBoard(board_);
        // The link runs both ways: the panel knows the board, and the board reports selection
        // changes to the panel.
        if (board_)
            board_->setSelectionView(panel);
    }
    if (MergeConfigManager::seasonVariant() == 1) {
        bind<ItemMergeButtonRubyMarket>(at(panel_, {kSecondColumnSlot, 5443, 5444}), this);
        bind<ItemMergeRuby>(at(panel_, {kSideColumnSlot, 5452}), this);
    }
    if (engine::Node* orders = at(panel_, {kSideColumnSlot, 5449}); MergeConfigManager::seasonVariant() == 0)
        ItemOrderIcon::create()->bindWidget(orders, this);
    else
        ItemOrderIconPop::create()->bindWidget(orders, this);
    // Variant 1 has the storage button in the side column; otherwise it sits in the second column,
    // under the node that also holds the ruby market in variant 1.
    engine::Node* storage = MergeConfigManager::seasonVariant() == 1
                                ? at(panel_, {kSideColumnSlot, kStorageSlot})
                                : at(panel_, {kSecondColumnSlot, 5443, kStorageSlot});
    // The button is bound even without a board; only the drop target link needs both.
    if (auto* button = bind<ItemButtonStorage>(storage, this); button && board_)
        board_->setStorageTarget(button);
    const std::string tipsFile = nameFromTable(kTipsLayoutSlot);
    if (engine::Node* tips = engine::LayoutLoader::instance().createNode(tipsFile)) {
        // Centres the tips horizontally: x is 720 on the wide layout and 640 otherwise.
        tips->setPosition({(isWideLayout() ? 1440.0f : 1280.0f) / 2, 360});
        addChild(tips, kTipsZOrder);
        bind<ItemMergeShowTips>(tips, this);
    }
    if (engine::Node* coins = at(panel_, {kSideColumnSlot, 1027})) {
        CoinCounter* counter = CoinCounter::create();
        counter->bindWidget(coins, this);
        // Passed as a function, so the board gets the counter's position at the moment it asks,
        // not the one at binding time.
        if (board_)
            board_->setCoinTarget([] { return CoinCounter::endPos(); });
    }
    // Comes last because these popups open on the host set above. When the welcome-back gift
    // opens, the pending items popup is skipped, so the two don't stack.
    if (board_ && !board_->checkWelcomeBack())
        board_->showPendingItemsPopup();
}

void LayerMergeMain::wireButtons() {
    engine::Node* row = at(panel_, {kButtonRowSlot});
    for (auto [slot, tag] : {std::pair{12, kClose}, {123, kStore}, {111, kHelp}}) {
        auto* button = engine::findChild<engine::ui::Widget>(row, nameFromTable(slot));
        if (!button)
            continue;
        button->setTag(tag);
        button->setTouchEnabled(true);
        // The tag is read when the press is accepted, and the action runs only if applyPressStyle
        // returns true for that touch event.
        button->addTouchEventListener([this, button](engine::Ref*, engine::ui::TouchEventType type) {
            if (applyPressStyle(button, type))
                onButtonTouch(button, button->getTag());
        });
    }
}

void LayerMergeMain::onButtonTouch(engine::ui::Widget* /*button*/, int tag) {
    playEffect(kSoundButton);
    switch (tag) {
        case kHelp:
            openHelp();
            break;
        case kClose:
            close();
            break;
        case kStore:
            openMergeStore(this);
            break;
        default:
            break;
    }
}

void LayerMergeMain::openHelp() {
    addNamedPopup(this, kHelpName, [] { return LayerMergeHelp::create(); });
}

void LayerMergeMain::close() {
    // Further presses during the closing animation are ignored, so the notification and the
    // removal are scheduled only once.
    if (closing_)
        return;
    closing_ = true;
    // The cast gives null when no orders popup is open, and then there is nothing to fold.
    if (auto* orders = dynamic_cast<LayerMergePopOrders*>(getChildByName(nameFromTable(5274))))
        orders->fold();
    if (timeline_)
        timeline_->gotoFrameAndPlay(kCloseFrom, kCloseTo, false);
    callAfterDelay(
        this,
        [this] {
            // Holds a reference until the callback ends, since removeFromParent may drop the last
            // other one while this code is still running.
            engine::RefPtr<LayerMergeMain> kept(this);
            engine::NotificationCenter::instance().postNotification("check_show_layer");
            removeFromParent();
        },
        kCloseSeconds);
    playEffect(kSound);
}

void registerMergeScreen() {
    // Lets the guide code create this screen through a link; this must run before createMain is
    // first called.
    mergeGuideLinks().createMain = [] { return LayerMergeMain::create(); };
}
