/*
 * Offers ticket packs and the pumpkin stash for money, shows what was bought and explains the
 * maze. A tap in a shop only sends a product number; onPackBought and onStashBought grant the
 * goods first and then, given a scene, add the matching complete popup. The collect tap there
 * shows goods that are already granted. Layers of the maze that are open are found by name and
 * redrawn from the shared state. The pack popup learns its pack from the static buyIndex, which
 * has to be set before create().
 */
#include "panda/maze/LayerPandaMazeShops.h"

#include "app/LabelText.h"
#include "app/LayoutGeometry.h"
#include "app/LocalText.h"
#include "app/NameTable.h"
#include "app/UiUtilities.h"
#include "engine/Skeleton.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "panda/PandaScreens.h"
#include "panda/maze/LayerPandaMaze.h"
#include "panda/maze/LayerPandaMazeRunPopups.h"
#include "panda/maze/MazeFlights.h"
#include "panda/maze/PandaMazeRewards.h"
#include "play/HudItem.h"
#include "play/RewardIcons.h"

namespace {
using S = PandaMazeState;
constexpr unsigned char kShade = 200;
constexpr engine::Vec2 kCounterCorner{50, 680};
// Time left for the icons to fly before a complete popup starts to close. With 0.2 s between
// goods, the fourth one leaves at 0.6 s and still fits inside it.
constexpr float kCollectSeconds = 1.4f;
constexpr float kAfterClose = 0.41666666f;
constexpr int kCoinPile = 21;
constexpr int kStashNameSlot = 1199;
// Must stay the slot under which the walk code adds the lives popup, or the lookups here stop
// finding it and its ticket count goes stale.
constexpr int kLivesNameSlot = 3257;

std::string name(int slot) {
    return nameFromTable(slot);
}
// Builds the names of numbered siblings: numbered(40, 2) is the text of slot 40 with "2" appended.
std::string numbered(int slot, int n) {
    return nameFromTable(slot) + std::to_string(n);
}
// World position of the node's own origin. A missing node gives (0, 0), so a flight then starts
// from the screen's corner.
engine::Vec2 worldOf(engine::Node* node) {
    return node ? node->convertToWorldSpace({}) : engine::Vec2{};
}
// The popup's goods fly out once, then it closes.
void closeAfterCollect(FramedPopup* popup) {
    // The delay is hosted by the popup it closes, which the callback holds as a plain pointer.
    callAfterDelay(
        popup, [popup] { popup->closeWith(80, 100, false); }, kCollectSeconds);
}
}  // namespace

// The fullest case is tested first because a full stash also passes the test for six. A fill of 5
// gives product 0, which callers treat as "not for sale"; 6 gives the first stash product, and a
// full stash gives the next product at a lower price.
StashOffer stashOffer(int fill) {
    if (fill >= S::kMaxStash)
        return {"$2.99", PandaMazeRewards::kFirstStashProduct + 1};
    if (fill >= 6)
        return {"$4.99", PandaMazeRewards::kFirstStashProduct};
    return {"$9.99", 0};
}

// Ticket shop ---------------------------------------------------------------------------------

bool LayerPandaMazeGhostlyGoods::init() {
    if (!openLayout(3236, 50))
        return false;
    setBackdropOpacity(kShade);
    engine::Node* panel = child<engine::Node>(slotPath({3, 4}));
    wire(engine::findChild<engine::ui::Widget>(panel, name(12)), 0);
    // Tags 1 to 4 are the packs in product order and 0 is the close button; onButton computes the
    // product from the tag, so the order matters.
    for (int k = 1; k <= 3; ++k)
        wire(engine::findChild<engine::ui::Widget>(panel, numbered(40, k) + "/" + name(44)), k);
    wire(engine::findChild<engine::ui::Widget>(panel, slotPath({208, 44})), 4);
    return true;
}

