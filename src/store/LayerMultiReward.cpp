/*
 * Gathers amounts per item kind, shows them in one or two rows and sends a copy of each along a
 * curve to the coin counter. Items must be added before show, which places the nodes and schedules
 * startFlight; that in turn hands each copy to flyCopy. The popup closes once landed_ has caught
 * up with the number of shown nodes. The copies hang under the popup's parent and can outlive it,
 * which is why their landing step checks the shared alive_ flag first.
 */
#include "store/LayerMultiReward.h"

#include "app/LabelText.h"
#include "app/LocalText.h"
#include "app/Popup.h"
#include "engine/Actions.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "play/CoinCounter.h"
#include "play/RewardIcons.h"

namespace {
constexpr int kLayoutSlot = 984;
constexpr int kTitleTextId = 17;
constexpr int kOpenTo = 20;
constexpr int kRowLength = 6;
constexpr float kSpacing = 120;
constexpr float kSingleRowY = -20;
constexpr float kUpperRowY = 55;
constexpr float kLowerRowY = -95;
constexpr float kShownScale = 0.7f;
constexpr float kSingleCopyScale = 1.3f;
constexpr float kLandedScale = 0.3f;
constexpr int kCopyZOrder = 5;
constexpr float kFlightDelay = 1;
constexpr float kCopyStagger = 0.1f;
constexpr float kFlightSeconds = 1;
constexpr const char* kOpenSound = "everyonebl_din_communication";
constexpr const char* kFlySound = "everyonebl_str_lifetime";

engine::Node* rewardNode(GameItem item, int total) {
    return RewardIcons::createRewardNode(item, total, 5, true, false, 1.0f);
}

// x of rank r in a centred row of n, as the layout was measured.
float centredX(int r, int n) {
    // The extra half step centres even rows: n = 3 gives -120, 0, 120 and n = 4 gives -180, -60,
    // 60, 180.
    return static_cast<float>(r - n / 2) * kSpacing + (n % 2 == 0 ? kSpacing / 2 : 0);
}
}  // namespace

bool LayerMultiReward::init() {
    if (!openLayout(kLayoutSlot, 0, kOpenSound))
        return false;
    // The popup waits on its first frame until show plays the opening.
    timeline()->gotoFrameAndPause(0);
    const bool imageTitle = currentLanguage() == 0;
    setLabelTextById(child<engine::ui::Text>("panel/title/Text"), kTitleTextId);
    if (auto* text = child<engine::ui::Text>("panel/title/Text"))
        text->setVisible(!imageTitle);
    if (auto* image = child<engine::ui::ImageView>("panel/title/Image"))
        image->setVisible(imageTitle);
    area_ = child<engine::Node>("panel/reward_area");
    // show adds its nodes to the area without a check, so init must fail when the area is missing.
    return area_ != nullptr;
}

// Each flying copy's action holds its own reference to the flag, so the flag can still be read
// after the popup is gone.
LayerMultiReward::~LayerMultiReward() {
    *alive_ = false;
}

void LayerMultiReward::addItem(GameItem item, int count) {
    const int index = toInt(item);
    if (index >= 0 && index < kItemKinds)
        totals_[static_cast<size_t>(index)] += count;
}

int LayerMultiReward::total(GameItem item) const {
    const int index = toInt(item);
    return index >= 0 && index < kItemKinds ? totals_[static_cast<size_t>(index)] : 0;
}

bool LayerMultiReward::hasItems() const {
    for (int t : totals_)
        if (t > 0)
            return true;
    return false;
}

