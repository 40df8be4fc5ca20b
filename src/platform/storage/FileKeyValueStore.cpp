#include "platform/storage/FileKeyValueStore.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <system_error>
#include <utility>

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <unistd.h>
#endif

namespace wb {

namespace {

namespace fs = std::filesystem;

bool ReadWholeFile(const fs::path& path, std::string& text, std::string& error) {
    std::FILE* in = std::fopen(path.string().c_str(), "rb");
    if (!in) {
        error = std::strerror(errno);
        return false;
    }
    char buffer[4096];
    size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, in)) > 0) text.append(buffer, got);
    const bool failed = std::ferror(in) != 0;
    std::fclose(in);
    if (failed) error = "read error";
    return !failed;
}

// Writes `text` to `path` and waits until the disk has it. Under emscripten fsync has nothing to wait for.
bool WriteFileDurably(const fs::path& path, const std::string& text, std::string& error) {
    std::FILE* out = std::fopen(path.string().c_str(), "wb");
    if (!out) {
        error = std::strerror(errno);
        return false;
    }
    bool ok = std::fwrite(text.data(), 1, text.size(), out) == text.size() && std::fflush(out) == 0;
#if defined(__unix__) || defined(__APPLE__)
    ok = ok && ::fsync(::fileno(out)) == 0;
#endif
    if (!ok) error = std::strerror(errno);
    if (std::fclose(out) != 0 && ok) {
        error = std::strerror(errno);
        ok = false;
    }
    return ok;
}

// Makes the rename itself durable: the folder's entry must reach the disk too.
void SyncFolder(const fs::path& folder) {
#if defined(__unix__) || defined(__APPLE__)
    const int fd = ::open(folder.string().c_str(), O_RDONLY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
#else
    (void)folder;
#endif
}

}  // namespace

FileKeyValueStore::FileKeyValueStore(fs::path dataFolder)
    : folder(std::move(dataFolder)),
      file(folder / kFileName) {
    persistent = EnsureDataFolder(folder, "key-value store");
    if (persistent) Load();
}

void FileKeyValueStore::Load() {
    std::error_code error;
    const fs::file_status status = fs::status(file, error);
    if (status.type() == fs::file_type::not_found) return;

    std::string problem;
    std::string text;
    if (error)
        problem = error.message();
    else if (!fs::is_regular_file(status))
        problem = "not a regular file";
    else if (ReadWholeFile(file, text, problem))
        KeyValueTable::FromJson(text, values, problem);
    if (!problem.empty()) KeepAside(problem);
}

void FileKeyValueStore::KeepAside(const std::string& problem) {
    values.Clear();
    std::error_code error;
    fs::path backup;
    for (int n = 1;; ++n) {
        backup = file;
        backup += ".corrupt-" + std::to_string(n);
        if (!fs::exists(fs::symlink_status(backup, error))) break;
    }
    fs::rename(file, backup, error);
    if (error) {
        persistent = false;
        std::fprintf(
            stderr,
            "wingbound: the store file %s cannot be read (%s) nor moved aside to %s (%s); play goes on "
            "with an empty store that is not saved\n",
            file.string().c_str(), problem.c_str(), backup.string().c_str(), error.message().c_str());
        return;
    }
    std::fprintf(
        stderr,
        "wingbound: the store file %s cannot be read (%s); it was kept as %s and play goes on with an "
        "empty store\n",
        file.string().c_str(), problem.c_str(), backup.string().c_str());
}

void FileKeyValueStore::Save() {
    if (!persistent) return;
    fs::path temporary = file;
    temporary += ".tmp";
    std::string problem;
    std::error_code error;
    if (WriteFileDurably(temporary, values.ToJson(), problem)) {
        fs::rename(temporary, file, error);
        if (error) problem = error.message();
    }
    unsaved = !problem.empty();
    if (unsaved) {
        fs::remove(temporary, error);
        std::fprintf(stderr, "wingbound: cannot save the store file %s: %s\n", file.string().c_str(),
                     problem.c_str());
        return;
    }
    SyncFolder(folder);
}

void FileKeyValueStore::Written(const bool changed) {
    // After a failed write every later change writes again, to catch up.
    if (changed || unsaved) Save();
}

}  // namespace wb
