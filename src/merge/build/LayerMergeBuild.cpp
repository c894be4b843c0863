// The first version's build screen: its five pages, the tips of held items and their delivery.
#include "merge/build/LayerMergeBuild.h"

#include <string>

#include "app/GameClock.h"
#include "app/LabelText.h"
#include "app/LayoutGeometry.h"
#include "app/LocalText.h"
#include "app/NameTable.h"
#include "app/Popup.h"
#include "app/Settings.h"
#include "engine/Actions.h"
#include "engine/NotificationCenter.h"
#include "engine/Sprite.h"
#include "flow/GuideSteps.h"
#include "flow/LayerGuide.h"
#include "merge/build/ItemMergeBuildIcon.h"
#include "merge/build/LayerMergeBuildChest.h"
#include "merge/build/LayerMergeItemList.h"
#include "merge/build/LayerMergeNotice.h"
#include "merge/build/MergeWantedIcon.h"
#include "merge/model/NodeMergeItem.h"
#include "merge/screen/LayerMergeMain.h"

namespace {

constexpr int kLayoutSlot = 4945;
constexpr int kPageSlot = 1023;
constexpr int kOpenTo = 35;
constexpr const char* kSound = "everyonebl_exp_ancient";
constexpr const char* kGoSound = "everyonebl_far_calendar";
constexpr const char* kDeliverSound = "everyonebl_str_lifetime";
constexpr float kWideShift = 80;
// The guide waits 0.58 s after opening, and its callback looks at the tip bar again, because the
// first tip may have been delivered by then.
constexpr float kGuideDelay = 0.5833333f;
constexpr float kRewardDelay = 1.0f / 3;
constexpr float kPageFade = 0.5f;
constexpr float kTipMove = 0.5f;
// One number for two things that must end together: the jump of the flying picture, and the wait
// before finishDelivery shows the piece. The picture's own sequence in deliver, 0.5 s of waiting
// and 0.2 s of shrinking, adds up to the same 0.7 s, so change them together.
constexpr float kFlightSeconds = 0.7f;
constexpr float kFlightHeight = 200;
constexpr float kFlightScale = 0.7f;
// Tips past the third are made too but stay hidden; deliver shows them once earlier tips leave and
// they move up.
constexpr int kShownTips = 3;

// Tags handed to wire and switched on in onButton. kTip marks the button inside a tip, while the
// tag of the tip's root node holds the piece index.
enum Tag { kClose = 0, kHelp = 1, kPrevious = 2, kNext = 3, kOverview = 4, kGo = 5, kTip = 10 };

std::string panelPath(std::initializer_list<int> slots) {
    return nameFromTable(3) + "/" + slotPath(slots);
}

// Centres one tip or a pair: 0 for one, -100 and 100 for two. From three on the step is 200 from
// -200, so index 2 stands at 200 and index 3 at 400, where it is hidden by kShownTips.
float tipX(int index, int count) {
    if (count == 1)
        return 0;
    if (count == 2)
        return index == 0 ? -100.0f : 100.0f;
    return -200.0f + 200.0f * static_cast<float>(index);
}

}  // namespace

// Answers from finishedItems as the last scan left it, so a caller that changed the held items or
// the building has to rescan first.
bool LayerMergeBuild::hasTipsOnCurrent() {
    return selectedPageClamped() == currentBuild() && !ItemMergeBuildIcon::finishedItems.empty();
}

