/*
 * Offers a video for freeing a bubbled item or for a chest, and finishes the offer once the video
 * was watched. open adds the popup and gives it the item; without an item it stays the chest offer
 * that init set up. The video button sends a request and leaves the popup open, because
 * finishWatchedVideo later looks it up by name on the merge screen, acts on it and removes it.
 */
#include "merge/popups/LayerMergeItemReward.h"

#include "app/LabelText.h"
#include "app/LocalText.h"
#include "app/NameTable.h"
#include "app/Popup.h"
#include "merge/model/NodeMergeItem.h"
#include "merge/popups/LayerMergePlateAdd.h"
#include "merge/popups/MergePopupFlights.h"

namespace {

constexpr int kLayoutSlot = 5243;
constexpr int kOpenTo = 20;
constexpr const char* kMergeTable = "table_level_merge.csv";
constexpr int kTitleRow = 63;
constexpr int kBodyRow = 64;
constexpr int kTagClose = 0;
constexpr int kTagVideo = 1;
constexpr float kItemScale = 0.7f;
constexpr float kChestScale = 0.55f;
constexpr const char* kMergeScreenName = "SceneMerge";

std::string panelChild(int slot) {
    return nameFromTable(3) + "/" + nameFromTable(4) + "/" + nameFromTable(slot);
}

}  // namespace

LayerMergeItemReward* LayerMergeItemReward::open(engine::Node* mergeScreen, MergeItemData item,
                                                 std::function<void()> popBubble) {
    engine::Node* made = nullptr;
    engine::Node* shown =
        addNamedPopup(mergeScreen, nameFromTable(kNameSlot), [&made] { return made = create(); });
    auto* offer = dynamic_cast<LayerMergeItemReward*>(shown);
    // An offer already open keeps its own item and callback; the new ones are dropped.
    if (offer && shown == made)
        offer->setItem(item, std::move(popBubble));
    return offer;
}

bool LayerMergeItemReward::init() {
    if (!openLayout(kLayoutSlot, kOpenTo))
        return false;
    setLabelText(child<engine::Node>(panelChild(30)), LocalText::getCell(kMergeTable, kTitleRow));
    setLabelText(child<engine::Node>(panelChild(64)), LocalText::getCell(kMergeTable, kBodyRow));
    engine::ui::Widget* video = wire(child<engine::ui::Widget>(panelChild(5250)), kTagVideo);
    setLabelText(engine::findChild<engine::Node>(video, "Text"), LocalText::getCell(kMergeTable, kTitleRow));
    wire(child<engine::ui::Widget>(panelChild(12)), kTagClose);
    // Starts as the chest offer, so the popup has a picture even if setItem is not called again.
    setItem({}, nullptr);
    return true;
}

// The item alone decides between the two offers: hasItem picks the picture here, the request type
// in onButton and the chest branch in finishWatchedVideo.
void LayerMergeItemReward::setItem(MergeItemData item, std::function<void()> popBubble) {
    item_ = item;
    popBubble_ = std::move(popBubble);
    auto* picture = child<engine::Node>(panelChild(650));
    if (hasItem())
        showMergePicture(picture, NodeMergeItem::pictureName(item.type, item.level), kItemScale);
    else
        showMergePicture(picture, mergeChestPicture(0), kChestScale);
}

void LayerMergeItemReward::onButton(engine::ui::Widget*, int tag) {
    if (tag == kTagVideo) {
        VideoAdManager::request(hasItem() ? kVideoMergeRewardChoice : kVideoMergeReward);
        playEffect(kSoundButton);
    } else if (tag == kTagClose) {
        closeWith(kPopupCloseFrom, kPopupCloseTo, false);
    }
}

void LayerMergeItemReward::finishWatchedVideo(engine::Node* home, VideoRequestType type) {
    engine::Node* screen = home ? home->getChildByName(kMergeScreenName) : nullptr;
    auto* offer = screen
                      ? dynamic_cast<LayerMergeItemReward*>(screen->getChildByName(nameFromTable(kNameSlot)))
                      : nullptr;
    // With no home, no merge screen or no open offer, the call has no effect.
    if (!offer)
        return;
    // Kept alive until the end: freeing the item may change the screen.
    engine::RefPtr<LayerMergeItemReward> keep(offer);
    // The type must fit the offer: the chest video hands on nothing for an offer with an item, and
    // the item video frees nothing without a callback. The offer goes in either case.
    if (type == kVideoMergeRewardChoice && offer->popBubble_)
        offer->popBubble_();
    else if (type == kVideoMergeReward && !offer->hasItem())
        LayerMergePlateAdd::showPendingChests(screen);
    offer->removeFromParent();
}