void LayerPandaMazeGhostlyGoods::onButton(engine::ui::Widget* widget, int tag) {
    if (tag == 0) {
        // Disabled at once so that a second tap cannot start the closing again.
        widget->setEnabled(false);
        closeWith(80, 100, false);
        return;
    }
    playEffect(kSoundButton);
    // Tag 1 maps to the first pack product and tag 4 to the third after it. Nothing is granted
    // here; that happens in onPackBought.
    PurchaseRegistry::requestPurchase(PandaMazeRewards::kFirstPackProduct + tag - 1);
}

// Pack complete -------------------------------------------------------------------------------

bool LayerPandaMazeGhostlyGoodsComplete::init() {
    if (!openLayout(3246, 20))
        return false;
    setBackdropOpacity(kShade);
    engine::Node* panel = child<engine::Node>(slotPath({3, 4}));
    auto* collect = wire(engine::findChild<engine::ui::Widget>(panel, name(13)), 0);
    setLabelTextById(engine::findChild<engine::ui::Text>(collect, "Text"), 3);
    setLabelTextById(engine::findChild<engine::ui::Text>(panel, "Text"), 17);
    // The layout holds the cells of all packs, numbered from 1, while pack counts from 0. The loop
    // below leaves just the bought one visible.
    const int pack = std::clamp(buyIndex, 0, PandaMazeRewards::kPacks - 1);
    for (int p = 1; p <= PandaMazeRewards::kPacks; ++p)
        showIf(engine::findChild<engine::Node>(panel, numbered(40, p)), p == pack + 1);
    engine::Node* packNode = engine::findChild<engine::Node>(panel, numbered(40, pack + 1));
    const std::vector<MazeReward>& items = PandaMazeRewards::pack(pack);
    // The pack's coin amount shows only for a pack that holds coins.
    showIf(engine::findChild<engine::Node>(packNode, name(194)), false);
    for (size_t i = 0; i < items.size(); ++i) {
        const MazeReward& r = items[i];
        engine::Node* holder =
            engine::findChild<engine::Node>(packNode, numbered(116, static_cast<int>(i) + 1));
        // Pushed even when null, so that holders_[i] keeps matching items[i] in onButton.
        holders_.push_back(holder);
        engine::Node* icon =
            holder ? RewardIcons::createItemIcon(static_cast<GameItem>(r.item), r.count, 15, true) : nullptr;
        if (!icon)
            continue;
        holder->addChild(icon);
        // Icons of the later packs, index 2 and up, are shrunk a little; a coin pile's own scale
        // below overrides this.
        if (pack >= 2)
            icon->setScale(0.88f);
        // The icon's bitmap-font amount label.
        engine::Node* amount = icon->findChild(name(194));
        if (amount)
            amount->setScale(1.1f);
        // Coins show their amount in the pack's own large label, written with thousands
        // separators, so the small label on the icon is hidden.
        if (r.item == kCoinPile) {
            icon->setScale(0.55f);
            showIf(amount, false);
            setLabelText(showIf(engine::findChild<engine::ui::Text>(packNode, name(194)), true),
                         LocalText::formatThousands(r.count));
        } else {
            setLabelText(amount, mazeAmountText(r.item, r.count));
        }
    }
    return true;
}

void LayerPandaMazeGhostlyGoodsComplete::onButton(engine::ui::Widget* widget, int /*tag*/) {
    widget->setEnabled(false);
    const std::vector<MazeReward>& items = PandaMazeRewards::pack(buyIndex);
    engine::Node* parent = getParent();
    for (size_t i = 0; i < items.size() && i < holders_.size(); ++i) {
        // The coin pile starts 145 units to the right of its cell's origin; other goods start at
        // the origin itself.
        const engine::Vec2 from =
            worldOf(holders_[i]) + engine::Vec2{items[i].item == kCoinPile ? 145.0f : 0, 0};
        // Goods leave one after another, 0.2 s apart, so the third starts at 0.4 s.
        showPaidReward(parent, items[i], from, kCounterCorner, 0.5f, static_cast<float>(i) * 0.2f);
    }
    closeAfterCollect(this);
    if (!parent)
        return;
    // Hosted by the parent because this popup is closing by the time it fires, about 1.82 s after
    // the tap. The maze and lives layers are looked up only then, since either may have gone in
    // the meantime.
    callAfterDelay(
        parent,
        [parent] {
            if (auto* maze = parent->getChildByName<LayerPandaMaze>(name(LayerPandaMaze::kNameSlot)))
                maze->refreshDisplay();
            if (auto* lives = parent->getChildByName<LayerPandaMazeLives>(name(kLivesNameSlot)))
                lives->refreshDisplay();
        },
        kCollectSeconds + kAfterClose);
}

