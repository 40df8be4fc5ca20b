#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "support/TestScene.h"

namespace wb::test {

inline constexpr float kFrame = 1.0f / 60.0f;

inline void ExpectRectNear(const Rect& actual, const Rect& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.width, expected.width, tolerance);
    EXPECT_NEAR(actual.height, expected.height, tolerance);
}

// A scene with an event system and one canvas on a screen of the reference size, so canvas units are
// pixels unless a test changes the screen.
class UiFixture : public ::testing::Test {
protected:
    UiFixture() {
        engine.screen() = Screen{1080, 1920, 1.0f};
        events = &UiFactory::CreateEventSystem(*scene);
        canvas = &UiFactory::CreateCanvas(*scene);
    }

    RectTransform& root() const { return canvas->rectTransform(); }

    static RectTransform& RectOf(const Component& c) { return *c.gameObject().GetComponent<RectTransform>(); }

    // Places `rect` at a fixed rectangle of its parent, in the parent's units from its lower-left corner.
    static void Place(RectTransform& rect, const Rect& where) {
        rect.SetAnchors(Vector2::zero(), Vector2::zero());
        rect.pivot = Vector2::zero();
        rect.anchoredPosition = where.min();
        rect.sizeDelta = where.size();
    }
    static Image& ImageAt(RectTransform& parent, std::string name, const Rect& where) {
        Image& image = UiFactory::CreateImage(parent, std::move(name));
        Place(image.rectTransform(), where);
        return image;
    }

    void Press(int id, Vector2 p) {
        engine.input().PressPointer(id, p);
        engine.Step(kFrame);
    }
    void Move(int id, Vector2 p) {
        engine.input().MovePointer(id, p);
        engine.Step(kFrame);
    }
    void Release(int id, Vector2 p) {
        engine.input().ReleasePointer(id, p);
        engine.Step(kFrame);
    }
    void Tap(int id, Vector2 p) {
        Press(id, p);
        Release(id, p);
    }

    test::TestScene world;
    Engine& engine = world.engine;
    Scene* scene = world.scene;
    EventSystem* events = nullptr;
    Canvas* canvas = nullptr;
};

}  // namespace wb::test
