/*
 * Draws three packs in a popup and turns their taps into a purchase request, a lock shake or a
 * claim. initShop gives the close button tag 0 and the packs tags 1 to 3, and leaves the marks
 * hidden until refreshDisplay sets them from packDone. A claim is paid first, through claimPack;
 * delayed steps then show it while the close button is off.
 */
#include "events/LayerPackRowShop.h"

#include <string>

#include "app/LabelText.h"
#include "app/NameTable.h"
#include "app/PriceCaption.h"
#include "app/PurchaseRegistry.h"
#include "app/UiUtilities.h"
#include "engine/Actions.h"

namespace {
constexpr int kPackSlot = 181;
constexpr int kButtonSlot = 44;
constexpr int kBoughtMark = 183;
constexpr int kFreeText = 322;
constexpr int kPaidPack = 0;
constexpr float kClaimWait = 1.4f;
// This is 1.4 + 0.38333 + 0.33333 s, so after a restart the close button returns a third of a
// second after the row is redrawn.
constexpr float kRestartWait = 2.1166666f;

engine::Node* find(engine::Node* root, const std::string& name) {
    return engine::findChild<engine::Node>(root, name);
}
}  // namespace

bool LayerPackRowShop::initShop(int layoutSlot, int product, int priceCents) {
    product_ = product;
    if (!openLayout(layoutSlot, 50))
        return false;
    panel_ = find(root(), nameFromTable(3) + "/" + nameFromTable(4));
    close_ = wire(engine::findChild<engine::ui::Widget>(panel_, nameFromTable(12)), 0);
    for (int pack = 0; pack < 3; ++pack) {
        engine::ui::Widget* button = wire(packButton(pack), pack + 1);
        for (const std::string& mark : {std::string("lock"), std::string("btn"), nameFromTable(kBoughtMark)})
            showIf(find(button, mark), false);
        if (pack == kPaidPack)
            setLabelText(find(button, "Text"), priceCaption(priceCents));
        else
            setLabelTextById(find(button, "Text"), kFreeText);
    }
    return true;
}

// Packs count from 0 in the code and from 1 in the layout: pack 0 is the child whose name ends in
// 1.
engine::Node* LayerPackRowShop::packPanel(int pack) const {
    return find(panel_, nameFromTable(kPackSlot) + std::to_string(pack + 1));
}

engine::ui::Widget* LayerPackRowShop::packButton(int pack) const {
    return engine::findChild<engine::ui::Widget>(packPanel(pack), nameFromTable(kButtonSlot));
}

void LayerPackRowShop::refreshDisplay() {
    const bool unlocked = packDone(kPaidPack);
    for (int pack = 0; pack < 3; ++pack) {
        const bool done = packDone(pack);
        engine::ui::Widget* button = packButton(pack);
        // A bought or claimed pack takes no more taps.
        if (button)
            button->setEnabled(!done);
        showIf(find(button, "btn"), !done);
        showIf(find(button, nameFromTable(kBoughtMark)), done);
        // Pack 0 has no lock to show; the other two stay locked until it is done.
        if (pack > 0)
            showIf(find(button, "lock"), !unlocked);
    }
}

void LayerPackRowShop::playUnlock() {
    refreshDisplay();
    if (timeline())
        timeline()->gotoFrameAndPlay(110, 129, false);
}

void LayerPackRowShop::onButton(engine::ui::Widget* widget, int tag) {
    if (tag == 0) {
        widget->setEnabled(false);
        closeWith(230, 250, false);
        return;
    }
    const int pack = tag - 1;
    if (pack == 0) {
        playEffect(kSoundButton);
        // The tap only sends the request. The row keeps its look until refreshDisplay or
        // playUnlock runs.
        PurchaseRegistry::requestPurchase(product_);
        return;
    }
    if (!packDone(kPaidPack))
        return shakeLock(pack);
    claim(pack);
}

void LayerPackRowShop::shakeLock(int pack) {
    playEffect("everyonebl_mot_cascading");
    // Pack must be 1 or 2, which use flags 0 and 1. The sound has already played, so a tap during
    // a shake is heard but starts no second one.
    bool& shaking = shaking_[static_cast<std::size_t>(pack - 1)];
    engine::Node* lock = find(packButton(pack), "lock");
    if (shaking || !lock)
        return;
    shaking = true;
    const bool first = pack == 1;
    // The steps take about 0.97 s and end at angle 0, so the next shake starts upright.
    lock->runAction(engine::Sequence::create(
        {engine::DelayTime::create(0.3f), engine::RotateTo::create(0.13333334f, first ? -20.0f : -16.0f),
         engine::RotateTo::create(0.2f, first ? 16.0f : 12.0f),
         engine::RotateTo::create(0.16666667f, first ? -10.0f : -6.0f),
         engine::RotateTo::create(0.1f, first ? 5.0f : 3.0f), engine::RotateTo::create(0.06666667f, 0),
         engine::CallFunc::create([&shaking] { shaking = false; })}));
}

void LayerPackRowShop::claim(int pack) {
    const Claim claimed = claimPack(pack);
    if (!claimed.claimed)
        return;
    playEffect(kSoundButton);
    if (close_)
        close_->setEnabled(false);
    engine::ui::Widget* button = packButton(pack);
    if (button)
        button->setEnabled(false);
    // Set by hand because packDone may already answer for the new row after a restart, and
    // refreshDisplay would then hide the claimed mark at once.
    showIf(find(button, "btn"), false);
    showIf(find(button, nameFromTable(kBoughtMark)), true);
    showClaimedGoods(pack);
    if (claimed.restarted) {
        callAfterDelay(
            this,
            [this] {
                if (timeline())
                    timeline()->gotoFrameAndPlay(150, 173, false);
            },
            kClaimWait);
        // Runs at 1.78333 s: the added 0.38333 s is 23 frames at 60 a second, the length of
        // 150..173. The row goes back on sale between the two halves.
        callAfterDelay(
            this,
            [this] {
                refreshDisplay();
                if (timeline())
                    timeline()->gotoFrameAndPlay(173, 196, false);
            },
            kClaimWait + 0.38333333f);
    }
    callAfterDelay(
        this,
        [this] {
            if (close_)
                close_->setEnabled(true);
            refreshScreens(getParent());
        },
        claimed.restarted ? kRestartWait : kClaimWait);
}
