#pragma once

#include <string>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"

namespace wb {

class Button;
class Canvas;
class EventSystem;
class FloatingJoystick;
class Image;
class RectTransform;
class Scene;
class Slider;
class Template;
class Text;
class Transform;

// Builds the usual UI pieces for scene builders and templates. Each piece is built inside one
// construction scope, so its components awake seeing the whole piece.
class UiFactory {
public:
    static EventSystem& CreateEventSystem(Scene& scene);
    static Canvas& CreateCanvas(Scene& scene, std::string name = "Canvas");
    // A world-space canvas `sizeInUnits` canvas units large, pivot in its centre, at the origin of
    // `parent` (the scene root when null), with `unitsPerWorldUnit` canvas units to one of the parent's
    // units: 100 makes a 200-unit bar two units wide. Move it with its Transform's local position.
    static Canvas& CreateWorldCanvas(Scene& scene, Transform* parent, Vector2 sizeInUnits,
                                     float unitsPerWorldUnit, std::string name = "WorldCanvas");
    // An empty element (a container, an anchor for others) under `parent`.
    static RectTransform& CreateRect(RectTransform& parent, std::string name);
    static Image& CreateImage(RectTransform& parent, std::string name, Color color = Color::white(),
                              std::string sprite = "");
    static Text& CreateText(RectTransform& parent, std::string name, std::string text = "",
                            int fontSize = 36);
    // An image that is a button; add a caption with CreateText under its rect transform.
    static Button& CreateButton(RectTransform& parent, std::string name, Color color = Color::white(),
                                std::string sprite = "");
    // A bar: a background image, and a fill image stretched over it whose width follows the value.
    static Slider& CreateSlider(RectTransform& parent, std::string name, Color background, Color fill);
    // Area over the lower half of `parent` (transparent image), base 256 units wide, handle 128 units.
    static FloatingJoystick& CreateFloatingJoystick(RectTransform& parent, std::string name = "Joystick");

    // Builds a fresh copy of `entry` as the last child of `container` and lays the container out again if
    // it has a layout group. The entry's root must carry a RectTransform. The copy awakes already under
    // its container.
    static RectTransform& CloneUnder(const Template& entry, RectTransform& container);
};

}  // namespace wb
