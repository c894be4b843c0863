/*
 * Wires the buttons of the exit question to two actions, stay and leave, and sets its texts.
 * Either action closes the popup; leaving first asks the application to quit.
 */
#include "app/LayerExitConfirm.h"

#include "app/LabelText.h"
#include "app/UiUtilities.h"
#include "engine/Application.h"
#include "engine/ui/Text.h"

namespace {
constexpr const char* kLayout = "layer_exit_confirm";
constexpr int kTextMessage = 0;  // "Thank you for playing!"
constexpr int kTextLeave = 3;
}  // namespace

bool LayerExitConfirm::init() {
    if (!initPopup(kLayout))
        return false;
    // Closing the popup counts as staying, so both buttons share one action.
    wireButton("btn_close", kStay);
    wireButton("btn_stay", kStay);
    wireButton("btn_leave", kLeave);
    setLabelTextById(child<engine::ui::Text>("message"), kTextMessage);
    setLabelTextById(child<engine::ui::Text>("panel/btn_leave/Text"), kTextLeave);
    return true;
}

void LayerExitConfirm::onButton(int action) {
    if (action == kLeave) {
        playEffect(kSoundButton);
        // Without a current application there is nothing to quit, and the popup just closes.
        if (auto* app = engine::Application::current())
            app->requestQuit();
    }
    close();
}
