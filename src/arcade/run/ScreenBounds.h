#pragma once

#include "engine/Geometry.h"

// The edges and corners of the visible screen area, read afresh from the director each time.
class ScreenBounds {
  public:
    static engine::Vec2 left();
    static engine::Vec2 right();
    static engine::Vec2 top();
    static engine::Vec2 bottom();
    static engine::Vec2 center();
    static engine::Vec2 leftTop();
    static engine::Vec2 rightTop();
    static engine::Vec2 leftBottom();
    static engine::Vec2 rightBottom();
    static engine::Rect getVisibleRect();
    // Only re-reads the visible area.
    static void refresh();

  private:
    static engine::Rect s_visibleRect;
};
