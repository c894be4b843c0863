/*
 * Shows the island map, which can be dragged and zoomed, and lets the player build its pieces from
 * held items. readPieces turns the layout's named nodes into items and upgrades, refreshSlots puts
 * slots on them, and refreshPieces matches both to the saved flags. buildPiece takes the items,
 * saves the flag, starts the animation and calls refresh. Once the island is complete, refresh
 * schedules offerClaim, which follows the save from chest to gift to advanceStage. The order of
 * the layout's nodes decides which flag belongs to which piece.
 */
#include "merge/build/LayerMergeBuildV2.h"

#include <algorithm>
#include <cmath>

#include "app/GameClock.h"
#include "app/LabelText.h"
#include "app/LayoutGeometry.h"
#include "app/LocalText.h"
#include "app/NameTable.h"
#include "app/Popup.h"
#include "app/UiUtilities.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/LayoutLoader.h"
#include "engine/NotificationCenter.h"
#include "engine/Sprite.h"
#include "flow/SceneHome.h"
#include "merge/boss/LayerMergeBoss.h"
#include "merge/build/ItemMergeBuildIcon.h"
#include "merge/build/ItemMergeBuildPlane.h"
#include "merge/build/ItemMergeBuildV2Slot.h"
#include "merge/build/LayerMergeBuild.h"
#include "merge/build/LayerMergeBuildChest.h"
#include "merge/build/LayerMergeItemList.h"
#include "merge/build/LayerMergeNotice.h"
#include "merge/build/MergeWantedIcon.h"
#include "merge/build/NodeMergeBuildList.h"
#include "merge/model/MergeConfigManager.h"
#include "merge/popups/LayerMergeChestReward.h"
#include "merge/popups/LayerMergeLevelRewards.h"
#include "merge/popups/MergePopupFlights.h"
#include "merge/screen/LayerMergeBoard.h"
#include "merge/screen/LayerMergeMain.h"

namespace {

constexpr int kLayoutSlot = 5011;
constexpr int kOpenTo = 35;
constexpr const char* kOpenSound = "everyonebl_exp_ancient";
constexpr float kMapWidth = 7430;
constexpr float kMapHeight = 1736;
// Factor of one zoom step. zoomBy allows four steps above the smallest zoom, about 4.18 times it.
constexpr float kZoomStep = 1.43f;
constexpr float kPointerStepAbove = 1.2f;
// The rest frame lies just past the loop of frames 0 to 120, so the current frame alone tells a
// resting timeline from a playing one.
constexpr int kAttentionRest = 121;
constexpr const char* kAttentionLayout = "blow/configuration/gene_station.csb";
constexpr const char* kPlaneQuestName = "LayerBuildPlaneQuest";
constexpr const char* kHelpName = "LayerMergeBuildV2Help";
constexpr const char* kOverviewName = "LayerMergeOverView";
constexpr float kClaimDelay = 0.33f;
constexpr const char* kPlanesHiddenPicture = "blow/print/gene_arrive.png";
constexpr const char* kPlanesShownPicture = "blow/print/gene_earthquake.png";
// Cloud nodes are numbered from 1 in the layout and in disperseCloud, but from 0 in clouds_ and
// cloudTimelines_.
constexpr int kClouds = 6;
const engine::Vec2 kCounterMark{60, 50};

enum Tag {
    kTagClose = 0,
    kTagHelp = 1,
    kTagSpareRight = 2,
    kTagSpareLeft = 3,
    kTagOverview = 4,
    kTagPlanes = 6,
    kTagZoomOut = 7,
    kTagZoomIn = 8,
    kTagPlaneQuest = 9,
    kTagBoss = 10,
    // Shares the boss button's value, so a tap on a piece icon is handled by the boss case in
    // onButton.
    kTagPieceIcon = kTagBoss,
};

std::string name(int slot) {
    return nameFromTable(slot);
}

// A null parent gives null, so lookups can be chained without a check at each level.
engine::Node* under(engine::Node* parent, int slot) {
    return parent ? parent->findChild(name(slot)) : nullptr;
}

// Plays the attention loop while the counter has something to claim, else stands at its rest frame.
void showAttention(engine::Timeline* timeline, bool due) {
    if (!timeline)
        return;
    if (!due)
        timeline->gotoFrameAndPause(kAttentionRest);
    else if (timeline->getCurrentFrame() == kAttentionRest)
        timeline->gotoFrameAndPlay(0, 120, true);
}

}  // namespace

