/*
 * Turns chest counts waiting in the config store into owned chests and shows them leaving.
 * showPendingChests opens the popup when some kind has a positive count. init then reads the
 * counts, builds a row of icons in icons_, books the chests and clears the slots. A timed sequence
 * calls flyIcons and removes the popup afterwards, so the animation has no part in the grant.
 */
#include "merge/popups/LayerMergePlateAdd.h"

#include <algorithm>
#include <array>
#include <string>

#include "app/LabelText.h"
#include "app/LayoutGeometry.h"
#include "app/NameTable.h"
#include "app/Popup.h"
#include "engine/Actions.h"
#include "merge/model/ItemMergeChest.h"
#include "merge/model/MergeConfigManager.h"
#include "merge/popups/MergePopupFlights.h"

namespace {

constexpr int kLayoutSlot = 5118;
constexpr int kIconSlot = 4808;
constexpr int kPanelSlot = 3;
constexpr int kPictureSlot = 650;
constexpr int kCountSlot = 10;
constexpr int kOpenTo = 120;
constexpr int kSpacing = 180;
constexpr float kPictureScale = 0.7f;
constexpr float kCountScale = 1.3f;
constexpr float kCountY = -50;
constexpr float kBeforeFlight = 1.6666666f;
constexpr float kFlightDelay = 0.5f;
constexpr std::array<EMergeConfig, 3> kPendingSlots{EMergeConfig::PendingChest0, EMergeConfig::PendingChest1,
                                                    EMergeConfig::PendingChest2};

// The chests waiting per kind; a damaged negative count waits as none.
std::array<int, 3> waitingChests() {
    std::array<int, 3> counts{};
    for (size_t kind = 0; kind < counts.size(); ++kind)
        counts[kind] = std::max(0, MergeConfigManager::get(kPendingSlots[kind]));
    return counts;
}

}  // namespace

// The first kind with a positive count opens the popup and ends the loop, so one popup serves all
// the waiting kinds.
engine::Node* LayerMergePlateAdd::showPendingChests(engine::Node* mergeScreen) {
    for (int count : waitingChests())
        if (count > 0)
            return addNamedPopup(mergeScreen, kName, [] { return create(); });
    return nullptr;
}

bool LayerMergePlateAdd::init() {
    if (!openLayout(kLayoutSlot, kOpenTo))
        return false;
    // This copy is taken before the slots are cleared further down; the icons, their labels and
    // the grant all use it.
    const std::array<int, 3> counts = waitingChests();
    int waiting = 0;
    for (int count : counts)
        waiting += count > 0 ? 1 : 0;
    auto* panel = child<engine::Node>(nameFromTable(kPanelSlot));
    auto& loader = engine::LayoutLoader::instance();
    // The waiting kinds share the row, centred, in kind order.
    for (size_t kind = 0; kind < counts.size() && panel; ++kind) {
        if (counts[kind] < 1)
            continue;
        engine::Node* icon = loader.createNode(nameFromTable(kIconSlot));
        if (!icon)
            continue;
        // The index is the number of icons made so far, not the kind, so a kind with no chests
        // leaves no gap. Counts of 2, 0 and 1 give a row of two, with kind 2 at index 1.
        icon->setPosition(rowSlotPosition({0, 0}, static_cast<int>(icons_.size()), waiting, kSpacing));
        panel->addChild(icon);
        showMergePicture(engine::findChild<engine::Node>(icon, nameFromTable(kPictureSlot)),
                         mergeChestPicture(static_cast<int>(kind)), kPictureScale);
        if (auto* label = engine::findChild<engine::Node>(icon, nameFromTable(kCountSlot))) {
            label->setScale(kCountScale);
            label->setPositionY(kCountY);
            setLabelText(label, "x" + std::to_string(counts[kind]));
        }
        icons_.emplace_back(icon);
    }
    // The chests are the player's from now on; the icons only show them going.
    for (size_t kind = 0; kind < counts.size(); ++kind) {
        if (counts[kind] > 0)
            ItemMergeChest::addChests(counts[kind], static_cast<int>(kind));
        // Clearing the slot keeps the next check from granting the same chests again. It runs for
        // every kind, so a negative count is reset too.
        MergeConfigManager::set(kPendingSlots[kind], 0);
    }
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(kBeforeFlight), engine::CallFunc::create([this] { flyIcons(); }),
         engine::DelayTime::create(kPopupCloseSeconds), engine::RemoveSelf::create()}));
    return true;
}

// The icons move from this popup to its parent, which lets them finish their 0.5 s wait and 0.7 s
// flight after the popup is gone.
void LayerMergePlateAdd::flyIcons() {
    for (const engine::RefPtr<engine::Node>& icon : icons_)
        flyToChestButton(icon.get(), getParent(), icon->convertToWorldSpaceAR({0, 0}), kFlightDelay);
    icons_.clear();
}