bool LayerMergeBuild::init() {
    setCloseSound(kSound);
    if (!openLayout(kLayoutSlot, kOpenTo, kSound))
        return false;
    panel_ = child<engine::Node>(nameFromTable(3));
    // Both setPositionX calls set absolute positions: -80 and 80 in the wide layout, and 0 for
    // both in the normal one.
    const float shift = isWideLayout() ? kWideShift : 0;
    if (auto* side = child<engine::Node>(panelPath({104})))
        side->setPositionX(-shift);
    if (auto* top = child<engine::Node>(panelPath({106})))
        top->setPositionX(shift);
    current_ = child<engine::Node>(panelPath({208, 4953}));
    tipBar_ = child<engine::Node>(panelPath({208, 4953, 4967}));
    // Clears whatever the layout itself put in the bar. layoutTips returns early when there is
    // nothing to deliver, so without this those nodes would stay and the emptiness checks below
    // would count them as tips.
    if (tipBar_)
        tipBar_->removeAllChildren();
    wire(child<engine::ui::Widget>(panelPath({106, 12})), kClose);
    wire(child<engine::ui::Widget>(panelPath({111})), kHelp);
    wire(child<engine::ui::Widget>(panelPath({4962})), kPrevious);
    wire(child<engine::ui::Widget>(panelPath({4963})), kOverview);
    wire(child<engine::ui::Widget>(panelPath({4964})), kNext);
    wire(child<engine::ui::Widget>(panelPath({4965})), kGo);
    setLabelTextById(child<engine::Node>(panelPath({103, 2025})), 426);
    setLabelTextById(child<engine::Node>(panelPath({2191})), 427);
    setLabelTextById(child<engine::Node>(panelPath({4965}) + "/Text"), 428);
    setLabelTextById(child<engine::Node>(panelPath({208, 4953, 4966})), 429);
    const int shown = selectedPageClamped();
    for (int p = 0; p < kBuilds; ++p)
        showIf(page(p), p == shown);
    // Has to run before refreshDisplay, which shows or hides the nodes in pieces_ by the tags set
    // here.
    tagPieceNodes();
    layoutTips();
    if (tipBar_ && !tipBar_->getChildren().empty())
        callAfterDelay(
            this,
            [this] {
                if (LayerGuide::instance && tipBar_ && !tipBar_->getChildren().empty())
                    LayerGuide::instance->showKeyGuide(KeyGuide::MergeBuildGuide2,
                                                       tipBar_->getChildren().front());
            },
            kGuideDelay);
    refreshDisplay();
    schedule([this](float) { updateCountdown(); }, 1.0f, "merge_build_countdown");
    return true;
}

engine::Node* LayerMergeBuild::page(int index) const {
    return panel_ ? panel_->getChildByName(nameFromTable(kPageSlot) + std::to_string(index)) : nullptr;
}

// Links the page's nodes to pieces through their names, written as type and level with one
// underscore. On building 1 a node named "5_11" is item {5, 11}, which pieceOf finds at position
// 1, so its tag becomes 1. refreshDisplay and deliver then work with the tag alone. Called again
// on each page change, since pieces_ covers just the page on view.
void LayerMergeBuild::tagPieceNodes() {
    pieces_.clear();
    const int build = selectedPageClamped();
    engine::Node* shown = page(build);
    if (!shown)
        return;
    for (engine::Node* node : shown->getChildren()) {
        pieces_.emplace_back(node);
        const std::string& name = node->getName();
        if (name.empty())
            continue;
        const size_t bar = name.find('_');
        // Exactly one underscore makes a pair. Named nodes with none or several get tag -1, which
        // keeps refreshDisplay from touching their visibility.
        const bool pair = bar != std::string::npos && name.find('_', bar + 1) == std::string::npos;
        if (!pair) {
            node->setTag(-1);
            continue;
        }
        const MergeItemData item{std::atoi(name.substr(0, bar).c_str()),
                                 std::atoi(name.substr(bar + 1).c_str())};
        const int piece = pieceOf(build, item);
        if (piece >= 0)
            node->setTag(piece);
    }
}

// Rebuilds the bar from finishedItems, with pieces looked up in the current building. When another
// page is on view it leaves the bar alone, which does not show, because refreshDisplay hides
// current_, the bar's parent, there.
void LayerMergeBuild::layoutTips() {
    if (!tipBar_ || !hasTipsOnCurrent())
        return;
    tipBar_->removeAllChildren();
    const std::vector<MergeItemData>& items = ItemMergeBuildIcon::finishedItems;
    const int n = static_cast<int>(items.size());
    for (int i = 0; i < n; ++i)
        if (engine::Node* tip = makeTip(items[static_cast<size_t>(i)],
                                        pieceOf(currentBuild(), items[static_cast<size_t>(i)]))) {
            tip->setPosition({tipX(i, n), 0});
            tip->setVisible(i < kShownTips);
            tipBar_->addChild(tip);
        }
}

engine::Node* LayerMergeBuild::makeTip(MergeItemData item, int piece) {
    const MergeWantedIcon tip = createWantedIcon(item);
    if (!tip.node)
        return nullptr;
    // deliver reads the piece index back from this tag, so it sits on the root node and not on the
    // button.
    if (piece >= 0)
        tip.node->setTag(piece);
    wire(tip.button, kTip);
    return tip.node;
}