bool LayerMergeBuildV2::init() {
    if (!openLayout(kLayoutSlot, kOpenTo, kOpenSound))
        return false;
    setCloseSound(kOpenSound);
    top_ = child<engine::Node>(name(3));
    left_ = under(top_, 104);
    right_ = under(top_, 106);
    map_ = under(top_, 5018);
    container_ = under(map_, 5019);
    info_ = child<engine::Node>(name(103));
    bindButtons();
    setLabelTextById(under(info_, 2025), 426);
    setLabelTextById(under(info_, 2191), 427);
    // A claim whose move to the next island was cut off is finished now.
    if (claimedStage() == stage() && stage() < kLastStage)
        setStage(stage() + 1);
    const engine::Size visible = engine::Director::instance().getVisibleSize();
    // The larger ratio makes the map cover the window both ways. For a window of 1280 by 720 the
    // ratios are 0.415 for height and 0.172 for width, so 0.415 is the smallest zoom.
    minZoom_ = std::max(visible.height / kMapHeight, visible.width / kMapWidth);
    zoom_ = minZoom_ * kZoomStep * kZoomStep * 1.1f;
    applyZoom();
    // The groups have to be read before refresh and focusStage, and the zoom has to be set before
    // clampPosition, which divides by it.
    readPieces();
    clampPosition();
    bindClouds();
    refresh();
    focusStage(-1);
    schedule([this](float) { tick(); }, 1.0f, "build_tick");
    auto* listener = engine::EventListenerTouchOneByOne::create();
    // Each touch that reaches the map is claimed, so it does not go on to whatever lies below the
    // popup.
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [](engine::Touch*) { return true; };
    listener->onTouchMoved = [this](engine::Touch* touch) {
        if (!container_ || !touch)
            return;
        // The container sits inside the scaled map, so the finger's movement is divided by the
        // zoom: at zoom 0.8 a drag of 40 moves it by 50, which looks like 40 on the screen.
        container_->setPosition(container_->getPosition() + touch->getDelta() * (1 / zoom_));
        clampPosition();
    };
    engine::EventDispatcher::instance().addEventListenerWithSceneGraphPriority(listener,
                                                                               map_ ? map_ : root());
    if (engine::Node* anchor = under(left_, 5043)) {
        anchor->setScale(0.85f);
        list_ = NodeMergeBuildList::create(this);
        anchor->addChild(list_);
    }
    auto& center = engine::NotificationCenter::instance();
    // The counts change right after these are posted: the redraw waits for the next frame.
    for (const char* change : {"merge_plane_count_change", "merge_miss_boss_drop_count_change"})
        center.addObserver(this, change, [this](engine::Ref*) {
            callAfterDelay(
                this, [this] { refresh(); }, 0);
        });
    return true;
}

LayerMergeBuildV2::~LayerMergeBuildV2() {
    // The observers capture this popup, so they must be gone before it is.
    engine::NotificationCenter::instance().removeAllObservers(this);
}

void LayerMergeBuildV2::bindButtons() {
    planeCounter_ = wire(dynamic_cast<engine::ui::Widget*>(under(right_, 5020)), kTagPlaneQuest);
    bossCounter_ = wire(dynamic_cast<engine::ui::Widget*>(under(right_, 5021)), kTagBoss);
    planeTimeline_ =
        playLayoutTimeline(planeCounter_, kAttentionLayout, kAttentionRest, kAttentionRest, false);
    bossTimeline_ = playLayoutTimeline(bossCounter_, kAttentionLayout, kAttentionRest, kAttentionRest, false);
    showAttention(planeTimeline_, false);
    showAttention(bossTimeline_, false);
    wire(child<engine::ui::Widget>(name(12)), kTagClose);
    wire(child<engine::ui::Widget>(name(111)), kTagHelp);
    wire(child<engine::ui::Widget>(name(5025)), kTagPlanes);
    wire(dynamic_cast<engine::ui::Widget*>(under(right_, 4962)), kTagSpareRight);
    wire(dynamic_cast<engine::ui::Widget*>(under(left_, 4964)), kTagSpareLeft);
    wire(child<engine::ui::Widget>(name(4963)), kTagOverview);
    engine::Node* zoomBar = under(under(info_, 5036), 5037);
    wire(dynamic_cast<engine::ui::Widget*>(under(zoomBar, 5038)), kTagZoomOut);
    wire(dynamic_cast<engine::ui::Widget*>(under(zoomBar, 5039)), kTagZoomIn);
    zoomPointer_ = under(zoomBar, 836);
    if (isWideLayout()) {
        // These shifts are added to the layout's own positions, so they may be applied only once
        // per opened layout.
        if (right_)
            right_->setPositionX(right_->getPositionX() + 80);
        if (left_)
            left_->setPositionX(left_->getPositionX() - 80);
    }
}

