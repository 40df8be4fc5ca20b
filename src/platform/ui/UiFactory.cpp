/*
 * Assembles UI pieces from scene objects, components and the references between them. The larger
 * builders reuse the smaller: a button, slider or joystick starts from CreateImage, which gets its
 * object from NewElement. A builder that goes on configuring what it has added holds a
 * construction scope open until the wiring is done. CloneUnder instead copies a template and moves
 * the copy under its container.
 */
#include "platform/ui/UiFactory.h"

#include <utility>

#include "platform/core/Assert.h"
#include "platform/core/Scene.h"
#include "platform/core/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/FloatingJoystick.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace wb {

namespace {

// Opens no construction scope of its own, so a caller that adds more to the element must already
// hold one.
RectTransform& NewElement(RectTransform& parent, std::string name) {
    GameObject& object = parent.scene().CreateGameObject(std::move(name), &parent.transform());
    return object.AddComponent<RectTransform>();
}

}  // namespace

EventSystem& UiFactory::CreateEventSystem(Scene& scene) {
    return scene.CreateGameObject("EventSystem").AddComponent<EventSystem>();
}

Canvas& UiFactory::CreateCanvas(Scene& scene, std::string name) {
    Scene::ConstructionScope scope(scene);
    GameObject& object = scene.CreateGameObject(std::move(name));
    object.AddComponent<RectTransform>().StretchToParent();
    return object.AddComponent<Canvas>();
}

Canvas& UiFactory::CreateWorldCanvas(Scene& scene, Transform* parent, const Vector2 sizeInUnits,
                                     const float unitsPerWorldUnit, std::string name) {
    // Checked before the division below, where zero would give an infinite scale and a negative
    // count a mirrored one.
    WB_ASSERT(unitsPerWorldUnit > 0.0f, "a world canvas needs a positive number of units per world unit");
    Scene::ConstructionScope scope(scene);
    GameObject& object = scene.CreateGameObject(std::move(name), parent);
    const float scale = 1.0f / unitsPerWorldUnit;
    object.transform().SetLocalScale({scale, scale, scale});
    RectTransform& rect = object.AddComponent<RectTransform>();
    rect.sizeDelta = sizeInUnits;
    Canvas& canvas = object.AddComponent<Canvas>();
    // Set while the scope is still open, so the canvas awakes already in world-space mode.
    canvas.renderMode = Canvas::RenderMode::WorldSpace;
    return canvas;
}

RectTransform& UiFactory::CreateRect(RectTransform& parent, std::string name) {
    return NewElement(parent, std::move(name));
}

Image& UiFactory::CreateImage(RectTransform& parent, std::string name, Color color, std::string sprite) {
    Scene::ConstructionScope scope(parent.scene());
    RectTransform& rect = NewElement(parent, std::move(name));
    Image& image = rect.gameObject().AddComponent<Image>();
    image.color = color;
    image.sprite = std::move(sprite);
    return image;
}

Text& UiFactory::CreateText(RectTransform& parent, std::string name, std::string text, int fontSize) {
    Scene::ConstructionScope scope(parent.scene());
    RectTransform& rect = NewElement(parent, std::move(name));
    Text& label = rect.gameObject().AddComponent<Text>();
    label.text = std::move(text);
    label.fontSize = fontSize;
    return label;
}

Button& UiFactory::CreateButton(RectTransform& parent, std::string name, Color color, std::string sprite) {
    // This scope outlasts the one inside CreateImage, so Awake waits until targetGraphic is set as
    // well.
    Scene::ConstructionScope scope(parent.scene());
    Image& image = CreateImage(parent, std::move(name), color, std::move(sprite));
    Button& button = image.gameObject().AddComponent<Button>();
    button.targetGraphic = &image;
    return button;
}

Slider& UiFactory::CreateSlider(RectTransform& parent, std::string name, Color background, Color fill) {
    Scene::ConstructionScope scope(parent.scene());
    Image& back = CreateImage(parent, std::move(name), background);
    back.raycastTarget = false;
    back.rectTransform().sizeDelta = {400.0f, 40.0f};
    Image& bar = CreateImage(back.rectTransform(), "Fill", fill);
    bar.raycastTarget = false;
    bar.rectTransform().StretchToParent();
    Slider& slider = back.gameObject().AddComponent<Slider>();
    // Must be set before the scope closes: the slider's Awake returns without drawing when
    // fillRect is null. With it set, Awake applies the initial value 0 on bounds 0 to 1 and moves
    // the fill's anchorMax.x to 0, so a new bar starts empty.
    slider.fillRect = &bar.rectTransform();
    return slider;
}

FloatingJoystick& UiFactory::CreateFloatingJoystick(RectTransform& parent, std::string name) {
    Scene::ConstructionScope scope(parent.scene());
    Image& area = CreateImage(parent, std::move(name), Color::clear());
    area.rectTransform().SetAnchors({0.0f, 0.0f}, {1.0f, 0.5f});
    // Zero offsets make the area match its anchors exactly: under a 1000 by 2000 parent it is 1000
    // by 1000.
    area.rectTransform().SetOffsets(Vector2::zero(), Vector2::zero());
    Image& base =
        CreateImage(area.rectTransform(), "Background", Color(1.0f, 1.0f, 1.0f, 0.5f), "JoystickBase");
    // Base and knob both decline pointers, so a press on either is left to the area behind them,
    // whose object carries the joystick.
    base.raycastTarget = false;
    base.rectTransform().sizeDelta = {256.0f, 256.0f};
    Image& knob = CreateImage(base.rectTransform(), "Handle", Color::white(), "JoystickHandle");
    knob.raycastTarget = false;
    knob.rectTransform().sizeDelta = {128.0f, 128.0f};
    FloatingJoystick& joystick = area.gameObject().AddComponent<FloatingJoystick>();
    joystick.background = &base.rectTransform();
    joystick.handle = &knob.rectTransform();
    // Equals half the base's width of 256, so resizing the base calls for a new value here too.
    joystick.handleRange = 128.0f;
    return joystick;
}

RectTransform& UiFactory::CloneUnder(const Template& entry, RectTransform& container) {
    Scene& scene = container.scene();
    RectTransform* root = nullptr;
    {
        // Held open across the re-parenting so the copy's Awake already sees its container.
        Scene::ConstructionScope scope(scene);
        GameObject& copy = entry.Instantiate(scene);
        copy.transform().SetParent(&container.transform(), false);
        root = copy.GetComponent<RectTransform>();
        WB_ASSERT(root != nullptr, "an entry cloned under a UI container needs a RectTransform on its root");
    }
    // Runs after the scope has closed, so the copy has awoken before the container is laid out.
    // This is why root is declared outside the block.
    if (LayoutGroup* layout = container.gameObject().GetComponent<LayoutGroup>()) layout->Rebuild();
    return *root;
}

}  // namespace wb
