#pragma once

#include <filesystem>
#include <string_view>

namespace wb {

// Where the game keeps what must survive a restart: `$XDG_DATA_HOME/wingbound` when that variable holds an
// absolute path, else `$HOME/.local/share/wingbound`; empty when neither is set. Only computed here: the
// stores and sinks create it when they first need it.
std::filesystem::path DefaultDataFolder();

// Creates `folder` and its parents when missing. On failure writes one line on standard error naming the
// folder, what it was wanted for and why it failed, and returns false.
bool EnsureDataFolder(const std::filesystem::path& folder, std::string_view purpose);

}  // namespace wb
