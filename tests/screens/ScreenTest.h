#pragma once

#include <functional>
#include <string>
#include <vector>

#include "FlowTest.h"
#include "app/ActivityRegistry.h"
#include "app/LayerRegistry.h"
#include "engine/Node.h"
#include "engine/ui/Widget.h"
#include "screens/ScreenCheck.h"

// The booted game on one of the two screen kinds, with the moves a catalogue entry makes to open
// its screen the way a player does.
class ScreenTest : public FlowTest {
  public:
    static constexpr double kSettle = 2.5;

    // 0: 1280x720, 1: 1440x720.
    int screenKind = 0;
    float screenWidth() const { return screenKind == 1 ? 1440.0f : 1280.0f; }

    // Start-up at the level on the home scene, with these activities running, once it takes touches.
    engine::Node* bootHome(int level = 40, const std::vector<EActivitiesType>& running = {});
    // Start-up into a level, dealt and played twice from the stock, waiting for the next move.
    engine::Node* bootLevel(int level = 40, const std::vector<EActivitiesType>& running = {});

    // The child that the move adds to the running scene (or below the given parent), once its
    // opening has finished (after the given seconds); null when nothing new shows.
    engine::Node* opened(const std::function<void()>& move, engine::Node* parent = nullptr,
                         double wait = kSettle);
    // Taps the first touchable widget of the running activity's home icon.
    engine::Node* openFromIcon(EActivitiesType type);
    engine::Node* openLayer(ELayers layer);
    // Taps the first shown, enabled widget below root whose path ends in the name ("a/b" or "b"); what
    // it opens, once it has shown (after the given seconds).
    engine::Node* openByName(engine::Node* root, const std::string& name, double wait = kSettle);
    bool tapByName(engine::Node* root, const std::string& name);
    // The widget tapByName would tap; null when none takes a tap now.
    engine::ui::Widget* tappable(engine::Node* root, const std::string& name);
    // Taps the buy button of a shop, completes the payment the Java side was asked for and returns
    // the purchase-complete popup, or the shop where the purchase shows on it.
    engine::Node* buy(engine::Node* shop, const std::string& name = "buy_button");
    // Taps the widget at the path below root and returns what it opens on the running scene.
    engine::Node* openByTap(engine::Node* root, const std::string& path, engine::Node* parent = nullptr);
    // A popup the game makes with its own create, shown over the running scene as its opener adds it.
    engine::Node* show(engine::Node* popup, engine::Node* parent = nullptr);

    // The level's quit questions, through the HUD's quit button.
    engine::Node* openQuit();
    // A level played to its end without a win: the lose dialog.
    engine::Node* loseLevel();
    // The home scene's key 124.
    engine::Node* openInventory();
    engine::Node* openCoinStore();
    engine::Node* openDailyReward();
    // Plays the level written for the test (won with one card) from the home scene's Play button.
    void playLevel();
    engine::Node* winDialogNode() const;

    void settle() { step(kSettle); }

    using FlowTest::home;
    using FlowTest::level;
    using FlowTest::oneCardLevel;
    using FlowTest::running;
    using FlowTest::step;
    using FlowTest::stepFrames;
    using FlowTest::stepUntil;
    using FlowTest::table;
    using FlowTest::tap;
    using FlowTest::waitForWinDialog;
    using FlowTest::winLevel;
    using FlowTest::writeLevel;
};

// One screen of the game and how a player reaches it in a typical state. Faults a screen is known to
// have, while another change is on its way, are listed with the reason; the check reports them and
// holds the rest.
struct KnownFault {
    ScreenRule rule;
    std::string path;  // a prefix of the node's path; empty for any node
    std::string why;
};

struct ScreenEntry {
    std::string name;
    bool popup = true;
    std::function<engine::Node*(ScreenTest&)> open;
    // Read from known_faults.tsv beside the catalogue.
    std::vector<KnownFault> known;
    // Why the entry cannot be opened today; empty when it must open.
    std::string unopened;
};

const std::vector<ScreenEntry>& screenCatalogue();
