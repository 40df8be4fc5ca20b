/*
 * Mirrors an in-memory table in one JSON file. Opening prepares the folder, sweeps out old
 * temporaries and loads the file; after that, saves enter through Written, and each one rewrites
 * the whole table. Three members carry the state between calls: `persistent` switches saving off,
 * `unsaved` remembers a failed save, and `known` identifies the file this store last saw, so that
 * Save can notice a foreign change.
 */
#include "platform/storage/FileKeyValueStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <system_error>
#include <utility>

namespace wb {

namespace {

namespace fs = std::filesystem;

// A temporary file this old cannot be a write in progress (one takes milliseconds): its game crashed.
constexpr std::chrono::hours kStaleTemporaryAge{1};

// Every temporary file of this process gets a number of its own, so that two stores of one process on one
// folder never share one either.
std::atomic<unsigned long long> temporaryCount{0};

bool ReadWholeFile(const fs::path& path, std::string& text, std::string& error) {
    std::FILE* in = std::fopen(path.string().c_str(), "rb");
    if (!in) {
        error = std::strerror(errno);
        return false;
    }
    char buffer[4096];
    size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, in)) > 0) text.append(buffer, got);
    // fread returns 0 both at the end and on an error; only ferror tells them apart, and it must
    // be asked before fclose.
    const bool failed = std::ferror(in) != 0;
    std::fclose(in);
    if (failed) error = "read error";
    return !failed;
}

// Makes the rename itself durable: the folder's entry must reach the disk too.
void SyncFolder(const fs::path& folder) {
    const int fd = ::open(folder.string().c_str(), O_RDONLY | O_CLOEXEC);
    // Best effort: the rename has already happened, so a failure here does not fail the save.
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// `<prefix>` alone, or `<prefix>-<digits>-<digits>`.
bool IsTemporaryName(const std::string& name, const std::string& prefix) {
    if (name.compare(0, prefix.size(), prefix) != 0) return false;
    size_t at = prefix.size();
    if (at == name.size()) return true;
    // After the prefix, `-412-7` passes: the first round stops at the second dash, the next ends
    // the name at part 1. `-412` ends at part 0 and `-412-7x` has a tail, so both are refused.
    for (int part = 0; part < 2; ++part) {
        if (name[at] != '-') return false;
        const size_t digits = ++at;
        while (at < name.size() && std::isdigit(static_cast<unsigned char>(name[at]))) ++at;
        if (at == digits) return false;
        if (at == name.size()) return part == 1;
    }
    return false;
}

}  // namespace

FileKeyValueStore::FileKeyValueStore(fs::path dataFolder, WriteFunction writeFunction)
    : folder(std::move(dataFolder)),
      file(folder / kFileName),
      write(std::move(writeFunction)) {
    persistent = EnsureDataFolder(folder, "key-value store");
    // Without a folder the table stays empty and Save returns at once.
    if (!persistent) return;
    RemoveStaleTemporaries();
    Load();
}

std::optional<FileKeyValueStore::FileIdentity> FileKeyValueStore::IdentityOf(const fs::path& path) {
    struct stat info {};
    if (::stat(path.string().c_str(), &info) != 0) return std::nullopt;
    FileIdentity identity;
    identity.device = info.st_dev;
    identity.inode = info.st_ino;
    identity.size = info.st_size;
    identity.modifiedNs =
        static_cast<long long>(info.st_mtim.tv_sec) * 1'000'000'000LL + info.st_mtim.tv_nsec;
    return identity;
}

void FileKeyValueStore::Load() {
    // Taken before reading, so a file replaced during the read no longer matches and the next save
    // reports it.
    known = IdentityOf(file);
    std::error_code error;
    const fs::file_status status = fs::status(file, error);
    // Tested before `error`, which may also be set for a missing file.
    if (status.type() == fs::file_type::not_found) return;

    std::string problem;
    std::string text;
    if (error)
        problem = error.message();
    else if (!fs::is_regular_file(status))
        problem = "not a regular file";
    else if (ReadWholeFile(file, text, problem))
        KeyValueTable::FromJson(text, values, problem);
    // FromJson fills `problem` whenever it fails, so its return value is not needed.
    if (!problem.empty()) KeepAside(problem);
}