void LayerPandaMazeGhostlyGoodsComplete::onPackBought(engine::Node* scene, const Purchase& purchase) {
    // Product numbers become a pack index: the first pack product gives 0. It is stored before
    // create() because init() chooses its cells from it, and clamped so that pack() gets a valid
    // index.
    buyIndex =
        std::clamp(purchase.product - PandaMazeRewards::kFirstPackProduct, 0, PandaMazeRewards::kPacks - 1);
    // Granted before the scene check, so a purchase delivered while no scene is up still reaches
    // the player.
    PandaMazeRewards::grant(PandaMazeRewards::pack(buyIndex));
    if (!scene)
        return;
    if (auto* popup = create())
        scene->addChild(popup, 0, kChildName);
    if (auto* maze = scene->getChildByName<LayerPandaMaze>(name(LayerPandaMaze::kNameSlot)))
        maze->refreshDisplay();
    if (auto* lives = scene->getChildByName<LayerPandaMazeLives>(name(kLivesNameSlot)))
        lives->refreshDisplay();
}

// Stash ---------------------------------------------------------------------------------------

bool LayerPandaMazePumpkinStash::init() {
    if (!openLayout(3258, 20))
        return false;
    setBackdropOpacity(kShade);
    // After a third of a second the popup moves on to its idle loop, frames 20 to 100. The
    // isClosing() test keeps that loop from replacing a closing animation already under way.
    callAfterDelay(
        this,
        [this] {
            if (timeline() && !isClosing())
                timeline()->gotoFrameAndPlay(20, 100, true);
        },
        1.0f / 3);
    engine::Node* panel = child<engine::Node>(slotPath({3, 4}));
    wire(engine::findChild<engine::ui::Widget>(panel, name(12)), 0);
    setLabelText(engine::findChild<engine::ui::Text>(panel, name(243)),
                 LocalText::getCell(kPandaTextTable, 20));
    bar_ = engine::findChild<engine::ui::LoadingBar>(panel, slotPath({3265, 130}));
    engine::Node* stash = engine::findChild<engine::Node>(panel, name(208));
    if (engine::Node* holder = engine::findChild<engine::Node>(stash, name(3268))) {
        auto* panda = engine::SkeletonAnimation::create("wor_corner/wor_readonly/panda_maze.skel",
                                                        "wor_corner/wor_readonly/panda_maze.atlas", 0.8f);
        holder->addChild(panda);
        panda->setAnimation(0, "idle", true);
    }
    marker_ = engine::findChild<engine::Node>(stash, name(3269));
    buy_ = wire(engine::findChild<engine::ui::Widget>(stash, name(44)), 1);
    // Needs bar_, marker_ and buy_ to be looked up already, as it fills them from the current
    // stash.
    refreshDisplay();
    return true;
}

void LayerPandaMazePumpkinStash::refreshDisplay() {
    const int fill = S::stashCount();
    if (bar_)
        bar_->setPercent(static_cast<float>(fill) / S::kMaxStash * 100);
    // Price, button and marker all come from one offer, so they cannot disagree. Below six
    // pumpkins the button is disabled and the marker hidden.
    const StashOffer offer = stashOffer(fill);
    if (buy_) {
        buy_->setEnabled(offer.product != 0);
        setLabelText(engine::findChild<engine::ui::Text>(buy_, "Text"), offer.price);
    }
    showIf(marker_, offer.product != 0);
}

