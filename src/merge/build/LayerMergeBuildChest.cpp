/*
 * Counts a finished building's coins up on a label, then lets the player collect them and moves
 * progress on. The screen that opens the popup must set rewardCoins first; bShow is true from a
 * successful init until the destructor. The scheduled countUp runs kSteps times and enables the
 * button at its last step. A tap goes through onButton to collect, which splits by season variant:
 * variant 0 advances the saved index of LayerMergeBuild, the others claim through
 * LayerMergeBuildV2 and ask it for the next claim after closing.
 */
#include "merge/build/LayerMergeBuildChest.h"

#include <algorithm>
#include <string>

#include "app/LabelText.h"
#include "app/LayoutGeometry.h"
#include "app/LocalText.h"
#include "app/NameTable.h"
#include "app/Popup.h"
#include "app/ProcessState.h"
#include "app/Settings.h"
#include "engine/Actions.h"
#include "engine/NotificationCenter.h"
#include "engine/ParticleSystem.h"
#include "merge/build/ItemMergeBuildIcon.h"
#include "merge/build/LayerMergeBuild.h"
#include "merge/build/LayerMergeBuildV2.h"
#include "merge/model/MergeConfigManager.h"
#include "play/CoinCounter.h"
#include "play/CoinWallet.h"

namespace {

constexpr int kLayoutSlots[] = {4912, 4913};
constexpr int kOpenTo = 55;
constexpr const char* kOpenSound = "everyonebl_mix_unknown";
constexpr const char* kCollectSound = "everyonebl_far_calendar";
constexpr const char* kParticle = "honolulu/coff_roundtrip.plist";
constexpr int kTagCollect = 0;
constexpr int kParticleStep = 60;
constexpr float kParticleHeight = 38;
constexpr float kFlightStartY = 360;

std::string panelPath(std::initializer_list<int> slots) {
    return nameFromTable(3) + "/" + slotPath(slots);
}

// The label between the start and the end: the amount so far, rounded to a busy-looking number.
long long countedValue(int step, double amount) {
    // Example: at step 37 of a 30000 reward the amount is 9250 and v is 7. x becomes 9000 + 700 +
    // 200 = 9900, y becomes 9900 + 70 + 10 = 9980, and the label shows 9987. The result can run
    // ahead of the real amount, so it is for display only.
    const long long v = step % 10;
    const long long whole = static_cast<long long>(amount);
    const long long x = whole / 1000 * 1000 + 100 * v + 200;
    const long long y = x / 100 * 100 + 10 * v + 10;
    return v + y / 10 * 10;
}

[[maybe_unused]] const bool kResetRegistered =
    ProcessState::registerReset([] { LayerMergeBuildChest::bShow = false; });

}  // namespace

int LayerMergeBuildChest::rewardCoins = 0;
bool LayerMergeBuildChest::bShow = false;

LayerMergeBuildChest::~LayerMergeBuildChest() {
    bShow = false;
}

bool LayerMergeBuildChest::init() {
    setCloseSound(kCollectSound);
    if (!openLayout(kLayoutSlots[MergeConfigManager::seasonVariant() == 1 ? 1 : 0], kOpenTo, kOpenSound))
        return false;
    // Set only once the layout is open, so a failed init never leaves the flag standing and blocks
    // a later offer.
    bShow = true;
    const bool pictureTitle = currentLanguage() == 0;
    setLabelTextById(showIf(child<engine::Node>(panelPath({30})), !pictureTitle), 434);
    showIf(child<engine::Node>(panelPath({6})), pictureTitle);
    setLabelTextById(child<engine::Node>(panelPath({71})), 435);
    setLabelTextById(child<engine::Node>(panelPath({72})), 436);
    coins_ = child<engine::Node>(panelPath({4922, 4923}));
    setLabelText(coins_, LocalText::formatThousands(0));
    collect_ = wire(child<engine::ui::Widget>(panelPath({12})), kTagCollect);
    if (collect_) {
        // The button starts disabled and at scale 0; the last step of countUp enables it and grows
        // it to full size.
        collect_->setEnabled(false);
        collect_->setScale(0);
        setLabelTextById(collect_->findChild("Text"), 437);
    }
    // The first run and kSteps - 1 repeats make 120 steps, about two seconds at 60 a second. With
    // fewer runs step_ would not reach kSteps and the button would stay disabled.
    schedule([this](float) { countUp(); }, 1.0f / 60, kSteps - 1, 1.0f / 60, "merge_build_chest_count");
    return true;
}

