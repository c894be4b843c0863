/*
 * Gives points on the border and in the middle of the visible area. Each getter goes through
 * getVisibleRect, which refreshes the one shared rectangle first, so a change of the view shows up
 * at the next call.
 */
#include "arcade/run/ScreenBounds.h"

#include "engine/Director.h"

using engine::Rect;
using engine::Vec2;

Rect ScreenBounds::s_visibleRect;

void ScreenBounds::refresh() {
    auto& director = engine::Director::instance();
    Vec2 origin = director.getVisibleOrigin();
    engine::Size size = director.getVisibleSize();
    s_visibleRect = Rect(origin.x, origin.y, size.width, size.height);
}

Rect ScreenBounds::getVisibleRect() {
    refresh();
    return s_visibleRect;
}

Vec2 ScreenBounds::left() {
    Rect r = getVisibleRect();
    // The origin need not be zero, so half the height is added to the lower edge: an origin of (0,
    // 20) and a size of 640 by 960 give (0, 500).
    return {r.minX(), r.minY() + r.size.height / 2};
}

Vec2 ScreenBounds::right() {
    Rect r = getVisibleRect();
    return {r.maxX(), r.minY() + r.size.height / 2};
}

Vec2 ScreenBounds::top() {
    Rect r = getVisibleRect();
    return {r.minX() + r.size.width / 2, r.maxY()};
}

Vec2 ScreenBounds::bottom() {
    Rect r = getVisibleRect();
    return {r.minX() + r.size.width / 2, r.minY()};
}

Vec2 ScreenBounds::center() {
    Rect r = getVisibleRect();
    return {r.minX() + r.size.width / 2, r.minY() + r.size.height / 2};
}

Vec2 ScreenBounds::leftTop() {
    Rect r = getVisibleRect();
    return {r.minX(), r.maxY()};
}

Vec2 ScreenBounds::rightTop() {
    Rect r = getVisibleRect();
    return {r.maxX(), r.maxY()};
}

Vec2 ScreenBounds::leftBottom() {
    Rect r = getVisibleRect();
    return {r.minX(), r.minY()};
}

Vec2 ScreenBounds::rightBottom() {
    Rect r = getVisibleRect();
    return {r.maxX(), r.minY()};
}
