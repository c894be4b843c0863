/*
 * Draws the farm pass's progress into a given widget and asks for the pass to be opened on a tap.
 * bindWidget comes first: once attached, it subscribes to "update_farm_pass_icon" and draws, and
 * later notifications redraw through refreshDisplay. The values are read from LayerFarmPass at
 * each redraw and not kept here.
 */
#include "store/FarmPassIcon.h"

#include <string>

#include "app/LabelText.h"
#include "app/LayerRegistry.h"
#include "app/NameTable.h"
#include "app/PressStyle.h"
#include "app/UiUtilities.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "store/LayerFarmPass.h"

namespace {
constexpr int kTimelineSlot = 992;
constexpr int kNameSlot = 1039;
constexpr int kButtonSlot = 95;
constexpr int kSeasonDoneTextId = 142;
constexpr const char* kLight = "wor_corner/wor_cairo/Cross_light_icon/Cross_light_icon";
}  // namespace

void FarmPassIcon::bindWidget(engine::Node* widget, engine::Node* parent) {
    if (!attach(widget, parent, kTimelineSlot, nameFromTable(kNameSlot)))
        return;
    // Decided once at binding; refreshDisplay does not touch the icon's own visibility.
    widget->setVisible(LayerFarmPass::canAutoShow());
    if (auto* button = child<engine::ui::Widget>(nameFromTable(kButtonSlot))) {
        listenTo(button);
        button->addChild(LayerFarmPass::createLight(kLight, "animation", 0.9f), 0, "light");
    }
    observe("update_farm_pass_icon", [this] { refreshDisplay(); });
    refreshDisplay();
}

void FarmPassIcon::refreshDisplay() {
    const bool complete = LayerFarmPass::canShowRewards();
    const int k = complete ? LayerFarmPass::kStepLevels : LayerFarmPass::stepProgress();
    auto* progress = child<engine::ui::Text>("progress_text");
    if (complete)
        setLabelTextById(progress, kSeasonDoneTextId);
    else
        setLabelText(progress, std::to_string(k) + "/10");
    setLabelText(child<engine::ui::Text>("count"), std::to_string(LayerFarmPass::claimableCount()));
    // Ten percent a level: with 7 levels the text reads "7/10" and the bar stands at 70.
    if (auto* bar = child<engine::ui::LoadingBar>("progress_bar"))
        bar->setPercent(static_cast<float>(k) * 10);
    if (auto* dot = child<engine::Node>("red_dot"))
        dot->setVisible(LayerFarmPass::hasUnclaimed(false));
}

void FarmPassIcon::onTouch(engine::ui::Widget* button, engine::ui::TouchEventType type) {
    // The result picks the touch events that count as a tap; the others end here without sound or
    // opening.
    if (!applyPressStyle(button, type))
        return;
    playEffect(kSoundButton);
    LayerRegistry::requestOpen(ELayers::FarmPass);
}
