/*
 * Fills a folding list with the current island's build pieces and marks the finished ones. init()
 * creates the layout with its timeline paused on frame 0, wires the fold button and calls setUp(),
 * which fills the rows and sets the marks. Marks are read from the saved flags shared with the
 * map, so a newly built piece shows once its flag is saved and refreshMarks() runs. toggle() plays
 * the fold and refreshes the marks on opening.
 */
#include "merge/build/NodeMergeBuildList.h"

#include "app/NameTable.h"
#include "app/Popup.h"
#include "app/UiUtilities.h"
#include "engine/LayoutLoader.h"
#include "engine/ui/ScrollView.h"
#include "merge/build/BuildV2Buttons.h"
#include "merge/build/LayerMergeBuildV2.h"
#include "merge/model/NodeMergeItem.h"
#include "merge/popups/MergePopupFlights.h"

namespace {

constexpr int kLayoutSlot = 5091;
constexpr float kRowHeight = 125.74f;

// The current stage's build pieces, in table order.
std::vector<MergeBuildItem> currentPieces() {
    std::vector<MergeBuildItem> pieces;
    for (const std::string& name : LayerMergeBuildV2::buildPicNames()[LayerMergeBuildV2::stage()]) {
        MergeBuildItem item;
        item.name = name;
        // Upgrade names fail to parse and drop out. The remaining index matches the flag index,
        // since build flags are stored before upgrade flags.
        if (LayerMergeBuildV2::parseBuildName(name, item))
            pieces.push_back(item);
    }
    return pieces;
}

engine::Node* row(engine::Node* root, int i) {
    engine::Node* inner = buildV2Child(buildV2Child(buildV2Child(root, 853), 21), 4886);
    // Rows are told apart by a number at the end of their name, starting at 0.
    return inner ? inner->getChildByName(nameFromTable(40) + std::to_string(i)) : nullptr;
}

}  // namespace

bool NodeMergeBuildList::init(LayerMergeBuildV2*) {
    if (!engine::Node::init())
        return false;
    root_ = engine::LayoutLoader::instance().createNode(nameFromTable(kLayoutSlot));
    if (!root_)
        return false;
    addChild(root_);
    timeline_ = playLayoutTimeline(root_, nameFromTable(kLayoutSlot), 0, 0, false);
    if (timeline_)
        timeline_->gotoFrameAndPause(0);
    wireBuildV2Button(buildV2Child(buildV2Child(root_, 853), 5095), 0, [this](int) { toggle(); });
    setUp();
    return true;
}

void NodeMergeBuildList::setUp() {
    const std::vector<MergeBuildItem> pieces = currentPieces();
    const int n = static_cast<int>(pieces.size());
    if (auto* scroll = dynamic_cast<engine::ui::ScrollView*>(buildV2Child(buildV2Child(root_, 853), 21))) {
        // Each piece takes one row height, plus 20 spare: 11 pieces give 1403.14. The size is set
        // before jumpToTop(), because the top position depends on it.
        scroll->setInnerContainerSize({132, static_cast<float>(n) * kRowHeight + 20});
        scroll->jumpToTop();
    }
    // Goes through every row of the layout, so rows beyond the island's pieces are hidden. Pieces
    // past kRows would have no row.
    for (int i = 0; i < kRows; ++i) {
        engine::Node* line = showIf(row(root_, i), i < n);
        if (i < n) {
            const MergeBuildItem& piece = pieces[static_cast<size_t>(i)];
            // Type and level are copied into the callback because the pieces vector ends with this
            // method. Tags start at 1, as the fold button has 0.
            wireBuildV2Button(buildV2Child(line, 45), i + 1, [type = piece.type, level = piece.level](int) {
                openBuildItemChain(type, level);
            });
            showMergePicture(buildV2Child(line, 650), NodeMergeItem::pictureName(piece.type, piece.level));
        }
    }
    refreshMarks();
}

void NodeMergeBuildList::refreshMarks() {
    const int s = LayerMergeBuildV2::stage();
    // Loaded before the reference below is taken, since loading replaces the rows it would point
    // into.
    LayerMergeBuildV2::loadFinished();
    const auto& flags = LayerMergeBuildV2::finished[static_cast<size_t>(s)];
    const int n = static_cast<int>(currentPieces().size());
    for (int i = 0; i < kRows && i < n; ++i)
        showIf(buildV2Child(buildV2Child(row(root_, i), 5102), 650),
               i < static_cast<int>(flags.size()) && flags[static_cast<size_t>(i)]);
}

void NodeMergeBuildList::toggle() {
    if (!folded_) {
        folded_ = true;
        // Frames 20 to 40 fold the list away and 0 to 20 bring it out; the state changes at once,
        // before the frames have played.
        if (timeline_)
            timeline_->gotoFrameAndPlay(20, 40, false);
    } else {
        folded_ = false;
        refreshMarks();
        if (timeline_)
            timeline_->gotoFrameAndPlay(0, 20, false);
    }
    callAfterDelay(
        this,
        [this] {
            // Reads the state when the delay ends, so after two quick taps the arrow still matches
            // the latest one.
            if (engine::Node* arrow = buildV2Child(buildV2Child(root_, 853), 729))
                arrow->setRotation(folded_ ? 0.0f : 180.0f);
        },
        0.33f);
}
