#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "feel/FeelLook.h"
#include "platform/core/Component.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace wb {

class Camera;
class Canvas;
class RectTransform;
class Text;

// The damage of each hit, shown over its target on the screen canvas: the number pops in, rises and fades.
// The labels are made once in Awake (look.maxLabels of them) and reused: hits on one target close together
// add up in one label, and with every label in use the oldest is taken over, so a crowd of a thousand
// shows at most maxLabels. Goes on an element that spans the screen canvas.
class DamageNumbers : public Component {
public:
    DamageNumberLook look;
    // Seen through this camera; the scene's main camera when not set (found at the first use and kept).
    Camera* view = nullptr;

    // `target` only tells one target from another (it is never followed); `at` is where it stands now.
    void Show(const void* target, Vector3 at, float damage);

    // What a label shows, for tests and tools.
    struct LabelState {
        bool live = false;
        float amount = 0.0f;
        std::string_view text;
        Vector2 screenPosition;
        float alpha = 0.0f;
    };
    int labelCount() const { return static_cast<int>(labels.size()); }
    int liveCount() const;
    LabelState label(int index) const;

    void Awake() override;
    void LateUpdate() override;

private:
    struct Label {
        RectTransform* rect = nullptr;
        Text* text = nullptr;
        const void* target = nullptr;
        Vector3 anchor;
        float amount = 0.0f;
        float age = 0.0f;
        // Since the label last grew: a merged hit pops it again.
        float popAge = 0.0f;
        float alpha = 0.0f;
        bool live = false;
    };

    Label& LabelFor(const void* target);
    void SetAmount(Label& label, float amount) const;
    void Place(Label& label, const Camera* camera) const;
    void Retire(Label& label) const;

    std::vector<Label> labels;
    const Canvas* canvas = nullptr;
};

}  // namespace wb