void LayerMergeBuildV2::bindClouds() {
    for (int k = 1; k <= kClouds; ++k) {
        const size_t i = static_cast<size_t>(k - 1);
        clouds_[i] = container_ ? container_->getChildByName(name(5041) + std::to_string(k)) : nullptr;
        // The first cloud gets no timeline. refreshClouds keeps it hidden, and disperseCloud skips
        // an empty entry.
        if (k >= 2)
            cloudTimelines_[i] = playLayoutTimeline(clouds_[i], name(5042), 0, 0, false);
    }
}

// Stages count from 0 and the layout's groups from 1, so stage 0 is the group whose name ends in
// 1.
engine::Node* LayerMergeBuildV2::stageGroup(int s) const {
    return container_ ? container_->getChildByName(name(98) + std::to_string(s + 1)) : nullptr;
}

// Sorts each island's nodes into plain items and upgrades by name, in the order of the layout.
// That order is saved progress: the flags list the items first and the upgrades after them, so on
// an island with 10 items the third upgrade is flag 12. Nodes without an underscore in the name
// are scenery to this code and are skipped.
void LayerMergeBuildV2::readPieces() {
    for (int s = 0; s < kStages; ++s) {
        items_[static_cast<size_t>(s)].clear();
        upgrades_[static_cast<size_t>(s)].clear();
        engine::Node* group = stageGroup(s);
        if (!group)
            continue;
        for (engine::Node* piece : group->getChildren()) {
            const std::string& pieceName = piece->getName();
            if (pieceName.empty() || pieceName.find('_') == std::string::npos)
                continue;
            const bool upgrade = isUpgradeName(pieceName);
            // Cuts the name at its first 'a', or takes it whole when there is none, so "7_6" and a
            // longer name such as "7_6a" both match and get the looping animation.
            if (pieceName.substr(0, pieceName.find('a')) == "7_6")
                playLayoutTimeline(piece, name(upgrade || s == kLastStage ? 5058 : 5060), 0, 65, true);
            if (upgrade) {
                MergeBuildUpgrageItem up;
                up.node = piece;
                parseUpgradeName(pieceName, up);
                upgrades_[static_cast<size_t>(s)].push_back(up);
            } else {
                MergeBuildItem item;
                item.node = piece;
                item.name = pieceName;
                parseBuildName(pieceName, item);
                items_[static_cast<size_t>(s)].push_back(item);
            }
        }
    }
    refreshSlots();
}

void LayerMergeBuildV2::addSlot(engine::Node* piece, ItemMergeBuildV2Slot*& slot, int index) {
    // An existing slot is kept, so refreshSlots can run repeatedly without piling up slots on a
    // piece.
    if (slot || !piece || !piece->getParent())
        return;
    slot = ItemMergeBuildV2Slot::create(this, index);
    if (!slot)
        return;
    slot->setPosition(piece->getPosition());
    // The index also serves as the draw order, so later slots are drawn above earlier ones.
    piece->getParent()->addChild(slot, index);
}