void FileKeyValueStore::KeepAside(const std::string& problem) {
    values.Clear();
    std::error_code error;
    fs::path backup;
    for (int n = 1;; ++n) {
        backup = file;
        backup += ".corrupt-" + std::to_string(n);
        // symlink_status does not follow links, so even a dangling link counts as a taken name and
        // is not renamed over.
        if (!fs::exists(fs::symlink_status(backup, error))) break;
    }
    fs::rename(file, backup, error);
    if (error) {
        // From here on Save does nothing, which keeps the unreadable file from being replaced.
        persistent = false;
        std::fprintf(
            stderr,
            "wingbound: the store file %s cannot be read (%s) nor moved aside to %s (%s); play goes on "
            "with an empty store that is not saved\n",
            file.string().c_str(), problem.c_str(), backup.string().c_str(), error.message().c_str());
        return;
    }
    // Nothing is left at the store's path, so the next save expects no file there and does not
    // warn.
    known.reset();
    std::fprintf(
        stderr,
        "wingbound: the store file %s cannot be read (%s); it was kept as %s and play goes on with an "
        "empty store\n",
        file.string().c_str(), problem.c_str(), backup.string().c_str());
}

void FileKeyValueStore::RemoveStaleTemporaries() const {
    // The plain `store.json.tmp` of older versions, and this version's `store.json.tmp-<pid>-<count>`.
    const std::string prefix = std::string(kFileName) + ".tmp";
    const fs::file_time_type staleBefore = fs::file_time_type::clock::now() - kStaleTemporaryAge;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (!IsTemporaryName(it->path().filename().string(), prefix)) continue;
        std::error_code ignored;
        // A failed time query yields the earliest possible time, which would look stale; `ignored`
        // is therefore tested last and keeps such a file.
        if (!it->is_regular_file(ignored) || it->last_write_time(ignored) >= staleBefore || ignored) continue;
        fs::remove(it->path(), ignored);
    }
}

fs::path FileKeyValueStore::NextTemporary() {
    fs::path temporary = file;
    // The third temporary of process 412 ends in `.tmp-412-3`; IsTemporaryName must keep accepting
    // this form, or leftovers stay forever.
    temporary += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(++temporaryCount);
    return temporary;
}

// Writes `text` to a new file at `path` and waits until the disk has it.
bool FileKeyValueStore::WriteDurably(const fs::path& path, const std::string& text,
                                     std::string& error) const {
    const int fd = ::open(path.string().c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    // Under emscripten fsync has nothing to wait for and succeeds.
    bool ok = WriteAll(write, fd, text) == text.size() && ::fsync(fd) == 0;
    // Read before close, which can change errno.
    if (!ok) error = std::strerror(errno);
    // A failed close fails the write too, but does not hide an earlier error.
    if (::close(fd) != 0 && ok) {
        error = std::strerror(errno);
        ok = false;
    }
    return ok;
}

void FileKeyValueStore::Save() {
    if (!persistent) return;
    const fs::path temporary = NextTemporary();
    std::string problem;
    std::error_code error;
    std::optional<FileIdentity> before;
    std::optional<FileIdentity> written;
    if (WriteDurably(temporary, values.ToJson(), problem)) {
        before = IdentityOf(file);
        // Measured before the rename, which keeps inode, size and modification time; measuring
        // `file` afterwards could pick up another game's save.
        written = IdentityOf(temporary);
        fs::rename(temporary, file, error);
        if (error) problem = error.message();
    }
    unsaved = !problem.empty();
    if (unsaved) {
        // `problem` already holds the message, so reusing `error` loses nothing.
        fs::remove(temporary, error);
        std::fprintf(stderr, "wingbound: cannot save the store file %s: %s\n", file.string().c_str(),
                     problem.c_str());
        return;
    }
    SyncFolder(folder);
    // Two empty identities compare equal, so the first save into an empty folder prints nothing.
    if (before != known)
        std::fprintf(stderr,
                     "wingbound: the store file %s changed on disk since this game last read or wrote it "
                     "(another game on the same data folder?); this game's values replace it\n",
                     file.string().c_str());
    known = written;
}

void FileKeyValueStore::Written(const bool changed) {
    // After a failed write every later change writes again, to catch up.
    if (changed || unsaved) Save();
}

}  // namespace wb