void LayerMergeBuildChest::countUp() {
    step_ = std::min(step_ + 1, kSteps);
    const double amount = static_cast<double>(rewardCoins) / kSteps * step_;
    if (step_ < kSteps) {
        setLabelText(coins_, LocalText::formatThousands(countedValue(step_, amount)));
        if (step_ == kParticleStep && coins_) {
            auto* particle = engine::ParticleSystem::create(kParticle);
            particle->setPosition({coins_->getContentSize().width / 2, kParticleHeight});
            coins_->addChild(particle);
        }
        return;
    }
    // The last step writes the exact reward in place of the rounded display number. Long numbers
    // are shrunk to fit: 50000 keeps scale 1, 100000 gets 0.9 and 1000000 gets 0.7.
    setLabelText(coins_, LocalText::formatThousands(rewardCoins));
    if (coins_)
        coins_->setScale(rewardCoins > 999999 ? 0.7f : rewardCoins > 99999 ? 0.9f : 1.0f);
    if (collect_) {
        collect_->setEnabled(true);
        collect_->runAction(engine::ScaleTo::create(0.3f, 1));
    }
}

void LayerMergeBuildChest::onButton(engine::ui::Widget* widget, int tag) {
    if (tag != kTagCollect || !widget->isEnabled())
        return;
    // Disabled before anything is paid, so a second tap is turned away by the check above.
    widget->setEnabled(false);
    collect();
}

void LayerMergeBuildChest::payCoins(engine::Node* parent) {
    // The coins are paid with the step that records the chest as paid; the flight only shows them.
    if (parent) {
        const engine::Vec2 from{(isWideLayout() ? 720.0f : 640.0f), kFlightStartY};
        CoinCounter::showAddCoinsEffect(parent, from, parent->convertToNodeSpace(CoinCounter::endPos()),
                                        rewardCoins);
    } else {
        CoinWallet::addCoins(rewardCoins);
    }
}

void LayerMergeBuildChest::collect() {
    engine::Node* parent = getParent();
    if (MergeConfigManager::seasonVariant() == 0) {
        payCoins(parent);
        const int current = LayerMergeBuild::currentBuild();
        if (current >= LayerMergeBuild::kLastBuild) {
            setIntSetting(LayerMergeBuild::kAllKey, 1);
        } else {
            // The index is saved before showPage, because the screen compares its page with
            // currentBuild to decide whether tips are shown. With no screen open the held items
            // are rescanned here instead.
            setIntSetting(LayerMergeBuild::kIndexKey, current + 1);
            if (auto* screen = parent ? dynamic_cast<LayerMergeBuild*>(parent->getChildByName(
                                            nameFromTable(LayerMergeBuild::kScreenSlot)))
                                      : nullptr)
                screen->showPage(current + 1, true);
            else
                ItemMergeBuildIcon::rescanDeliverables();
        }
        engine::NotificationCenter::instance().postNotification(ItemMergeBuildIcon::kChanged);
        closeWith(kPopupCloseFrom, kPopupCloseTo, false);
        return;
    }
    // The island's chest pays once; the gift or the move on that follows is offered from the save.
    if (LayerMergeBuildV2::claimStageChest())
        payCoins(parent);
    // Keeps the parent alive through the closing animation, since the next claim is offered on it
    // afterwards.
    engine::RefPtr<engine::Node> kept(parent);
    closeWith(kPopupCloseFrom, kPopupCloseTo, kPopupCloseSeconds, [kept] {
        if (kept)
            LayerMergeBuildV2::offerClaim(kept.get());
    });
}
