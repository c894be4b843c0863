/*
 * Turns each card played from the table into one filled slot and pays a reward when the row is
 * full. advance() counts the step and paints the slot; the last step runs grantRowReward(), whose
 * icon sequence waits and then calls startNextRow() to count the row and choose the next kind.
 * That choice follows rowsDone_ and sometimes the previous rewardKind_, and the kind sets length_.
 * slotTypes_ holds picture numbers, 0 for an empty slot, from which refreshDisplay() can rebuild
 * the row after an undo, a clear or a restart.
 */
#include "play/ItemStreaks.h"

#include "app/NameTable.h"
#include "engine/Actions.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "play/CardKinds.h"
#include "play/CoinCounter.h"
#include "play/HudTable.h"
#include "play/LayerGameHud.h"

namespace {
constexpr int kLayoutSlot = 710;
constexpr int kGroupSlot = 3;
constexpr int kBackgroundSlot = 712;
constexpr int kSlotNameSlot = 517;
constexpr int kPictureSlot = 650;
constexpr int kFrameSlot = 715;
constexpr int kRewardHolderSlot = 326;
constexpr int kRewardIconSlot = 98;
constexpr int kWildPicture = 7;
constexpr int kLastPictureFrame = 7;
constexpr int kRowCoins = 100;
constexpr float kFillSeconds = 0.3f;
constexpr float kRewardPause = 1;
constexpr float kIconDropHeight = 100;
constexpr float kIconDropSeconds = 0.3f;

int lengthOf(int kind) {
    return kind == ItemStreaks::kCoins ? 4 : kind == ItemStreaks::kExtraCard ? 5 : 6;
}

std::string pictureFrame(int type) {
    return "unlucky/onto/type" + std::to_string(type) + ".png";
}
}  // namespace

void ItemStreaks::bindWidget(engine::Node* widget, engine::Node* parent) {
    if (!attach(widget, parent, kLayoutSlot))
        return;
    const std::string group = nameFromTable(kGroupSlot) + "/";
    background_ = child<engine::Node>(group + nameFromTable(kBackgroundSlot));
    for (int i = 0; i < kSlots; ++i) {
        Slot& slot = slots_[i];
        slot.slot = child<engine::Node>(group + nameFromTable(kSlotNameSlot) + std::to_string(i + 1));
        slot.picture = engine::findChild<engine::Sprite>(slot.slot, nameFromTable(kPictureSlot));
        slot.frame = engine::findChild<engine::Node>(slot.slot, nameFromTable(kFrameSlot));
    }
    rewardIcon_ = child<engine::Sprite>(group + slotPath({kRewardHolderSlot, kRewardIconSlot}));
    if (slots_[0].slot && slots_[1].slot)
        slotSpacing_ = static_cast<int>(slots_[0].slot->getPositionX() - slots_[1].slot->getPositionX());
    // The full size is kept because refreshDisplay() works out each width from it; shrinking the
    // current size instead would add up from row to row.
    if (background_)
        backSize_ = background_->getContentSize();
    newRow();
    refreshDisplay();
}

// The first row offers an extra card in 90 of 100 draws, else coins; the second offers the other
// of these two, the third a wild card, and later ones any of the three. The second row reads the
// kind of the first, so a repeated call with rowsDone_ still at 1 swaps the kind back.
void ItemStreaks::chooseKind() {
    if (rowsDone_ == 0)
        rewardKind_ = engine::Random::next() % 100 < 90 ? kExtraCard : kCoins;
    else if (rowsDone_ == 1)
        rewardKind_ = rewardKind_ == kCoins ? kExtraCard : kCoins;
    else if (rowsDone_ == 2)
        rewardKind_ = kExtraWild;
    else
        rewardKind_ = engine::Random::next() % 3;
    length_ = lengthOf(rewardKind_);
}

void ItemStreaks::newRow() {
    progress_ = 0;
    chooseKind();
    slotTypes_.fill(0);
}

void ItemStreaks::reset() {
    if (rewardIcon_) {
        // Stopping the sequence drops a waiting startNextRow(), which would otherwise count a row
        // and replace the fresh one. The icon may be hidden or raised at that moment, so its place
        // and visibility are restored too.
        rewardIcon_->stopAllActions();
        rewardIcon_->setPosition(engine::Vec2());
        rewardIcon_->setVisible(true);
    }
    rowsDone_ = 0;
    newRow();
    refreshDisplay();
}

void ItemStreaks::showSlotPicture(const Slot& slot, int type) const {
    if (slot.picture && type >= 1 && type <= kLastPictureFrame)
        slot.picture->setSpriteFrame(pictureFrame(type));
}

