#pragma once

#include <cmath>

namespace engine {

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    Vec2 operator*(float s) const { return {x * s, y * s}; }
    bool operator==(const Vec2&) const = default;
};

struct Vec3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    bool operator==(const Vec3&) const = default;
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
};

struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    bool operator==(const Color&) const = default;
    static Color FromRgba8(unsigned r, unsigned g, unsigned b, unsigned a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
};

// Column-major 4x4 matrix. World space is left-handed with +Y up, as the game's
// yaw convention (a positive yaw turns -X towards +Z) expects.
struct Mat4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    float& At(int row, int col) { return m[col * 4 + row]; }
    float At(int row, int col) const { return m[col * 4 + row]; }

    static Mat4 Identity() { return {}; }
    static Mat4 Translate(Vec3 t);
    static Mat4 Scale(Vec3 s);
    static Mat4 RotateX(float degrees);
    static Mat4 RotateY(float degrees);
    static Mat4 RotateZ(float degrees);
    // Euler angles applied Z first, then X, then Y.
    static Mat4 RotateEuler(Vec3 degrees);
    static Mat4 TRS(Vec3 t, Vec3 eulerDegrees, Vec3 s);
    // Camera looking along +Z to OpenGL clip space.
    static Mat4 Perspective(float fovYDegrees, float aspect, float nearPlane, float farPlane);
    static Mat4 Orthographic(float halfHeight, float aspect, float nearPlane, float farPlane);

    Mat4 operator*(const Mat4& o) const;
    Vec3 TransformPoint(Vec3 p) const;
    Vec3 TransformVector(Vec3 v) const;
    // x, y, z divided by w; w returned through wOut when given.
    Vec3 Project(Vec3 p, float* wOut = nullptr) const;
    Mat4 Inverse() const;
};

constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;

}  // namespace engine