// Items have slots on the current island only, while upgrades keep theirs on the islands already
// passed. Slots that no longer belong are removed and their pointers cleared, which lets addSlot
// make them again. The closing refreshPieces gives new slots their data.
void LayerMergeBuildV2::refreshSlots() {
    const int current = stage();
    for (int s = 0; s < kStages; ++s) {
        auto& items = items_[static_cast<size_t>(s)];
        for (size_t j = 0; j < items.size(); ++j) {
            if (s == current) {
                addSlot(items[j].node, items[j].slot, kSlotsPerStage * s + static_cast<int>(j));
            } else if (items[j].slot) {
                items[j].slot->removeFromParent();
                items[j].slot = nullptr;
            }
        }
        auto& ups = upgrades_[static_cast<size_t>(s)];
        for (size_t j = 0; j < ups.size(); ++j) {
            if (s <= current) {
                addSlot(ups[j].node, ups[j].slot, kSlotsPerStage * s + static_cast<int>(j));
            } else if (ups[j].slot) {
                ups[j].slot->removeFromParent();
                ups[j].slot = nullptr;
            }
        }
    }
    refreshPieces();
}

void LayerMergeBuildV2::refreshPieces() {
    loadFinished();
    const int current = stage();
    for (int s = 0; s < kStages; ++s) {
        const auto& flags = finished[static_cast<size_t>(s)];
        // A piece beyond the end of the saved list counts as unbuilt, so a short or empty list
        // needs no padding.
        auto flagAt = [&flags](size_t i) { return i < flags.size() && flags[i]; };
        auto& items = items_[static_cast<size_t>(s)];
        int unbuilt = 0;
        for (size_t j = 0; j < items.size(); ++j) {
            MergeBuildItem& item = items[j];
            item.built = flagAt(j);
            unbuilt += item.built ? 0 : 1;
            if (s == current && item.slot) {
                // The slot is handed a pointer into the vector, so items_ must not grow or be
                // cleared while slots are in use.
                item.slot->setBuildItem(&item, s);
                item.slot->refresh();
                if (!item.built)
                    item.slot->setVisible(unbuilt < 5);
            }
            showIf(item.node, s <= current && item.built);
        }
        auto& ups = upgrades_[static_cast<size_t>(s)];
        for (size_t j = 0; j < ups.size(); ++j) {
            MergeBuildUpgrageItem& up = ups[j];
            // Upgrade flags follow the item flags in the same list; buildPiece adds the same
            // offset when it saves.
            up.built = flagAt(items.size() + j);
            // An upgrade needs its base piece, looked up by type and level among the items of the
            // same island. The field goes back to false once the upgrade itself is built.
            up.baseBuilt =
                !up.built && std::any_of(items.begin(), items.end(), [&up](const MergeBuildItem& b) {
                    return b.built && b.type == up.baseType && b.level == up.baseLevel;
                });
            if (!up.built && up.plane) {
                up.plane->removeFromParent();
                up.plane = nullptr;
            }
            // A built upgrade carries one plane, made the first time it is seen as built. Its draw
            // order, kSlotsPerStage * kStages, lies above the orders used for slots.
            if (up.built && !up.plane && up.node && up.node->getParent()) {
                up.plane = ItemMergeBuildPlane::create(this, s, static_cast<int>(j));
                up.plane->setPosition(up.node->getPosition());
                up.plane->refresh();
                up.node->getParent()->addChild(up.plane, kSlotsPerStage * kStages);
            }
            if (s <= current && up.slot) {
                up.slot->setUpgradeItem(&up, s);
                up.slot->refresh();
            }
            showIf(up.node, s <= current && up.built);
        }
    }
}

// Redraws the labels, counters, clouds and the claim mark from the current state. It does not
// touch slots or pieces, so a change of island needs refreshSlots before it.
void LayerMergeBuildV2::refresh() {
    const int s = stage();
    const int built = progress();
    const int target = counts[static_cast<size_t>(s)];
    setLabelText(under(info_, 4923), LocalText::formatThousands(rewardCoins[static_cast<size_t>(s)]));
    setLabelText(under(info_, 459), std::to_string(built) + "/" + std::to_string(target));
    showIf(under(right_, 4962), false);
    showIf(under(left_, 4964), false);
    tick();
    refreshComplete(s, built);
    refreshClouds(s);
    showMergePicture(under(child<engine::Node>(name(5025)), 650),
                     MergeConfigManager::get(EMergeConfig::PlanePanelFlag) != 0 ? kPlanesHiddenPicture
                                                                                : kPlanesShownPicture,
                     1);
}