// Redraws what depends on the selected page and the saved flags. A finished building takes the
// early return: its delivery area is hidden, its finished mark is shown and the piece nodes are
// left as they are. Otherwise each tagged node is visible exactly when its piece is built.
void LayerMergeBuild::refreshDisplay() {
    const int p = selectedPageClamped();
    setLabelText(child<engine::Node>(panelPath({4923})),
                 LocalText::formatThousands(rewardCoins[static_cast<size_t>(p)]));
    const int built = builtCountOf(p);
    const int total = counts[static_cast<size_t>(p)];
    setLabelText(child<engine::Node>(panelPath({459})), std::to_string(built) + "/" + std::to_string(total));
    showIf(child<engine::Node>(panelPath({4964})), p < kLastBuild);
    showIf(child<engine::Node>(panelPath({4962})), p > 0);
    updateCountdown();
    const bool isCurrent = p == currentBuild();
    if (built >= total) {
        showIf(current_, false);
        showIf(child<engine::Node>(panelPath({784})), true);
        // Only the current building may offer a chest. Collecting moves the index on, so looking
        // back at an earlier finished page pays nothing; the last building stays current and is
        // stopped by kAllKey in payReward.
        if (isCurrent)
            callAfterDelay(
                this, [this, p] { payReward(p); }, kRewardDelay);
        return;
    }
    showIf(child<engine::Node>(panelPath({784})), false);
    showIf(current_, isCurrent);
    for (const auto& piece : pieces_)
        if (piece->getTag() >= 0)
            piece->setVisible(isBuilt(p, piece->getTag()));
    // The hint text and the go button take the place of tips: they appear on a page that is not
    // current, or when no held item can be delivered.
    const bool noTips = ItemMergeBuildIcon::finishedItems.empty();
    showIf(child<engine::Node>(panelPath({208, 4953, 4966})), !isCurrent || noTips);
    showIf(child<engine::Node>(panelPath({4965})), !isCurrent || noTips);
}

void LayerMergeBuild::updateCountdown() {
    setLabelText(child<engine::Node>(panelPath({4960})), formatCountdownLong(LayerMergeMain::secondsShown()));
}

// Several refreshes can each schedule this call, so it gives up when a chest already hangs on the
// parent or when the last building has been paid.
void LayerMergeBuild::payReward(int build) {
    engine::Node* parent = getParent();
    if (!parent || parent->getChildByName(nameFromTable(kChestSlot)) || getIntSetting(kAllKey, 0) != 0)
        return;
    // The chest reads this static while it counts up and when it pays, so it is set before the
    // chest is added.
    LayerMergeBuildChest::rewardCoins = rewardCoins[static_cast<size_t>(build)];
    parent->addChild(LayerMergeBuildChest::create(), 0, nameFromTable(kChestSlot));
}

void LayerMergeBuild::showPage(int q, bool rescan) {
    const int old = selectedPageClamped();
    if (q == old)
        return;
    // The closing FadeIn runs after Hide, so it is not seen; it brings the opacity back so that
    // the page is not transparent when it is next shown.
    if (engine::Node* shown = page(old))
        shown->runAction(engine::Sequence::create(
            {engine::FadeOut::create(kPageFade), engine::Hide::create(), engine::FadeIn::create(0.05f)}));
    // The steps below read the selected page, so the choice comes first. The rescan has to precede
    // layoutTips, which builds the tips from finishedItems, and tagPieceNodes has to precede
    // refreshDisplay.
    selectPage(q);
    if (rescan)
        ItemMergeBuildIcon::rescanDeliverables();
    tagPieceNodes();
    layoutTips();
    refreshDisplay();
    if (engine::Node* next = page(selectedPageClamped())) {
        next->setOpacity(0);
        next->setVisible(true);
        next->runAction(engine::FadeIn::create(kPageFade));
    }
}

void LayerMergeBuild::onButton(engine::ui::Widget* widget, int tag) {
    switch (tag) {
        case kClose:
            close(kSound);
            break;
        case kGo:
            close(kGoSound);
            break;
        case kHelp:
            playEffect(kSoundButton);
            if (getParent())
                addNamedPopup(getParent(), kHelpName, [] { return LayerMergeNotice::create(); });
            break;
        case kPrevious:
        case kNext:
            playEffect(kSoundButton);
            showPage(selectedPageClamped() + (tag == kNext ? 1 : -1), false);
            break;
        case kOverview:
            playEffect(kSoundButton);
            if (getParent())
                addNamedPopup(getParent(), kOverviewName, [] { return LayerMergeItemList::create(); });
            break;
        case kTip:
            deliver(widget);
            break;
        default:
            break;
    }
}

