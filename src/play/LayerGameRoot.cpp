/*
 * Builds the table before the HUD and then connects the two. The HUD knows this layer as its
 * HudTable, whose calls are forwarded to the table, while the table gets a plain pointer to the
 * HUD, which the destructor clears. If the table or the HUD cannot be created, init() fails.
 */
#include "play/LayerGameRoot.h"

#include <algorithm>
#include <string>

#include "engine/Director.h"
#include "engine/Sprite.h"
#include "play/LayerGameHud.h"
#include "play/LayerGameTable.h"
#include "play/LevelDataManager.h"
#include "play/TableGuide.h"

namespace {
constexpr int kBackgrounds = 4;
constexpr int kLevelsPerBackground = 25;
}  // namespace

LayerGameRoot::LayerGameRoot() = default;

std::string LayerGameRoot::backgroundFor(int level) {
    // Levels below 1 count as 1. Level 25 gives 24 / 25 = 0 and picture 1, level 26 gives picture
    // 2, and level 101 gives 100 / 25 % 4 = 0, picture 1 again.
    const int band = (std::max(level, 1) - 1) / kLevelsPerBackground % kBackgrounds;
    return "table_background_" + std::to_string(band + 1) + ".png";
}

bool LayerGameRoot::init() {
    if (!engine::Layer::init())
        return false;
    // Comes first because the table's init() loads the level data, and because the forwarding
    // methods below use table_ without a null test.
    table_ = LayerGameTable::create();
    if (!table_)
        return false;
    const engine::Size visible = engine::Director::instance().getVisibleSize();
    const engine::Vec2 centre(visible.width / 2, visible.height / 2);
    background_ = engine::Sprite::createWithSpriteFrameName(backgroundFor(LevelDataManager::level()));
    if (background_) {
        background_->setPosition(centre);
        addChild(background_.get());
    }
    table_->setPosition(centre);
    addChild(table_.get(), kTableZOrder);
    hud_ = LayerGameHud::create(this);
    if (!hud_)
        return false;
    addChild(hud_.get(), kHudZOrder);
    // Also sends the desk-key state to the HUD at once, so the HUD must be complete by now.
    table_->setHud(hud_.get());
    return true;
}

LayerGameRoot::~LayerGameRoot() {
    // The HUD may go before the table: the table must not call it then.
    if (table_)
        table_->setHud(nullptr);
}

void LayerGameRoot::addGuideLayer(engine::Node* guide) {
    if (!guide)
        return;
    addChild(guide, kGuideZOrder);
    if (auto* tableGuide = dynamic_cast<TableGuide*>(guide); tableGuide && table_)
        table_->setGuide(tableGuide);
}

bool LayerGameRoot::isInputForbidden() const {
    return LayerGameTable::isForbid;
}

void LayerGameRoot::addStockCards(int count, float delay) {
    table_->addStockCards(count, delay);
}

bool LayerGameRoot::canUndo() const {
    return table_->canUndo();
}

void LayerGameRoot::undo() {
    table_->undo();
}

void LayerGameRoot::useWildBooster(engine::Vec2 worldFrom) {
    table_->useWildBooster(worldFrom);
}

void LayerGameRoot::addRewardCard(int count, bool wild, engine::Vec2 worldFrom) {
    table_->addRewardCard(count, wild, worldFrom);
}
