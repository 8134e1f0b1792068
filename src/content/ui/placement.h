#pragma once

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace tandril::content::screen_kit {

// An object, or any component standing for its object.
class Parent {
public:
    Parent(SceneObject& object) : object_(&object) {}
    Parent(const Component& component) : object_(&component.Object()) {}

    SceneObject& operator*() const { return *object_; }
    SceneObject* operator->() const { return object_; }

private:
    SceneObject* object_;
};

// Where a piece goes: its middle, measured from a point of its parent. x is to
// the right and y is up wherever that point is, so Top(0, -100) lies 100 below
// the top edge.
struct Place {
    Vec2 anchorMin, anchorMax;
    Vec2 position;
    Vec2 size{0};

    Place Size(float width, float height) const { return {anchorMin, anchorMax, position, {width, height}}; }
    Place Size(float side) const { return Size(side, side); }
    // Itself when it has a size or stretches, else with the given size.
    Place OrSize(float width, float height) const {
        return anchorMin == anchorMax && size == Vec2(0) ? Size(width, height) : *this;
    }
};

inline Place From(Vec2 anchor, float x, float y) {
    return {anchor, anchor, {x, y}};
}
inline Place At(float x, float y) {
    return From({0.5f, 0.5f}, x, y);
}
inline Place Top(float x, float y) {
    return From({0.5f, 1}, x, y);
}
inline Place Bottom(float x, float y) {
    return From({0.5f, 0}, x, y);
}
inline Place Left(float x, float y) {
    return From({0, 0.5f}, x, y);
}
inline Place Right(float x, float y) {
    return From({1, 0.5f}, x, y);
}
inline Place TopLeft(float x, float y) {
    return From({0, 1}, x, y);
}
inline Place TopRight(float x, float y) {
    return From({1, 1}, x, y);
}
inline Place BottomLeft(float x, float y) {
    return From({0, 0}, x, y);
}
inline Place BottomRight(float x, float y) {
    return From({1, 0}, x, y);
}

// The whole parent, less margins.
inline Place Fill(float left, float top, float right, float bottom) {
    return {Vec2(0), Vec2(1), Vec2(left - right, bottom - top) / 2.0f, -Vec2(left + right, top + bottom)};
}
inline Place Fill(float margin = 0) {
    return Fill(margin, margin, margin, margin);
}

// Slot `index` of `count` that stand `pitch` apart around `middle`: left to
// right, or top to bottom.
inline Place InRow(Place middle, int index, int count, float pitch) {
    middle.position.x += (index - (count - 1) / 2.0f) * pitch;
    return middle;
}
inline Place InColumn(Place middle, int index, int count, float pitch) {
    middle.position.y -= (index - (count - 1) / 2.0f) * pitch;
    return middle;
}

// Moves an existing piece; it keeps its size when the place has none.
void PlaceAt(Parent piece, Place place);

}  // namespace tandril::content::screen_kit
