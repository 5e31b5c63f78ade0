// Points and rectangles of screen geometry. The stored fields are narrow (T); sums
// and edges are worked out in the wider type L, so an edge of a rectangle near the
// end of T's range is still right.
#pragma once

#include <cstdint>

template <class T, class L> class COORDINATE_BASE
{
public:
    COORDINATE_BASE() = default;
    COORDINATE_BASE(T x, T y) : x(x), y(y) {}

    bool operator==(const COORDINATE_BASE &other) const { return x == other.x && y == other.y; }
    bool operator!=(const COORDINATE_BASE &other) const { return !(*this == other); }

    T x = 0;
    T y = 0;
};

// MAX is the largest coordinate T can hold.
template <class T, class L, L MAX> class RECTANGLE_BASE
{
public:
    RECTANGLE_BASE() = default;
    RECTANGLE_BASE(T left, T top, T width, T height) : left(left), top(top), width(width), height(height) {}

    // The last column and row inside the rectangle.
    L get_right() const { return L(left) + L(width) - 1; }
    L get_bottom() const { return L(top) + L(height) - 1; }

    bool operator==(const RECTANGLE_BASE &other) const
    {
        return left == other.left && top == other.top && width == other.width && height == other.height;
    }
    bool operator!=(const RECTANGLE_BASE &other) const { return !(*this == other); }

    T left = 0;
    T top = 0;
    T width = 0;
    T height = 0;
};

// The points and rectangles of the screen: positions, boxes of widgets and texts.
using POINT = COORDINATE_BASE<int16_t, int32_t>;
using RECTANGLE = RECTANGLE_BASE<int16_t, int32_t, 32767>;