void LayerMergeBuildV2::refreshComplete(int s, int built) {
    // The mark shows until the island is claimed; its rewards are offered from what the save says is
    // paid so far.
    const bool due = built >= counts[static_cast<size_t>(s)] && claimedStage() < s;
    showIf(under(info_, 784), due);
    // Every refresh of a finished island schedules another offer. That does no harm, since
    // offerClaim looks at the save and at open popups before it acts.
    if (due)
        callAfterDelay(
            this, [this] { offerClaim(getParent()); }, kClaimDelay);
}

// Opens whichever reward the save says comes next, one per call. The chest calls it again after
// closing, so the chain goes on even when the chest was opened away from the map.
void LayerMergeBuildV2::offerClaim(engine::Node* parent) {
    if (!parent || parent->getChildByName(name(LayerMergeBuild::kChestSlot)))
        return;
    switch (pendingClaim()) {
        case StageClaim::Chest:
            // The check above sees only a chest on this parent; the flag also covers one that was
            // opened elsewhere.
            if (LayerMergeBuildChest::bShow)
                return;
            LayerMergeBuildChest::rewardCoins = rewardCoins[static_cast<size_t>(stage())];
            addNamedPopup(parent, name(LayerMergeBuild::kChestSlot),
                          [] { return LayerMergeBuildChest::create(); });
            break;
        case StageClaim::Gift:
            addNamedPopup(parent, LayerMergeChestReward::kName,
                          [] { return LayerMergeChestReward::create(); });
            break;
        case StageClaim::Advance:
            // Moving on is animated on the map itself, so it happens only if the map is found on
            // this parent.
            if (auto* map = dynamic_cast<LayerMergeBuildV2*>(parent->getChildByName(name(kNameSlot))))
                map->advanceStage();
            break;
        case StageClaim::None:
            break;
    }
}

void LayerMergeBuildV2::refreshClouds(int s) {
    showIf(clouds_[0], false);
    // Cloud entry k hides the island of the same index until it is reached: on stage 1, entries 2,
    // 3 and 4 are still visible. The sixth cloud follows the fifth, so the last island is covered
    // by two.
    for (int k = 1; k <= 4; ++k)
        showIf(clouds_[static_cast<size_t>(k)], s < k);
    showIf(clouds_[5], clouds_[4] && clouds_[4]->isVisible());
}

void LayerMergeBuildV2::refreshAttention() {
    showAttention(planeTimeline_, LayerMergeLevelRewards::canClaimNext());
    showAttention(bossTimeline_, LayerMergeBoss::hasClaimableReward());
}

void LayerMergeBuildV2::tick() {
    setLabelText(under(info_, 4960), formatCountdownLong(LayerMergeMain::secondsShown()));
    // The tracks are claimed in their own popups: their counters follow within a second.
    refreshAttention();
}

void LayerMergeBuildV2::clampPosition() {
    if (container_) {
        const engine::Size visible = engine::Director::instance().getVisibleSize();
        // Half of what the scaled map has beyond the window, turned back into the container's
        // units. With zoom 0.8 and a window 1280 wide this is (5944 - 1280) / 2 / 0.8 = 2915 to
        // either side. It is 0 when the map does not overhang, which centres it.
        const float halfX = std::max(0.0f, (kMapWidth * zoom_ - visible.width) / 2 / zoom_);
        const float halfY = std::max(0.0f, (kMapHeight * zoom_ - visible.height) / 2 / zoom_);
        const engine::Vec2 at = container_->getPosition();
        container_->setPosition({std::clamp(at.x, -halfX, halfX), std::clamp(at.y, -halfY, halfY)});
    }
    int k = 0;
    // Counts the zoom steps above the minimum. The opening zoom is about 2.25 times the minimum;
    // dividing by 1.43 gives 1.57 and then 1.1, which is below 1.2, so k is 2 and the pointer
    // stands at 96.
    for (float z = zoom_; z / minZoom_ > kPointerStepAbove; z /= kZoomStep)
        ++k;
    if (zoomPointer_)
        zoomPointer_->setPositionX(50 + 23.0f * static_cast<float>(k));
}

void LayerMergeBuildV2::applyZoom() {
    if (map_)
        map_->setScale(zoom_);
}