void ItemStreaks::refreshDisplay() {
    if (background_)
        background_->setContentSize(
            {backSize_.width - static_cast<float>((kSlots - length_) * slotSpacing_), backSize_.height});
    for (int i = 0; i < kSlots; ++i) {
        const Slot& slot = slots_[i];
        if (slot.slot)
            slot.slot->setVisible(i < length_);
        const bool filled = slotTypes_[i] >= 1;
        if (slot.picture)
            slot.picture->setVisible(filled);
        if (slot.frame)
            slot.frame->setVisible(filled);
        showSlotPicture(slot, slotTypes_[i]);
    }
    if (rewardIcon_)
        rewardIcon_->setSpriteFrame("unlucky/onto/reward" + std::to_string(rewardKind_ + 1) + ".png");
}

bool ItemStreaks::advance(int cardType) {
    if (!getWidget() || !getWidget()->isVisible())
        return false;
    // Steps keep counting past the end of a full row until the next one begins; they paint
    // nothing, and stepBack() can take them off again.
    const int step = progress_++;
    if (step >= 0 && step < length_) {
        // Slots fill from the highest index down: in a 5-slot row, step 0 fills index 4 and step 4
        // fills index 0.
        const int filled = length_ - (step + 1);
        const int type = cardType == CardKind::Wild ? kWildPicture : cardType + 1;
        slotTypes_[filled] = type;
        const Slot& slot = slots_[filled];
        if (slot.picture) {
            slot.picture->setVisible(true);
            slot.picture->setScale(0);
            slot.picture->runAction(engine::ScaleTo::create(kFillSeconds, 1));
        }
        if (slot.frame) {
            slot.frame->setVisible(true);
            slot.frame->setOpacity(0);
            slot.frame->runAction(engine::FadeTo::create(kFillSeconds, 255));
        }
        showSlotPicture(slot, type);
    }
    // Tested for equality, so steps counted beyond the end do not pay again.
    if (progress_ == length_)
        grantRowReward();
    return length_ > 5 && length_ == progress_ + 1;
}

void ItemStreaks::grantRowReward() {
    auto* hud = dynamic_cast<LayerGameHud*>(getParent());
    const engine::Vec2 from =
        rewardIcon_ ? rewardIcon_->convertToWorldSpaceAR(engine::Vec2()) : engine::Vec2();
    if (hud && rewardKind_ == kCoins) {
        const engine::Vec2 to = hud->coinCounter() ? hud->coinCounter()->target() : CoinCounter::endPos();
        CoinCounter::showAddCoinsEffect(hud, hud->convertToNodeSpace(from), hud->convertToNodeSpace(to),
                                        kRowCoins);
    } else if (hud && hud->table()) {
        hud->table()->addRewardCard(1, rewardKind_ == kExtraWild, from);
    }
    if (!rewardIcon_) {
        startNextRow();
        return;
    }
    rewardIcon_->stopAllActions();
    // The icon is hidden while startNextRow() changes its picture and lifts it by 100, so it
    // reappears as the new reward dropping into place.
    rewardIcon_->runAction(engine::Sequence::create(
        {engine::Hide::create(), engine::DelayTime::create(kRewardPause),
         engine::CallFunc::create([this] { startNextRow(); }), engine::Show::create(),
         engine::MoveTo::create(kIconDropSeconds, engine::Vec2())}));
}

void ItemStreaks::startNextRow() {
    ++rowsDone_;
    newRow();
    refreshDisplay();
    if (rewardIcon_)
        rewardIcon_->setPosition(engine::Vec2(0, kIconDropHeight));
}

void ItemStreaks::stepBack() {
    if (progress_ <= 0)
        return;
    // Clears the slot that advance() filled last: length 5 and progress 3 clear index 2. Progress
    // beyond the length has no slot to clear.
    if (progress_ <= length_)
        slotTypes_[length_ - progress_] = 0;
    --progress_;
    refreshDisplay();
}

void ItemStreaks::clear() {
    progress_ = 0;
    slotTypes_.fill(0);
    refreshDisplay();
}

void ItemStreaks::show() {
    if (getWidget())
        getWidget()->setVisible(true);
    refreshDisplay();
    playFrames(0, 0, false);
}

// advance() ignores cards while the widget is invisible, so hiding also freezes the streak.
void ItemStreaks::hide() {
    if (getWidget())
        getWidget()->setVisible(false);
    playFrames(0, 0, false);
}
