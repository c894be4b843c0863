/*
 * Builds the end-of-season popup, whose two buttons carry different tags although onButton treats
 * them alike.
 */
#include "store/LayerFarmPassClaim.h"

#include "app/LabelText.h"
#include "app/LayerRegistry.h"
#include "app/Popup.h"
#include "engine/ui/Text.h"
#include "store/LayerFarmPass.h"

namespace {
constexpr int kLayoutSlot = 999;
constexpr int kOpenTo = 20;
}  // namespace

bool LayerFarmPassClaim::init() {
    if (!openLayout(kLayoutSlot, kOpenTo))
        return false;
    wire(child<engine::ui::Widget>("panel/close_button"), 0);
    wire(child<engine::ui::Widget>("panel/claim_button"), 1);
    setLabelTextById(child<engine::ui::Text>("panel/title"), 138);
    setLabelTextByIdWrapped(child<engine::ui::Text>("panel/message"), 139, 5);
    setLabelTextById(child<engine::ui::Text>("panel/claim_button/Text"), 140);
    return true;
}

void LayerFarmPassClaim::onButton(engine::ui::Widget*, int) {
    closeWith(kPopupCloseFrom, kPopupCloseTo, false);
    // The finished flag is set before the pass is requested, so a pass that opens at once already
    // finds the season marked as finished.
    LayerFarmPass::setSeasonFinished(true);
    LayerRegistry::requestOpen(ELayers::FarmPass);
}
