/*
 * Shows a window of consecutive deals and rebuilds it when the saved deal index changes.
 * refreshDisplay runs once in init, every second, and shortly after a change notification; it
 * compares the saved index with shownFrom_ to choose between updating the cells and building new
 * ones. The index itself is read through the static state functions, not kept by the popup.
 */
#include "store/LayerWonderDeals.h"

#include <algorithm>
#include <string>

#include "app/GameClock.h"
#include "app/LabelText.h"
#include "app/LocalText.h"
#include "engine/NotificationCenter.h"
#include "engine/ui/Text.h"
#include "store/WonderDealsItem.h"

namespace {
constexpr const char* kLayout = "wonder_deals.csb";
constexpr const char* kTextTable = "table_level_asia_journey.csv";
constexpr int kTitleRow = 62;
}  // namespace

bool LayerWonderDeals::init() {
    if (!initPopup(kLayout))
        return false;
    wireButton("panel/close_button", 0);
    setLabelText(child<engine::ui::Text>("panel/title"), LocalText::getCell(kTextTable, kTitleRow));
    // The chain moves on from inside a cell's touch handler: the cells are rebuilt after it returns.
    engine::NotificationCenter::instance().addObserver(this, kChangedNotification, [this](engine::Ref*) {
        scheduleOnce([this](float) { refreshDisplay(); }, 0, "refresh_chain");
    });
    refreshDisplay();
    schedule([this](float) { refreshDisplay(); }, 1.0f, "refresh_display");
    return true;
}

LayerWonderDeals::~LayerWonderDeals() {
    // The observer's lambda holds this, so it must not outlive the popup.
    engine::NotificationCenter::instance().removeAllObservers(this);
}

void LayerWonderDeals::refreshDisplay() {
    setLabelText(child<engine::ui::Text>("panel/time_label"),
                 formatCountdownLong(std::max(secondsLeft(), 0)));
    const int first = dealIndex();
    if (first == shownFrom_) {
        for (WonderDealsItem* cell : cells_) {
            if (cell)
                cell->refreshDisplay();
        }
        return;
    }
    // False on the first build, where shownFrom_ is -1, and after a reset to deal 0; going from 4
    // to 5 unlocks.
    const bool movedOn = shownFrom_ >= 0 && first > shownFrom_;
    buildCells(first);
    shownFrom_ = first;
    if (movedOn && cells_[0])
        cells_[0]->playUnlock();
}

void LayerWonderDeals::buildCells(int first) {
    for (int i = 0; i < kShownDeals; ++i) {
        // Cleared first: the raw pointer could dangle once the holder drops the old cell, and a
        // missing holder must leave null.
        cells_[i] = nullptr;
        auto* holder = child<engine::Node>("panel/deals/cell" + std::to_string(i));
        if (!holder)
            continue;
        holder->removeAllChildren();
        cells_[i] = WonderDealsItem::create(first + i);
        if (cells_[i])
            holder->addChild(cells_[i]);
    }
}

void LayerWonderDeals::onButton(int) {
    close();
}
