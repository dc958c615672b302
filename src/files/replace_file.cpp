#include "files/replace_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <random>
#include <system_error>

#include "files/open_file.h"

namespace tessaron {

namespace {

namespace fs = std::filesystem;

constexpr const char* TemporarySuffix = ".tmp";
constexpr size_t RandomDigits = 16;

// Where the bytes finally go: through a symbolic link to its target, so the link survives.
fs::path FinalTarget(const fs::path& path) {
    std::error_code ec;
    if (fs::is_symlink(fs::symlink_status(path, ec))) {
        fs::path resolved = fs::canonical(path, ec);
        if (!ec) return resolved;
    }
    return path;
}

fs::path FolderOf(const fs::path& target) {
    const fs::path parent = target.parent_path();
    return parent.empty() ? fs::path(".") : parent;
}

bool WriteAllFd(int fd, const std::string& bytes, std::string& reason) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            reason = SystemErrorText(n < 0 ? errno : ENOSPC);
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

void SyncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// A temporary is being written while its writer holds a lock on it; one nobody holds was left
// by a save that never finished.
void RemoveStaleTemporaries(const fs::path& target) {
    const fs::path folder = FolderOf(target);
    const std::string name = target.filename().string();
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path candidate = it->path();
        if (!IsTemporaryNameFor(candidate.filename().string(), name)) continue;
        const int fd = ::open(candidate.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY);
        if (fd < 0) continue;
        struct stat st {};
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlink(candidate.c_str());
        ::close(fd);
    }
}

// A new file beside target that nobody else uses, with the given permissions and locked
// while it is written; -1 when none can be created.
int CreateTemporary(const fs::path& target, mode_t mode, bool exactMode, fs::path& temporary,
                    std::string& reason) {
    std::random_device seed;
    std::mt19937_64 random(seed());
    for (int attempt = 0; attempt < 16; ++attempt) {
        char suffix[32];
        std::snprintf(suffix, sizeof suffix, ".%016llx%s", static_cast<unsigned long long>(random()),
                      TemporarySuffix);
        temporary = target;
        temporary.replace_filename("." + target.filename().string() + suffix);
        // O_EXCL: fail rather than reuse a file that already exists. The umask can only take
        // permissions away; fchmod sets exactly the target's before any byte is written.
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode);
        if (fd >= 0) {
            ::flock(fd, LOCK_EX | LOCK_NB);
            if (exactMode && ::fchmod(fd, mode) != 0) {
                reason = SystemErrorText(errno);
                ::close(fd);
                ::unlink(temporary.c_str());
                return -1;
            }
            return fd;
        }
        if (errno != EEXIST) break;
    }
    reason = SystemErrorText(errno);
    return -1;
}

bool WriteDirectly(const fs::path& target, const std::string& bytes, std::string& reason) {
    std::FILE* file =
        OpenFile(target.string(), FileUse::Replace, FileKinds::RegularOrCharacterDevice, reason);
    if (!file) return false;
    const bool written = WriteAllFd(::fileno(file), bytes, reason);
    std::fclose(file);
    return written;
}

}  // namespace

bool IsTemporaryNameFor(const std::string& name, const std::string& targetFileName) {
    const std::string head = "." + targetFileName + ".";
    const std::string tail = TemporarySuffix;
    if (name.size() != head.size() + RandomDigits + tail.size()) return false;
    if (name.compare(0, head.size(), head) != 0 || !name.ends_with(tail)) return false;
    for (size_t i = head.size(); i < head.size() + RandomDigits; ++i) {
        const char c = name[i];
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

bool ReplaceFileContent(const std::string& path, const std::string& bytes, std::string& reason) {
    const fs::path target = FinalTarget(path);
    struct stat st {};
    const bool exists = ::stat(target.c_str(), &st) == 0;
    if (exists && !S_ISREG(st.st_mode)) {
        if (!S_ISCHR(st.st_mode)) {
            reason = NotRegularFileText;
            return false;
        }
        return WriteDirectly(target, bytes, reason);
    }
    RemoveStaleTemporaries(target);
    // A new file gets what a plain create would give it (0666 less the umask).
    const mode_t mode = exists ? (st.st_mode & 07777) : 0666;
    fs::path temporary;
    const int fd = CreateTemporary(target, mode, exists, temporary, reason);
    if (fd < 0) return false;
    bool ok = WriteAllFd(fd, bytes, reason);
    if (ok && ::fsync(fd) != 0) {
        reason = SystemErrorText(errno);
        ok = false;
    }
    // Renamed while still open and locked, so that no other save takes it for a stale one.
    if (ok && ::rename(temporary.c_str(), target.c_str()) != 0) {
        reason = SystemErrorText(errno);
        ok = false;
    }
    if (!ok) ::unlink(temporary.c_str());
    ::close(fd);
    if (ok) SyncFolder(FolderOf(target));
    return ok;
}

}  // namespace tessaron
