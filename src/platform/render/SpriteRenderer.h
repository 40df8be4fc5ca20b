#pragma once

#include <string>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/render/Renderer.h"

namespace wb {

// A flat textured quad in the object's x/y plane (lay it on the ground by rotating the object). The
// colour tints the sprite; fades tween color.a.
class SpriteRenderer : public Renderer {
public:
    Color color = Color::white();
    // Name of the sprite image the backend draws; empty draws a plain quad in `color`.
    std::string sprite;
    // Size of the quad in world units before the object's scale.
    Vector2 size = Vector2::one();
    bool flipX = false;
    bool flipY = false;
};

}  // namespace wb
