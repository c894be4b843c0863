#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "FlowTest.h"
#include "app/ActivityScheduler.h"
#include "app/GameClock.h"
#include "app/NameTable.h"
#include "decorate/DecorateHomeRules.h"
#include "decorate/DecorateHomeState.h"
#include "decorate/LayerDecorateHome.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextBMFont.h"
#include "flow/SceneHome.h"
#include "play/CoinWallet.h"
#include "play/InventoryManager.h"
#include "support/Touch.h"

// Decorate home on the booted game: the home scene with the event running past its tutorial, played
// by touch from its icon.
class DecorateFlow : public FlowTest {
  protected:
    using State = DecorateHomeState;

    void SetUp() override {
        FlowTest::SetUp();
        writeLevel(40, oneCardLevel());
        bootHome();
        State::reset();
        State::setGuideStep(6);
    }
    void bootHome() {
        ActivityScheduler::setEndTime(EActivitiesType::DecorateHome, nowSeconds() + 432000);
        boot(40);
        ASSERT_NE(home(), nullptr);
        step(2);  // the home scene takes touches once it has opened
    }
    // The app stops and starts again on the same save.
    void restartApp() {
        relaunch();
        bootHome();
    }
    engine::Node* named(int slot) const {
        return home() ? home()->getChildByName(nameFromTable(slot)) : nullptr;
    }
    template <typename T>
    T* popup(int slot) const {
        return dynamic_cast<T*>(named(slot));
    }
    engine::Node* icon() const { return home()->leftIcon(EActivitiesType::DecorateHome); }
    // Taps the home icon and waits past the opening.
    LayerDecorateHome* openScreen() {
        EXPECT_NE(icon(), nullptr);
        if (icon())
            tap(icon(), nameFromTable(95));
        step(0.5);
        return popup<LayerDecorateHome>(LayerDecorateHome::kNameSlot);
    }
    void tapBlock(LayerDecorateHome* screen, int block) {
        engine::Node* node = screen->blockNode(block);
        ASSERT_NE(node, nullptr) << block;
        const engine::Size size = node->getContentSize();
        tapAt(node->convertToWorldSpace({size.width / 2, size.height / 2}));
    }
    // Taps the button at the path below the popup of the slot.
    void tapIn(int slot, const std::string& path) {
        engine::Node* root = named(slot);
        ASSERT_NE(root, nullptr) << nameFromTable(slot);
        tap(root, path);
    }
    // The string of the plain or bitmap label at the path.
    static std::string textOf(engine::Node* root, const std::string& path) {
        engine::Node* node = engine::findChild<engine::Node>(root, path);
        if (auto* label = dynamic_cast<engine::ui::Text*>(node))
            return label->getString();
        if (auto* label = dynamic_cast<engine::ui::TextBMFont*>(node))
            return label->getString();
        return "<none>";
    }

    // The current item is item `item` of the room, with the chapter and counters it has in a run.
    static void atItem(int room, int item, int tickets) {
        std::vector<int>& v = State::configs().values();
        v[0] = tickets;
        v[1] = room;
        v[8] = item;
        int chapter = 0;
        for (int boundary = 0; chapter < 4; ++chapter) {
            boundary +=
                State::chapterItemCounts[static_cast<std::size_t>(room)][static_cast<std::size_t>(chapter)];
            if (item < boundary)
                break;
        }
        v[7] = chapter;
        v[9 + room] = item;
        if (room == 1)
            v[9] = 21;
        State::configs().save();
    }
    // The blocks of the item's cells still covered, as block numbers.
    static std::vector<int> itemBlocks() {
        std::vector<int> blocks;
        const DecorateHomeRules::Grid g = DecorateHomeRules::targetGrid();
        for (int i = 0; i < 36; ++i)
            if (g[static_cast<std::size_t>(i)] != 0)
                blocks.push_back(i / 6 * State::gridSize() + i % 6);
        return blocks;
    }
    // Breaks all the item's blocks but one in the state, which it gives.
    static int breakAllButOne() {
        const std::vector<int> blocks = itemBlocks();
        for (std::size_t k = 0; k + 1 < blocks.size(); ++k)
            State::breakBlock(blocks[k]);
        return blocks.back();
    }
    static int blockOffTheItem() {
        const std::vector<int> blocks = itemBlocks();
        for (int b = 0; b < State::gridSize() * State::gridSize(); ++b)
            if (State::isBlockCovered(b) && std::find(blocks.begin(), blocks.end(), b) == blocks.end())
                return b;
        return -1;
    }
    static int booster(int item) { return InventoryManager::itemCount(static_cast<GameItem>(item)); }
};
