/*
 * Joins, undoes and applies 2D maps, and tests points against axis-aligned boxes.
 */
#pragma once

#include "engine/Math.h"

namespace engine {

// 2D affine map p' = (a x + c y + tx, b x + d y + ty), used for the interface.
struct Affine2 {
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, tx = 0.0f, ty = 0.0f;

    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // The right factor acts first: Translate({5, 0}) * Scale({2, 2}) takes x = 3 to 11, the other
    // order takes it to 16.
    Affine2 operator*(const Affine2& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    // False when the map is degenerate (a zero scale).
    bool Invert(Affine2& out) const {
        const float det = a * d - b * c;
        if (det == 0.0f) {
            return false;
        }
        const float inv = 1.0f / det;
        // out must not be this same object, since the fields are still read below after out is
        // written.
        out.a = d * inv;
        out.b = -b * inv;
        out.c = -c * inv;
        out.d = a * inv;
        // The offset is undone through the inverse part just stored: with a scale of 2 and tx = 6,
        // out.a is 0.5 and out.tx is -3.
        out.tx = -(out.a * tx + out.c * ty);
        out.ty = -(out.b * tx + out.d * ty);
        return true;
    }
    static Affine2 Translate(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static Affine2 Scale(Vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
    static Affine2 Rotate(float degrees) {
        const float cs = std::cos(degrees * kDegToRad);
        const float sn = std::sin(degrees * kDegToRad);
        return {cs, sn, -sn, cs, 0, 0};
    }
};

struct Rect2 {
    Vec2 mMin;
    Vec2 mMax;

    float Width() const { return mMax.x - mMin.x; }
    float Height() const { return mMax.y - mMin.y; }
    bool Contains(Vec2 p) const {
        return p.x >= mMin.x && p.x <= mMax.x && p.y >= mMin.y && p.y <= mMax.y;
    }
    bool operator==(const Rect2&) const = default;
};

}  // namespace engine
