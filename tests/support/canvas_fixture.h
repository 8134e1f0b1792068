#pragma once

#include <gtest/gtest.h>

#include "engine/host/application.h"
#include "engine/host/screen.h"
#include "engine/input/input.h"
#include "engine/scene/scene_graph.h"
#include "engine/ui/canvas.h"

namespace tandril {

// An empty canvas on a screen of its reference size, so that a unit is a pixel, and a finger to work it.
class CanvasFixture : public testing::Test {
protected:
    CanvasFixture() { Resize(640, 1136); }
    ~CanvasFixture() override { SceneGraph::Get().DestroyAll(); }

    // Adds a component on a new rectangle, placed from its parent's middle.
    template <typename T>
    T& Add(std::string name, Vec2 position, Vec2 size, Component* parent = nullptr) {
        SceneObject& object = (parent ? parent : &canvas)->Object().AddChild(std::move(name));
        ui::RectTransform::Of(object).SetOffsets(position - size / 2.0f, position + size / 2.0f);
        return object.Get<T>() ? *object.Get<T>() : object.Add<T>();
    }

    void Resize(int width, int height) {
        Screen::Resize(width, height);
        Frames();
    }
    void Frames(int count = 1) {
        for (int i = 0; i < count; ++i) Application::Frame(1 / 60.0f);
    }
    // The point is in pixels from the middle of the screen.
    void Finger(Vec2 point, bool down) {
        InputFeed::MoveMouse(Screen::Size() / 2.0f + point);
        if (std::exchange(fingerDown_, down) != down) InputFeed::SetMouseButton(0, down);
        Frames();
    }
    void Tap(Vec2 point) {
        Finger(point, true);
        Finger(point, false);
        Frames();
    }

    ui::Canvas& canvas = SceneObject::Create("Canvas").Add<ui::Canvas>();

private:
    bool fingerDown_ = false;
};

inline testing::AssertionResult IsNear(Vec2 actual, Vec2 expected) {
    if (glm::distance(actual, expected) < 0.01f) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "it is (" << actual.x << ", " << actual.y << ")";
}

}  // namespace tandril
