/*
 * Shows the bank's coin total while the bank breaks open, then sends that amount flying to the
 * coin counter when the button is tapped. init fills the labels and times burst to a point in the
 * opening animation; onButton starts the flight and then the closing frames. The total is read in
 * init and again at the tap, so the bank must hold its value until then.
 */
#include "store/LayerPiggyBankOpen.h"

#include <string>

#include "app/LabelText.h"
#include "app/LayoutGeometry.h"
#include "app/LocalText.h"
#include "app/NameTable.h"
#include "engine/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextBMFont.h"
#include "play/CoinCounter.h"
#include "play/HudItem.h"
#include "store/LayerPiggyBank.h"

namespace {
constexpr int kLayoutSlot = 2277;
constexpr int kOpenTo = 180;
constexpr int kCloseFrom = 200;
constexpr int kCloseTo = 220;
constexpr float kBurstDelay = 1.2666667f;
constexpr int kBursts = 4;
constexpr float kFlightY = 360;
constexpr float kFlightX = 640;
constexpr float kWideFlightX = 720;
}  // namespace

bool LayerPiggyBankOpen::init() {
    if (!openLayout(kLayoutSlot, kOpenTo))
        return false;
    engine::Node* panel = child<engine::Node>(nameFromTable(3));
    auto* button = wire(engine::findChild<engine::ui::Widget>(panel, nameFromTable(250)), 0);
    setLabelTextByIdWrapped(engine::findChild<engine::ui::Text>(button, "Text"), 580, 1);
    setLabelText(engine::findChild<engine::ui::TextBMFont>(panel, slotPath({1113, 194})),
                 LocalText::formatThousands(LayerPiggyBank::coins()));
    callAfterDelay(
        this, [this] { burst(); }, kBurstDelay);
    return true;
}

void LayerPiggyBankOpen::burst() {
    playEffect("everyonebl_edg_electronic");
    engine::Node* holder = child<engine::Node>(slotPath({3, 2284}));
    // The emitters share one name with a suffix 0 to 3; one missing from the layout is skipped.
    for (int k = 0; k < kBursts; ++k)
        if (auto* particles =
                engine::findChild<engine::ParticleSystem>(holder, nameFromTable(2285) + std::to_string(k)))
            particles->resetSystem();
}

// The coins were paid with the purchase: the fly-in only carries them to the scene's coin counter.
void LayerPiggyBankOpen::onButton(engine::ui::Widget*, int) {
    // The effect is given the scene rather than this popup, which is about to close, so both
    // points are converted to the scene's space. Without a parent the popup just closes.
    if (engine::Node* scene = getParent()) {
        const engine::Vec2 from =
            scene->convertToNodeSpace({isWideLayout() ? kWideFlightX : kFlightX, kFlightY});
        CoinCounter::showPaidCoinsEffect(scene, from, scene->convertToNodeSpace(CoinCounter::endPos()),
                                         LayerPiggyBank::coins());
    }
    closeWith(kCloseFrom, kCloseTo, false);
}
