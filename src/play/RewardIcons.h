#pragma once

#include <string>

#include "engine/Geometry.h"
#include "play/GameItem.h"

namespace engine {
class Node;
}

// The control point of a curved flight from a to b: the midpoint pushed sideways, by the direction
// of travel turned by `turnDegrees`, by 0.3 to 0.7 of the distance in each axis (two draws of the
// engine generator), halved.
engine::Vec2 arcControlPoint(engine::Vec2 a, engine::Vec2 b, float turnDegrees);

// The icons with which every reward popup shows an item, and the item fly-in.
class RewardIcons {
  public:
    // The amount text of an item's icon ("X3", "30min", "10%", "1,234", "+2,5k", "+5K"); empty for
    // the items that show none.
    static std::string amountText(GameItem item, int count);
    // The name-table slot of the item's icon layout; 0 for an item without icon.
    static int iconSlot(GameItem item);

    // The item's icon layout with its amount text in the plain label ("Text") or, with bitmapText,
    // the bitmap label (slot 194), both moved up by yOffset. Null for an item without icon, an
    // empty node for GameItem::None.
    static engine::Node* createItemIcon(GameItem item, int count, int yOffset, bool bitmapText);
    // The reward frame (slot 595) holding the icon, its labels scaled, with a turning light.
    static engine::Node* createRewardNode(GameItem item, int count, int yOffset, bool showText,
                                          bool bitmapText, float textScale);
    // The same frame with the icon's texts as the icon sets them.
    static engine::Node* createRewardNodeSpinning(GameItem item, int count, int yOffset, bool bitmapText);
    // The smaller frame (slot 602) holding the icon, without light.
    static engine::Node* createItemCountNode(GameItem item, int count, int yOffset, bool showText);

    // Adds the icon to its holder, standing on the holder's middle.
    static void placeOnHolder(engine::Node* icon, engine::Node* holder);

    // Grants the item now and flies its icon from `from` to `to` on the parent; the flight only
    // shows the grant, so a caller never grants the item itself.
    static void showAddItemEffect(GameItem item, engine::Node* parent, engine::Vec2 from, engine::Vec2 to,
                                  int count, float scale, bool bitmapText);
    // The same flight for an item its caller has already granted.
    static void showGrantedItemEffect(GameItem item, engine::Node* parent, engine::Vec2 from, engine::Vec2 to,
                                      int count, float scale, bool bitmapText);

    // Control points for item flights: the direction turned by -90 and by +90 degrees.
    static engine::Vec2 arcControlPoint(engine::Vec2 a, engine::Vec2 b);
    static engine::Vec2 arcControlPointUp(engine::Vec2 a, engine::Vec2 b);
};