void LayerPandaMazePumpkinStash::onButton(engine::ui::Widget* widget, int tag) {
    if (tag == 0) {
        widget->setEnabled(false);
        closeWith(180, 200, false);
        return;
    }
    playEffect(kSoundButton);
    // The offer is worked out again from the current fill instead of being remembered, so the
    // product asked for matches the stash at the moment of the tap.
    if (const StashOffer offer = stashOffer(S::stashCount()); offer.product != 0)
        PurchaseRegistry::requestPurchase(offer.product);
}

// Stash complete ------------------------------------------------------------------------------

bool LayerPandaMazePumpkinStashComplete::init() {
    if (!openLayout(3271, 20))
        return false;
    setBackdropOpacity(kShade);
    // On a wide layout the two side nodes move 80 units outwards, each in its own direction.
    const float shift = isWideLayout() ? 80 : 0;
    if (auto* left = child<engine::Node>(name(104)))
        left->setPositionX(left->getPositionX() - shift);
    if (auto* right = child<engine::Node>(name(106)))
        right->setPositionX(right->getPositionX() + shift);
    engine::Node* panel = child<engine::Node>(slotPath({3, 4}));
    auto* collect = wire(engine::findChild<engine::ui::Widget>(panel, name(13)), 0);
    setLabelTextById(engine::findChild<engine::ui::Text>(collect, "Text"), 144);
    return true;
}

void LayerPandaMazePumpkinStashComplete::onButton(engine::ui::Widget* widget, int /*tag*/) {
    widget->setEnabled(false);
    engine::Node* panel = child<engine::Node>(slotPath({3, 4}));
    const std::vector<MazeReward>& goods = PandaMazeRewards::stashContents();
    for (size_t i = 0; i < goods.size(); ++i) {
        // Goods and cells are matched by position: goods[0] flies from the cell numbered 1. A
        // changed contents list needs matching cells in the layout.
        engine::Node* tool =
            engine::findChild<engine::Node>(panel, numbered(40, static_cast<int>(i) + 1) + "/tool");
        showPaidReward(getParent(), goods[i], worldOf(tool), kCounterCorner, 0.5f,
                       static_cast<float>(i) * 0.2f);
    }
    closeAfterCollect(this);
}

void LayerPandaMazePumpkinStashComplete::onStashBought(engine::Node* scene, const Purchase& /*purchase*/) {
    // The goods and the stash count change before the scene check, so both hold without a scene,
    // and the refreshes below read the new count.
    PandaMazeRewards::grant(PandaMazeRewards::stashContents());
    S::addStashCount(-1);
    if (!scene)
        return;
    if (auto* popup = create())
        scene->addChild(popup, 0, kChildName);
    if (auto* stash = scene->getChildByName<LayerPandaMazePumpkinStash>(name(kStashNameSlot)))
        stash->refreshDisplay();
    if (auto* maze = scene->getChildByName<LayerPandaMaze>(name(LayerPandaMaze::kNameSlot)))
        maze->refreshDisplay();
}

// Help ----------------------------------------------------------------------------------------

bool LayerPandaMazeHelp::init() {
    if (!openLayout(3298, 108))
        return false;
    setBackdropOpacity(kShade);
    engine::Node* panel = child<engine::Node>(name(3));
    wire(engine::findChild<engine::ui::Widget>(panel, name(12)), 0);
    // Table rows 7, 8 and 9 fill the labels named by slots 71, 72 and 73, each wrapped to two
    // lines.
    for (int i = 0; i < 3; ++i)
        setLabelTextWrapped(engine::findChild<engine::ui::Text>(panel, name(71 + i)),
                            LocalText::getCell(kPandaTextTable, 7 + i), 2);
    // Language 0 shows a node of the layout itself; other languages hide it and show the text of
    // row 13 instead.
    const bool first = currentLanguage() == 0;
    showIf(engine::findChild<engine::Node>(panel, name(6)), first);
    auto* text = engine::findChild<engine::ui::Text>(panel, name(30));
    setLabelText(text, LocalText::getCell(kPandaTextTable, 13));
    showIf(text, !first);
    return true;
}

void LayerPandaMazeHelp::onButton(engine::ui::Widget* widget, int /*tag*/) {
    widget->setEnabled(false);
    closeWith(120, 140, false);
}