void LayerMergeBuild::close(const char* sound) {
    setCloseSound(sound);
    closeWith(kPopupCloseFrom, kPopupCloseTo, false);
}

void LayerMergeBuild::deliver(engine::ui::Widget* button) {
    // The tip is the button's layout root, a child of the tip bar.
    engine::Node* tip = button->getParent();
    // A button whose tip has already left the bar is ignored, so a second tap during the slide
    // cannot deliver again.
    if (!tip || !tipBar_ || tip->getParent() != tipBar_)
        return;
    const int piece = tip->getTag();
    engine::Node* pieceNode = nullptr;
    // Finds the node to reveal by comparing its tag with the tip's. Without a matching node on the
    // page nothing is taken from the player.
    for (const auto& node : pieces_)
        if (node->getTag() == piece)
            pieceNode = node.get();
    const int build = currentBuild();
    if (!pieceNode || piece < 0 || isBuilt(build, piece))
        return;
    // The item is taken and the piece saved before anything flies; nothing is built without the item.
    const MergeItemData item = buildItems[static_cast<size_t>(build)][static_cast<size_t>(piece)];
    ItemMergeBuildIcon::consumeDeliverable(item.type, item.level);
    const bool taken = ItemMergeBuildIcon::takeItem(item.type, item.level);
    if (taken)
        setBuilt(build, piece);
    ItemMergeBuildIcon::rescanDeliverables();
    // The item could not be taken, so no piece was built. The bar is emptied by hand and laid out
    // from the fresh scan, because layoutTips would leave stale tips in place if the scan found
    // none.
    if (!taken) {
        tipBar_->removeAllChildren();
        layoutTips();
        refreshDisplay();
        return;
    }
    engine::NotificationCenter::instance().postNotification(ItemMergeBuildIcon::kChanged);
    playEffect(kDeliverSound);
    // Tip and piece have different parents, so both origins go through world space into this
    // popup's space, where the flying picture is added.
    const engine::Vec2 from = convertToNodeSpace(tip->convertToWorldSpace({0, 0}));
    const engine::Vec2 to = convertToNodeSpace(pieceNode->convertToWorldSpace({0, 0}));
    engine::Sprite* flying =
        engine::Sprite::createWithSpriteFrameName(NodeMergeItem::pictureName(item.type, item.level));
    if (flying) {
        flying->setPosition(from);
        flying->setScale(kFlightScale);
        addChild(flying, 10);
        flying->runAction(engine::JumpTo::create(kFlightSeconds, to, kFlightHeight, 1));
        flying->runAction(
            engine::Sequence::create({engine::DelayTime::create(0.5f), engine::ScaleTo::create(0.2f, 0),
                                      engine::RemoveSelf::create()}));
    }
    // Only the delivered tip goes, and the others slide to their new places instead of being
    // rebuilt. When the first of three leaves, those at 0 and 200 move to -100 and 100.
    tip->removeFromParent();
    const std::vector<engine::Node*> left = tipBar_->getChildren();
    const int n = static_cast<int>(left.size());
    for (int i = 0; i < n; ++i) {
        left[static_cast<size_t>(i)]->runAction(engine::MoveTo::create(kTipMove, {tipX(i, n), 0}));
        left[static_cast<size_t>(i)]->setVisible(i < kShownTips);
    }
    // The reference keeps the piece's node alive until the delayed call has used it.
    engine::RefPtr<engine::Node> kept(pieceNode);
    callAfterDelay(
        this, [this, kept] { finishDelivery(kept.get()); }, kFlightSeconds);
}

// Opacity goes to 0 before the node becomes visible, so it fades in without a flash. The count is
// refreshed only after the half second of scaling, which means the last piece's chest is offered
// after its animation and not during it.
void LayerMergeBuild::finishDelivery(engine::Node* pieceNode) {
    pieceNode->setOpacity(0);
    pieceNode->setVisible(true);
    pieceNode->runAction(engine::FadeIn::create(0.25f));
    pieceNode->runAction(engine::Sequence::create(
        {engine::ScaleTo::create(0.25f, 0.5f), engine::ScaleTo::create(0.25f, 1),
         engine::CallFunc::create([this] {
             refreshDisplay();
             if (LayerGuide::instance)
                 LayerGuide::instance->showKeyGuide(KeyGuide::MergeBuildGuide3,
                                                    child<engine::Node>(panelPath({103})));
         })}));
}