void LayerMergeBuildV2::zoomBy(bool in) {
    const float most = minZoom_ * std::pow(kZoomStep, 4.0f);
    zoom_ = in ? std::min(most, zoom_ * kZoomStep) : std::max(minZoom_, zoom_ / kZoomStep);
    applyZoom();
    // Zooming out narrows the allowed range, so a position that was fine before may now show the
    // map's edge.
    clampPosition();
}

void LayerMergeBuildV2::focusStage(int s) {
    // A stage outside the range, such as the -1 from init, means choose here: the island in
    // updateIndex if one is set, else the current one.
    if (s < 0 || s > kLastStage)
        s = ItemMergeBuildIcon::updateIndex >= 0 ? ItemMergeBuildIcon::updateIndex : stage();
    if (engine::Node* group = stageGroup(s); group && container_) {
        // The negated position brings the island to the map's origin; clamping then holds it back
        // for islands near the border.
        container_->setPosition(group->getPosition() * -1.0f);
        clampPosition();
    }
}

void LayerMergeBuildV2::advanceStage() {
    // The save is asked again, so a late or repeated call cannot move the player on twice.
    if (pendingClaim() != StageClaim::Advance)
        return;
    // The finished island is noted before the claim moves the save on, because the effect and the
    // choice of the next island both need it.
    const int s = stage();
    claimAndMoveOn();
    if (engine::Node* group = stageGroup(s)) {
        const engine::Size size = group->getContentSize();
        playLayoutEffectOnce(group, "blow/sche_million.csb", {size.width / 2, size.height / 2}, 45, 0);
    }
    if (s == kLastStage) {
        refresh();
        return;
    }
    const int next = s + 1;
    engine::Node* group = stageGroup(next);
    if (!group || !container_) {
        refreshSlots();
        refresh();
        return;
    }
    // The container is put on the next island for a moment to learn where clamping would leave it,
    // then put back. The animation so ends on an allowed position.
    const engine::Vec2 before = container_->getPosition();
    container_->setPosition(group->getPosition() * -1.0f);
    clampPosition();
    const engine::Vec2 target = container_->getPosition();
    container_->setPosition(before);
    // The move starts after 0.7 s and takes 1.2 s, then the cloud opens for 0.9 s. Slots and
    // clouds are refreshed only at the end, since refreshClouds would hide the cloud at once and
    // cut its animation short.
    container_->runAction(
        engine::Sequence::create({engine::DelayTime::create(0.7f), engine::MoveTo::create(1.2f, target),
                                  engine::CallFunc::create([this, next] {
                                      // Reaching stage 2 opens cloud 3, the one refreshClouds
                                      // drops at that stage. The last island has two clouds to
                                      // open.
                                      if (next < kLastStage) {
                                          disperseCloud(next + 1);
                                      } else {
                                          disperseCloud(kClouds - 1);
                                          disperseCloud(kClouds);
                                      }
                                  }),
                                  engine::DelayTime::create(0.9f), engine::CallFunc::create([this] {
                                      ItemMergeBuildIcon::rescanDeliverables();
                                      refreshSlots();
                                      refresh();
                                  })}));
}

void LayerMergeBuildV2::disperseCloud(int k) {
    if (engine::Timeline* cloud = cloudTimelines_[static_cast<size_t>(k - 1)])
        cloud->gotoFrameAndPlay(0, 54, false);
}

