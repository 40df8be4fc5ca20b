#pragma once

#include <optional>
#include <string_view>

#include "platform/input/Input.h"

namespace wb {

// The engine key for a browser KeyboardEvent.code ("KeyW", "ArrowUp", "Digit1", "Escape", …): the key's
// place on the keyboard, whatever the layout prints on it, so W A S D steer on any layout. None for the
// keys the game does not read.
std::optional<Key> KeyFromBrowserCode(std::string_view code);

}  // namespace wb
