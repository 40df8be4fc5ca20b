#include "feel/DamageNumbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"

namespace wb {

namespace {

// A label's box, in font heights: wide enough for five digits.
constexpr float kLabelWidthInFontSizes = 4.0f;
constexpr float kLabelHeightInFontSizes = 1.4f;

Color WithAlpha(Color c, const float alpha) {
    c.a *= alpha;
    return c;
}

}  // namespace

void DamageNumbers::Awake() {
    RectTransform& parent = *gameObject().GetComponent<RectTransform>();
    canvas = parent.canvas();
    const float size = static_cast<float>(look.fontSize);
    const Vector2 box{size * kLabelWidthInFontSizes, size * kLabelHeightInFontSizes};
    labels.resize(static_cast<size_t>(std::max(look.maxLabels, 0)));
    for (Label& label : labels) {
        label.rect = &UiFactory::CreateRect(parent, "DamageNumber");
        label.rect->sizeDelta = box;
        Text& text = UiFactory::CreateText(*label.rect, "Amount", "", look.fontSize);
        text.rectTransform().StretchToParent();
        text.outlineWidth = look.outlineWidth;
        text.outlineColor = look.outlineColor;
        label.text = &text;
        Retire(label);
    }
}

void DamageNumbers::Show(const void* const target, const Vector3 at, const float damage) {
    if (labels.empty()) return;
    Label& label = LabelFor(target);
    const bool merged = label.live && label.target == target;
    if (!merged) {
        label.target = target;
        label.amount = 0.0f;
        label.age = 0.0f;
        label.live = true;
    }
    label.anchor = at;
    label.popAge = 0.0f;
    SetAmount(label, label.amount + damage);
}

DamageNumbers::Label& DamageNumbers::LabelFor(const void* const target) {
    Label* oldest = &labels.front();
    for (Label& label : labels) {
        if (label.live && label.target == target && label.age < look.mergeSeconds) return label;
        if (!label.live) {
            if (oldest->live) oldest = &label;
        } else if (oldest->live && label.age > oldest->age) {
            oldest = &label;
        }
    }
    // A free label when there is one, else the one shown longest; either way it starts afresh.
    oldest->live = false;
    return *oldest;
}

void DamageNumbers::SetAmount(Label& label, const float amount) const {
    label.amount = amount;
    // Whole points, and never 0 for a hit that did something.
    const long shown = std::max(1L, std::lround(amount));
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, shown).ptr;
    label.text->text.assign(digits, end);
}

void DamageNumbers::LateUpdate() {
    const float dt = time().deltaTime;
    for (Label& label : labels) {
        if (!label.live) continue;
        // Found once: a search of the scene every frame would cost more than all the labels.
        if (!view) view = Camera::main(scene());
        const Camera* const camera = view;
        label.age += dt;
        label.popAge += dt;
        if (label.age >= look.lifeSeconds) {
            Retire(label);
            continue;
        }
        Place(label, camera);
    }
}

void DamageNumbers::Place(Label& label, const Camera* const camera) const {
    const float life = label.age / look.lifeSeconds;
    const float fade =
        life <= look.holdFraction ? 1.0f : 1.0f - (life - look.holdFraction) / (1.0f - look.holdFraction);
    Vector3 screen{0.0f, 0.0f, -1.0f};
    if (camera) screen = camera->WorldToScreenPoint(label.anchor + Vector3::up() * look.heightAbove);
    // Behind the camera there is nothing to show.
    label.alpha = screen.z > 0.0f ? std::clamp(fade, 0.0f, 1.0f) : 0.0f;
    const float pixels = canvas ? canvas->scaleFactor() : 1.0f;
    // Eased out: quick at first, settling as it fades.
    const float climb = 1.0f - (1.0f - life) * (1.0f - life);
    label.rect->SetScreenPosition({screen.x, screen.y + look.rise * climb * pixels});
    const float pop = look.popSeconds > 0.0f ? std::clamp(label.popAge / look.popSeconds, 0.0f, 1.0f) : 1.0f;
    const float scale = look.popScale + (1.0f - look.popScale) * pop;
    label.rect->transform().SetLocalScale({scale, scale, 1.0f});
    // The rim fades with the text.
    label.text->color = WithAlpha(look.color, label.alpha);
}

void DamageNumbers::Retire(Label& label) const {
    label.live = false;
    label.target = nullptr;
    label.alpha = 0.0f;
    // Left active, empty and clear rather than switched off: a label comes and goes many times a second in a
    // crowd, and switching a tree of objects on and off costs far more than drawing nothing.
    label.text->text.clear();
    label.text->color = Color::clear();
}

int DamageNumbers::liveCount() const {
    return static_cast<int>(
        std::count_if(labels.begin(), labels.end(), [](const Label& l) { return l.live; }));
}

DamageNumbers::LabelState DamageNumbers::label(const int index) const {
    const Label& l = labels.at(static_cast<size_t>(index));
    return {l.live, l.amount, l.text->text, l.rect->screenPosition(), l.alpha};
}

}  // namespace wb
