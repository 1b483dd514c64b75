// Points, sizes and rectangles. Units are points; the origin is bottom left and y points up.
#pragma once

namespace engine {

struct Vec2 {
    float x = 0;
    float y = 0;

    friend constexpr bool operator==(Vec2, Vec2) = default;
    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float factor) { return {a.x * factor, a.y * factor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }

    float length() const;
};

struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;

    friend constexpr bool operator==(Vec3, Vec3) = default;
    friend constexpr Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vec3 operator*(Vec3 a, float factor) { return {a.x * factor, a.y * factor, a.z * factor}; }
};

struct Size {
    float width = 0;
    float height = 0;

    friend constexpr bool operator==(Size, Size) = default;
    friend constexpr Size operator*(Size a, float factor) { return {a.width * factor, a.height * factor}; }

    /// The point at the given fractions of the width and the height.
    constexpr Vec2 at(float across, float up) const { return {across * width, up * height}; }
    constexpr Vec2 center() const { return at(0.5f, 0.5f); }
};

constexpr Size square(float side) {
    return {side, side};
}

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    friend constexpr bool operator==(Rect, Rect) = default;
    static constexpr Rect of(Size size) { return {0, 0, size.width, size.height}; }

    constexpr Vec2 origin() const { return {x, y}; }
    constexpr Size size() const { return {width, height}; }
    constexpr float right() const { return x + width; }
    constexpr float top() const { return y + height; }
    /// The point at the given fractions of the width and the height, counted from the origin.
    constexpr Vec2 at(float across, float up) const { return origin() + size().at(across, up); }
    constexpr Vec2 center() const { return at(0.5f, 0.5f); }

    /// Edges count as inside.
    constexpr bool contains(Vec2 p) const { return p.x >= x && p.x <= right() && p.y >= y && p.y <= top(); }
    constexpr bool intersects(Rect other) const {
        return x <= other.right() && other.x <= right() && y <= other.top() && other.y <= top();
    }
    /// The smallest rectangle that also holds the point.
    Rect including(Vec2 point) const;
};

/// The size of a window or an image.
struct PixelSize {
    int width = 0;
    int height = 0;

    friend constexpr bool operator==(PixelSize, PixelSize) = default;
    constexpr Size toSize() const { return {static_cast<float>(width), static_cast<float>(height)}; }
};

constexpr float degreesPerRadian = 57.29578f;

namespace anchor {
constexpr Vec2 bottomLeft{0, 0};
constexpr Vec2 bottom{0.5f, 0};
constexpr Vec2 bottomRight{1, 0};
constexpr Vec2 left{0, 0.5f};
constexpr Vec2 middle{0.5f, 0.5f};
constexpr Vec2 right{1, 0.5f};
constexpr Vec2 topLeft{0, 1};
constexpr Vec2 topRight{1, 1};
} // namespace anchor

} // namespace engine