void LayerMultiReward::show() {
    // A repeated call would add the rewards a second time and start another flight.
    if (!shown_.empty())
        return;
    if (!hasItems()) {
        removeFromParent();
        return;
    }
    timeline()->gotoFrameAndPlay(0, kOpenTo, false);
    // Centring needs the number of kinds before the first node is placed, so they are counted in a
    // pass of their own.
    int count = 0;
    for (int t : totals_)
        count += t > 0 ? 1 : 0;
    for (int j = 0; j < kItemKinds; ++j) {
        const int t = totals_[static_cast<size_t>(j)];
        engine::Node* reward = t > 0 ? rewardNode(static_cast<GameItem>(j), t) : nullptr;
        if (!reward)
            continue;
        reward->setScale(kShownScale);
        area_->addChild(reward, 0, "item");
        // The rank is the number of nodes placed so far, so a kind whose node could not be made
        // leaves no gap.
        placeReward(reward, static_cast<int>(shown_.size()), count);
        shown_.push_back(reward);
        // Must stay parallel to shown_: startFlight uses one index for both.
        shownItems_.push_back(static_cast<GameItem>(j));
    }
    callAfterDelay(
        this, [this] { startFlight(); }, kFlightDelay);
}

void LayerMultiReward::placeReward(engine::Node* reward, int rank, int shownCount) const {
    // With 8 kinds, ranks 0 to 5 stand at x -300 to 300 in the upper row, and ranks 6 and 7 at -60
    // and 60 in the lower one.
    if (shownCount <= kRowLength)
        reward->setPosition(centredX(rank, shownCount), kSingleRowY);
    else if (rank < kRowLength)
        reward->setPosition(-300 + kSpacing * static_cast<float>(rank), kUpperRowY);
    else
        reward->setPosition(centredX(rank - kRowLength, shownCount - kRowLength), kLowerRowY);
}

// The copies join the popup's parent only now, hidden until their turn: before the flight there is
// nothing of the popup outside it.
void LayerMultiReward::startFlight() {
    engine::Node* parent = getParent();
    for (size_t i = 0; i < shown_.size(); ++i) {
        engine::Node* copy = rewardNode(shownItems_[i], total(shownItems_[i]));
        if (!parent || !copy) {
            // A copy that cannot fly counts as landed at once; otherwise the total would never be
            // reached and the popup would stay open.
            ++landed_;
            continue;
        }
        copy->setScale(shown_.size() == 1 ? kSingleCopyScale : kShownScale);
        copy->setVisible(false);
        parent->addChild(copy, kCopyZOrder);
        flyCopy(copy, shown_[i], static_cast<int>(i));
    }
    // True here only when no copy took off, including when no node was shown at all. Otherwise the
    // last landing closes the popup.
    if (landed_ == static_cast<int>(shown_.size()))
        closeWith(kPopupCloseFrom, kPopupCloseTo, false);
}

void LayerMultiReward::flyCopy(engine::Node* copy, engine::Node* shown, int index) {
    engine::Node* parent = copy->getParent();
    // The shown node and its copy have different parents, so the start point goes through world
    // space. The copy must already have been added to its parent.
    const engine::Vec2 from =
        parent->convertToNodeSpace(shown->getParent()->convertToWorldSpace(shown->getPosition()));
    const engine::Vec2 to = parent->convertToNodeSpace(CoinCounter::endPos());
    copy->setPosition(from);
    const engine::BezierConfig curve{RewardIcons::arcControlPoint(from, to),
                                     RewardIcons::arcControlPoint(from, to), to};
    auto alive = alive_;
    // The copy at index 3 waits 0.3 s, flies for 1 s and so lands 1.3 s after the flight began. It
    // removes itself last, after its landing has been counted.
    copy->runAction(engine::Sequence::create(
        {engine::DelayTime::create(kCopyStagger * static_cast<float>(index)),
         engine::CallFunc::create([] { playEffect(kFlySound); }), engine::Show::create(),
         engine::Spawn::create({engine::BezierTo::create(kFlightSeconds, curve),
                                engine::ScaleTo::create(kFlightSeconds, kLandedScale)}),
         engine::CallFunc::create([this, alive] {
             // The flag has to be tested first: with the popup gone, landed_ and shown_ must not
             // be touched.
             if (*alive && ++landed_ == static_cast<int>(shown_.size()))
                 closeWith(kPopupCloseFrom, kPopupCloseTo, false);
         }),
         engine::RemoveSelf::create()}));
}
