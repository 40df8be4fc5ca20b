/*
 * Picks the data folder from the environment and, as a separate step, makes sure that it exists.
 */
#include "platform/storage/DataFolder.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>

namespace wb {

namespace {

constexpr const char* kAppFolder = "wingbound";

}  // namespace

std::filesystem::path DefaultDataFolder() {
    // As the XDG rules say, a relative XDG_DATA_HOME is ignored.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // An empty variable counts as unset, here and for HOME; with `/srv/data` the result is
    // `/srv/data/wingbound`.
    if (xdg && *xdg && std::filesystem::path(xdg).is_absolute())
        return std::filesystem::path(xdg) / kAppFolder;
    const char* home = std::getenv("HOME");
    if (home && *home) return std::filesystem::path(home) / ".local" / "share" / kAppFolder;
    return {};
}

bool EnsureDataFolder(const std::filesystem::path& folder, const std::string_view purpose) {
    const std::string what(purpose);
    // The empty path is how DefaultDataFolder reports that it found no usable variable.
    if (folder.empty()) {
        std::fprintf(stderr, "wingbound: no data folder for the %s (neither XDG_DATA_HOME nor HOME is set)\n",
                     what.c_str());
        return false;
    }
    std::error_code error;
    if (std::filesystem::is_directory(folder, error)) return true;
    // Overwrites the error that the check above can leave for a missing folder, so only a failed
    // creation counts below.
    std::filesystem::create_directories(folder, error);
    if (error || !std::filesystem::is_directory(folder)) {
        std::fprintf(stderr, "wingbound: cannot create the data folder %s for the %s: %s\n",
                     folder.string().c_str(), what.c_str(),
                     error ? error.message().c_str() : "a file of that name is in the way");
        return false;
    }
    return true;
}

}  // namespace wb
