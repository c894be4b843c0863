#include "PhysicsGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::physics {

namespace {

struct Interval {
    float min, max;
};

Interval project(const PlacedShape& s, Vec2 axis) {
    Interval in{s.core[0].dot(axis), s.core[0].dot(axis)};
    for (size_t i = 1; i < s.count; ++i) {
        const float p = s.core[i].dot(axis);
        in.min = std::min(in.min, p);
        in.max = std::max(in.max, p);
    }
    return in;
}

// Axes that can separate two convex cores: the edge normals, and a segment's own direction too
// (two segments on one line are apart only along it). A point has none.
struct Axes {
    std::array<Vec2, 8> axes;
    size_t count = 0;
    void add(Vec2 axis) {
        if (axis.lengthSquared() > 0)
            axes[count++] = axis;
    }
    void addFrom(const PlacedShape& s) {
        if (s.count == 2) {
            const Vec2 e = (s.core[1] - s.core[0]).getNormalized();
            add(e);
            add({e.y, -e.x});
        } else if (s.count > 2) {
            for (size_t i = 0; i < s.count; ++i) {
                const Vec2 e = (s.core[(i + 1) % s.count] - s.core[i]).getNormalized();
                add({e.y, -e.x});
            }
        }
    }
};

// The smallest push along the axes that parts the cores; empty when an axis separates them.
std::optional<Manifold> coreOverlap(const PlacedShape& a, const PlacedShape& b) {
    Axes axes;
    axes.addFrom(a);
    axes.addFrom(b);
    if (axes.count == 0)  // two points
        return a.core[0] == b.core[0] ? std::optional<Manifold>(Manifold{{0, 1}, 0}) : std::nullopt;
    Manifold best{{0, 1}, std::numeric_limits<float>::max()};
    for (size_t i = 0; i < axes.count; ++i) {
        const Vec2 axis = axes.axes[i];
        const Interval ia = project(a, axis), ib = project(b, axis);
        if (ia.max < ib.min || ib.max < ia.min)
            return std::nullopt;
        // Pushing b forward along the axis, or back.
        if (ia.max - ib.min < best.depth)
            best = {axis, ia.max - ib.min};
        if (ib.max - ia.min < best.depth)
            best = {-axis, ib.max - ia.min};
    }
    return best;
}

Vec2 closestOnSegment(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 ab = b - a;
    const float length2 = ab.lengthSquared();
    if (length2 <= 0)
        return a;
    return a + ab * std::clamp((p - a).dot(ab) / length2, 0.0f, 1.0f);
}

// The edges of a core: a point is an edge of no length, a segment is one edge.
size_t edgeCount(const PlacedShape& s) {
    return s.count > 2 ? s.count : 1;
}

struct Nearest {
    Vec2 onA, onB;
    float distance2 = std::numeric_limits<float>::max();
};

// Walks the points of `from` against the edges of `to`.
void nearestPoints(const PlacedShape& from, const PlacedShape& to, bool fromIsA, Nearest& best) {
    for (size_t v = 0; v < from.count; ++v) {
        for (size_t e = 0; e < edgeCount(to); ++e) {
            const Vec2 p = from.core[v];
            const Vec2 q = closestOnSegment(p, to.core[e], to.core[(e + 1) % to.count]);
            const float d2 = (q - p).lengthSquared();
            if (d2 < best.distance2)
                best = fromIsA ? Nearest{p, q, d2} : Nearest{q, p, d2};
        }
    }
}

// Disjoint convex cores are nearest at a point of one and an edge of the other.
Manifold coreGap(const PlacedShape& a, const PlacedShape& b) {
    Nearest best;
    nearestPoints(a, b, true, best);
    nearestPoints(b, a, false, best);
    const float distance = std::sqrt(best.distance2);
    const Vec2 normal = distance > 1e-6f ? (best.onB - best.onA) / distance : Vec2(0, 1);
    return {normal, -distance};
}

}  // namespace

PlacedShape place(const PhysicsShape& shape, Vec2 position, float angle, float slop) {
    PlacedShape placed;
    placed.count = std::min(shape.core.size(), placed.core.size());
    placed.radius = shape.radius;
    for (size_t i = 0; i < placed.count; ++i)
        placed.core[i] = position + shape.core[i].rotated(angle);
    if (placed.count == 0)
        return placed;
    const Interval x = project(placed, {1, 0}), y = project(placed, {0, 1});
    const float grow = shape.radius + slop;
    placed.min = {x.min - grow, y.min - grow};
    placed.max = {x.max + grow, y.max + grow};
    return placed;
}

bool boundsOverlap(const PlacedShape& a, const PlacedShape& b) {
    return a.count > 0 && b.count > 0 && a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y &&
           b.min.y <= a.max.y;
}

std::optional<Manifold> collide(const PlacedShape& a, const PlacedShape& b, float slop) {
    if (a.count == 0 || b.count == 0)
        return std::nullopt;
    const std::optional<Manifold> overlap = coreOverlap(a, b);
    Manifold m = overlap ? *overlap : coreGap(a, b);
    m.depth += a.radius + b.radius;
    if (m.depth < -slop)
        return std::nullopt;
    return m;
}

}  // namespace engine::physics
