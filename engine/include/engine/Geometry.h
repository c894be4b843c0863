/*
 * Supplies plain value types for 2D and 3D points, sizes, rectangles, colours and affine
 * transforms, with the float arithmetic on them. Arithmetic operators return new values, and
 * nothing here allocates or shares state. Rect builds its edges from an origin and a size, and its
 * tests rest on those edges. AffineTransform maps points with apply, chains two mappings with
 * concat and undoes one with inverse.
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

struct Vec2 {
    float x = 0;
    float y = 0;
    Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    Vec2 operator*(float s) const { return {x * s, y * s}; }
    Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2 operator-() const { return {-x, -y}; }
    Vec2& operator+=(Vec2 o) { return *this = *this + o; }
    Vec2& operator-=(Vec2 o) { return *this = *this - o; }
    // Compares the floats exactly, with no tolerance, so results reached by different arithmetic
    // may compare unequal.
    bool operator==(const Vec2&) const = default;
    float dot(Vec2 o) const { return x * o.x + y * o.y; }
    // The z of the 3D cross product: positive when o lies counter-clockwise of this.
    float cross(Vec2 o) const { return x * o.y - y * o.x; }
    float lengthSquared() const { return dot(*this); }
    float length() const { return std::sqrt(lengthSquared()); }
    float distance(Vec2 o) const { return (*this - o).length(); }
    // The unit vector of the same direction; the zero vector stays zero.
    Vec2 getNormalized() const {
        const float l = length();
        // The test keeps a zero length from dividing 0 by 0, which would give NaN coordinates.
        return l > 0 ? *this / l : Vec2();
    }
    // Turned counter-clockwise by the angle in radians.
    Vec2 rotated(float radians) const {
        const float c = std::cos(radians), s = std::sin(radians);
        return {x * c - y * s, x * s + y * c};
    }
};

struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;
    Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    bool operator==(const Vec3&) const = default;
};

struct Size {
    float width = 0;
    float height = 0;
    Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}
    bool operator==(const Size&) const = default;
};

struct Rect {
    Vec2 origin;
    Size size;
    Rect() = default;
    Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    float minX() const { return origin.x; }
    float minY() const { return origin.y; }
    float maxX() const { return origin.x + size.width; }
    float maxY() const { return origin.y + size.height; }
    float midX() const { return origin.x + size.width / 2; }
    float midY() const { return origin.y + size.height / 2; }
    // All four edges count as inside: a rect at 0 with width 10 holds both x = 0 and x = 10. With
    // a negative width or height maxX or maxY falls below the minimum and no point is inside.
    bool containsPoint(Vec2 p) const {
        return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY();
    }
    // Rects are apart only if one ends strictly before the other starts, so spans 0..10 and 10..20
    // intersect by their shared edge.
    bool intersects(const Rect& o) const {
        return !(maxX() < o.minX() || o.maxX() < minX() || maxY() < o.minY() || o.maxY() < minY());
    }
};

struct Color3B {
    unsigned char r = 255;
    unsigned char g = 255;
    unsigned char b = 255;
    bool operator==(const Color3B&) const = default;
    static constexpr Color3B white() { return {255, 255, 255}; }
};

// A 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct AffineTransform {
    // The defaults form the identity, which is also what an empty initialiser gives.
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    AffineTransform concat(const AffineTransform& parent) const;  // this, then parent
    AffineTransform inverse() const;
};

inline AffineTransform AffineTransform::concat(const AffineTransform& p) const {
    // Order matters: a move by 5 in x, then a parent that doubles and moves by 10, gives tx = 5 *
    // 2 + 10 = 20; the other way round it is 15.
    return {a * p.a + b * p.c, a * p.b + b * p.d,          c * p.a + d * p.c,
            c * p.b + d * p.d, tx * p.a + ty * p.c + p.tx, tx * p.b + ty * p.d + p.ty};
}

inline AffineTransform AffineTransform::inverse() const {
    float det = a * d - b * c;
    // A zero determinant means the transform flattens the plane, as a zero scale does, and has no
    // inverse; the caller gets the identity.
    if (det == 0)
        return {};
    float inv = 1.0f / det;
    // With a = 2, d = 4, tx = 6, ty = 8 and b = c = 0, det is 8 and the result has a = 0.5, d =
    // 0.25, tx = -3, ty = -2, taking (8, 12) back to (1, 1).
    return {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
}

}  // namespace engine
