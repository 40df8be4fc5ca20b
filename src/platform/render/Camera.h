#pragma once

#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/render/RenderedFrame.h"

namespace wb {

class Scene;

// Where the scene is seen from: the object's position and forward axis, a perspective (or orthographic)
// projection and the size of the image it renders. After-render hooks receive each finished frame
// (the frame recorder is one); the backend reads pixels back only for a camera that has hooks.
class Camera : public Component {
public:
    using AfterRenderHook = std::function<void(const RenderedFrame&)>;

    // Vertical, in degrees (on a screen wider than tall, see turnsWithScreen).
    float fieldOfView = 60.0f;
    // A phone turned sideways shows the view turned with it: across its short side the world it showed
    // across its short side upright, so that everything keeps its size on the screen instead of shrinking
    // to fit the short height. Without it the vertical field of view stays fieldOfView whatever the shape.
    bool turnsWithScreen = false;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    Color backgroundColor = Color::FromBytes(49, 77, 121);
    bool orthographic = false;
    // Half the view's height in world units, when orthographic.
    float orthographicSize = 5.0f;
    // Moves only the drawn view, along the camera's own axes (x right, y up, z forward): a shake. The
    // transform, which the game reads for what is seen and aimed at, stays where it is, and so do
    // WorldToScreenPoint and everything else here.
    Vector3 viewOffset;

    // The scene's main camera: the first active, enabled camera whose object is tagged "MainCamera";
    // nullptr when there is none.
    static Camera* main(const Scene& scene);
    static constexpr const char* kMainCameraTag = "MainCamera";

    // A world point in this camera's image: x and y in pixels from the bottom left, z the distance in front
    // of the camera along its forward axis (negative behind it).
    Vector3 WorldToScreenPoint(Vector3 worldPoint) const;

    // Where the image is drawn from: the transform's position moved by viewOffset. Only renderers read it.
    Vector3 drawnPosition() const;

    // The target's size when one is set, otherwise the engine's screen.
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;
    // The vertical field of view, in degrees, drawn on an image of this aspect (width / height).
    float VerticalFieldOfView(float imageAspect) const;
    // Renders into an image of this size instead of the screen.
    void SetTargetSize(int width, int height);
    void ClearTargetSize();
    bool hasTargetSize() const { return targetWidth > 0; }

    // Returns an id for RemoveAfterRenderHook. A hook added while frames are being delivered is first
    // called with the next frame. The owner of a hook removes it before it goes away.
    int AddAfterRenderHook(AfterRenderHook hook);
    // Safe from inside a hook, including the hook itself.
    void RemoveAfterRenderHook(int id);
    bool hasAfterRenderHooks() const;

    // Called by the render backend once per rendered frame of this camera.
    void DeliverFrame(const RenderedFrame& frame);

private:
    struct Hook {
        int id = 0;
        AfterRenderHook call;
    };

    std::vector<Hook> hooks;
    // Hooks added during delivery wait here, so the list being walked never reallocates under a running hook.
    std::vector<Hook> addedDuringDelivery;
    int nextHookId = 1;
    int targetWidth = 0;
    int targetHeight = 0;
    bool delivering = false;
};

}  // namespace wb
