#pragma once

namespace wb {

// The scenes of the game by name: the menu between runs and the scene of one run.
inline constexpr const char* kMenuSceneName = "Menu";
inline constexpr const char* kGameSceneName = "GameScene";

}  // namespace wb
