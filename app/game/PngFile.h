#pragma once

#include <string>

#include "platform/render/RenderedFrame.h"

namespace wb::app {

// Writes a rendered frame (rows bottom-up, as OpenGL reads them) as a PNG with the top row first. False
// when the file cannot be written.
bool WritePng(const std::string& path, const RenderedFrame& frame);

}  // namespace wb::app