// Pays for the slot's piece with held items and marks it built; false means that nothing was taken
// or saved. The save comes before the animation, so closing the map halfway loses only the show.
bool LayerMergeBuildV2::buildPiece(ItemMergeBuildV2Slot* slot) {
    if (!slot)
        return false;
    const int s = slot->stage();
    const int position = slot->index() % kSlotsPerStage;
    std::vector<MergeItemData> items;
    engine::Node* node = nullptr;
    int flagIndex = position;
    if (MergeBuildItem* item = slot->buildItem()) {
        items.emplace_back(item->type, item->level);
        node = item->node;
    } else if (MergeBuildUpgrageItem* up = slot->upgradeItem()) {
        // A negative count would turn into a huge size after the cast, so it is raised to 0 first.
        items.insert(items.end(), static_cast<size_t>(std::max(up->countA, 0)),
                     MergeItemData{up->typeA, up->levelA});
        items.insert(items.end(), static_cast<size_t>(std::max(up->countB, 0)),
                     MergeItemData{up->typeB, up->levelB});
        node = up->node;
        flagIndex += static_cast<int>(items_[static_cast<size_t>(s)].size());
    }
    // Either the whole list is taken or the build stops here. An empty list, from a slot with no
    // piece set, is refused too, so nothing is built for free.
    if (items.empty() || !takeItems(items))
        return false;
    loadFinished();
    auto& flags = finished[static_cast<size_t>(s)];
    if (flagIndex >= static_cast<int>(flags.size()))
        flags.resize(static_cast<size_t>(flagIndex) + 1, false);
    flags[static_cast<size_t>(flagIndex)] = true;
    saveFinished();
    // The board's marks and the build icon follow what the map wants now.
    if (LayerMergeBoard::instance)
        LayerMergeBoard::instance->refreshBuildMarks();
    MergeConfigManager::add(EMergeConfig::BossDropCount, kBossDrops);
    engine::NotificationCenter::instance().postNotification("merge_build_item_finish");
    // The copy held by the screen is marked at once, so readySlotCount does not count this piece
    // again before the next refreshPieces.
    if (slot->buildItem())
        slot->buildItem()->built = true;
    else
        slot->upgradeItem()->built = true;
    if (node && node->getParent()) {
        playLayoutEffectOnce(node->getParent(), "blow/sche_left.csb", node->getPosition(), 155, 0);
        playLayoutEffectOnce(node->getParent(), "blow/sche_adl.csb", node->getPosition(), 90, 2.5833333f);
        playEffect("everyonebl_pro_song");
        // The node is made visible but transparent and at scale 0, so it stays unseen under the
        // effects until its own sequence brings it out after 2.58 s.
        node->setOpacity(0);
        node->setScale(0);
        node->setVisible(true);
        node->runAction(engine::Sequence::create(
            {engine::DelayTime::create(2.5833333f), engine::CallFunc::create([this, node] {
                 playEffect("everyonebl_par_regard");
                 flyBossDrops(kBossDrops, node->convertToWorldSpaceAR({}));
             }),
             engine::FadeIn::create(0.25f), engine::ScaleTo::create(0.3f, 1.05f),
             engine::ScaleTo::create(0.2f, 1), engine::CallFunc::create([this, slot] {
                 slot->refresh();
                 // While another visible slot can still be filled from held items, the slots stay
                 // as they are. When none is left, the pieces are read again, which brings the
                 // next unbuilt ones into view.
                 if (readySlotCount() == 0)
                     refreshPieces();
             })}));
    }
    refresh();
    return true;
}

// Sends a picture from a world position to a counter, then shows "+n" there for a second. The
// sprite belongs to the scaled map, so both ends of the flight are converted to the map's space.
void LayerMergeBuildV2::flyTo(const char* frame, engine::Node* counter, int layoutSlot,
                              engine::Vec2 fromWorld, int n) {
    if (!map_ || !counter)
        return;
    auto* sprite = engine::Sprite::create(frame);
    sprite->setPosition(map_->convertToNodeSpace(fromWorld));
    sprite->setVisible(false);
    map_->addChild(sprite, 1000);
    const engine::Vec2 target = map_->convertToNodeSpace(counter->convertToWorldSpaceAR({}));
    // Keeps the counter alive for the callback that runs when the flight lands.
    engine::RefPtr<engine::Node> hold(counter);
    // The sprite stays hidden for 0.1 s, then jumps and shrinks during the same second. refresh
    // runs on landing, and the sprite removes itself last.
    sprite->runAction(engine::Sequence::create(
        {engine::DelayTime::create(0.1f), engine::Show::create(),
         engine::Spawn::create({engine::JumpTo::create(1, target, 300, 1),
                                engine::EaseSineIn::create(engine::ScaleTo::create(1, 0))}),
         engine::CallFunc::create([this, hold, layoutSlot, n] {
             playEffect("everyonebl_as_debugger");
             playLayoutEffectOnce(hold.get(), name(772), kCounterMark, 12, 0);
             engine::Node* plus = engine::LayoutLoader::instance().createNode(name(layoutSlot));
             if (plus) {
                 plus->setPosition(kCounterMark);
                 hold->addChild(plus);
                 setLabelText(plus->findChild(name(3) + "/" + name(10)), "+" + std::to_string(n));
                 playLayoutTimeline(plus, name(layoutSlot), 0, 60, false);
                 removeNodeAfter(plus, 1);
             }
             refresh();
         }),
         engine::RemoveSelf::create()}));
}

