/*
 * Scrolls a run's background to the left in two layers, the near one faster than the far one to
 * suggest depth. init collects two tiles for each layer and remembers their positions; update
 * moves them and sends a tile that has left on one side back to the other. The static flags of
 * LayerRunLevel stop and slow the tiles together with the track.
 */
#include "arcade/run/LayerRunBackground.h"

#include <cmath>
#include <string>

#include "app/NameTable.h"
#include "arcade/run/LayerRunLevel.h"
#include "engine/LayoutLoader.h"
#include "engine/Sprite.h"

namespace {
constexpr int kLayoutSlot = 5676;
constexpr int kNearSlot = 5677;
constexpr int kFarSlot = 5679;
constexpr int kFarTileSlot = 98;
// Units a second: normal, and while the track is slowed.
constexpr float kFarSpeed = 50;
// Both slow speeds are a third of the normal ones, so the near layer stays 7.8 times as fast as
// the far one.
constexpr float kFarSlowSpeed = 16.666666f;
constexpr float kNearSpeed = 390;
constexpr float kNearSlowSpeed = 130;
}  // namespace

bool LayerRunBackground::init() {
    if (!engine::Layer::init())
        return false;
    engine::Node* root = engine::LayoutLoader::instance().createNode(nameFromTable(kLayoutSlot));
    if (!root)
        return false;
    addChild(root);
    const std::string near = nameFromTable(kNearSlot);
    engine::Node* nearGroup = engine::findChild<engine::Node>(root, near);
    engine::Node* farGroup = engine::findChild<engine::Node>(root, nameFromTable(kFarSlot));
    if (!nearGroup || !farGroup)
        return false;
    const std::string farTile = nameFromTable(kFarTileSlot);
    for (int i = 0; i < 2; ++i) {
        // Layout names count from 1. The far pair fills indexes 0 and 1, the near pair 2 and 3.
        const std::string digit = std::to_string(i + 1);
        tiles_[i] = {engine::findChild<engine::Node>(farGroup, farTile + digit), 0, true};
        tiles_[i + 2] = {engine::findChild<engine::Node>(nearGroup, near + digit), 0, false};
    }
    for (Tile& tile : tiles_) {
        if (!tile.node)
            return false;
        tile.x = tile.node->getPositionX();
        auto* sprite = dynamic_cast<engine::Sprite*>(tile.node);
        if (sprite && tile.far && sprite->getTexture())
            sprite->getTexture()->setAliasTexParameters();
    }
    scheduleUpdate();
    return true;
}

void LayerRunBackground::update(float dt) {
    if (!LayerRunLevel::canMove)
        return;
    const bool slow = LayerRunLevel::isSlowDown;
    for (Tile& tile : tiles_) {
        const float speed =
            tile.far ? (slow ? kFarSlowSpeed : kFarSpeed) : (slow ? kNearSlowSpeed : kNearSpeed);
        tile.x -= speed * dt;
        // Adding a fixed distance, rather than setting a fixed position, keeps the overshoot, so
        // no gap opens between the two tiles of a layer.
        if (tile.x < kWrapAt)
            tile.x += kWrapBy;
        // Only the drawn position is cut to a whole unit. The fraction stays in tile.x: a slow far
        // tile moves about 0.28 units in a sixtieth of a second, which would be distorted if the
        // rounded position were read back.
        tile.node->setPositionX(std::trunc(tile.x));
    }
}