void LayerMergeBuildV2::flyPlanes(int points, engine::Vec2 fromWorld) {
    flyTo("blow/print/church/top_transaction.png", planeCounter_, 5052, fromWorld, points);
}

void LayerMergeBuildV2::flyBossDrops(int drops, engine::Vec2 fromWorld) {
    flyTo("blow/print/volatile/top_third_party.png", bossCounter_, 5046, fromWorld, drops);
}

// Counts the current island's visible, unbuilt pieces whose item the player holds at least once.
// Each piece is checked on its own, so the number is not a promise that all of them can be paid
// for together.
int LayerMergeBuildV2::readySlotCount() const {
    int n = 0;
    for (const MergeBuildItem& item : items_[static_cast<size_t>(stage())])
        n += item.slot && item.slot->isVisible() && !item.built && ownedCount(item.type, item.level) >= 1 ? 1
                                                                                                          : 0;
    return n;
}

// A point beside the middle of the line, off by 15 percent of its length. From (0, 0) to (100, 0)
// the side vector is (0, -1), so the result is (50, -15). Equal ends return the start, which
// avoids dividing by zero.
engine::Vec2 LayerMergeBuildV2::arcMidpoint(engine::Vec2 from, engine::Vec2 to) {
    const engine::Vec2 d = to - from;
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    if (length <= 0)
        return from;
    const engine::Vec2 side{d.y / length, -d.x / length};
    return (from + to) * 0.5f + side * (0.3f * length * 0.5f);
}

// Places entry i of n in a centred row: 0 for one, -100 and 100 for two, and -200, 0 and 200 for
// three. A fourth would stand at 400.
float LayerMergeBuildV2::rowOffset(int i, int n) {
    if (n == 1)
        return 0;
    if (n == 2)
        return i == 0 ? -100.0f : 100.0f;
    return 200.0f * static_cast<float>(i) - 200;
}

engine::Node* LayerMergeBuildV2::pieceIconNode(MergeItemType type, int level) {
    const MergeWantedIcon icon = createWantedIcon({type, level});
    wire(icon.button, kTagPieceIcon);
    return icon.node;
}

void LayerMergeBuildV2::onButton(engine::ui::Widget*, int tag) {
    switch (tag) {
        case kTagClose:
            closeWith(kPopupCloseFrom, kPopupCloseTo, kPopupCloseSeconds, [] {
                // Items won while the map was open wait for a free cell.
                if (LayerMergeBoard* board = LayerMergeBoard::instance)
                    board->showPendingItemsPopup();
            });
            break;
        case kTagHelp:
            addNamedPopup(getParent(), kHelpName, [] { return LayerMergeNotice::create(); });
            break;
        case kTagOverview:
            addNamedPopup(getParent(), kOverviewName, [] { return LayerMergeItemList::create(); });
            break;
        case kTagPlanes:
            // Flips the saved switch between 0 and 1. refresh swaps the button's picture, and the
            // notification tells listeners about the change.
            MergeConfigManager::set(EMergeConfig::PlanePanelFlag,
                                    MergeConfigManager::get(EMergeConfig::PlanePanelFlag) != 0 ? 0 : 1);
            refresh();
            engine::NotificationCenter::instance().postNotification("merge_plane_show_change");
            break;
        case kTagZoomOut:
        case kTagZoomIn:
            zoomBy(tag == kTagZoomIn);
            break;
        case kTagPlaneQuest:
            addNamedPopup(getParent(), kPlaneQuestName, [] { return LayerMergeLevelRewards::create(); });
            break;
        case kTagBoss:
            // This popup goes on the home scene and not on the map's parent, so without a home
            // scene the tap does nothing.
            if (SceneHome* home = SceneHome::instance)
                addNamedPopup(home, name(LayerMergeBoss::kNameSlot), [] { return LayerMergeBoss::create(); });
            break;
        default:
            break;
    }
}
