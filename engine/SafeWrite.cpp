// Writing files beside their names and renaming them into place, as one result.
#include "SafeWrite.h"

#include <cerrno>
#include <exception>
#include <filesystem>
#include <set>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

int FileCalls::create(const std::string& path, int& fd) {
    // O_EXCL makes creation fail with EEXIST when the name is taken, which writeBeside's retry
    // loop relies on. The mode is still reduced by the umask.
    fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    return fd < 0 ? errno : 0;
}

void FileCalls::copyAccess(int fd, const std::string& like) {
    // When `like` cannot be read, its permissions and owner are not copied. fchmod and fchown
    // failures are ignored, so the write goes on with the default access.
    struct stat old {};
    if (::stat(like.c_str(), &old) != 0)
        return;
    (void)::fchmod(fd, old.st_mode & 07777);
    (void)!::fchown(fd, old.st_uid, old.st_gid);
}

int FileCalls::write(int fd, std::string_view bytes) {
    // write may take fewer bytes than offered, so the loop resubmits the rest. Interrupted calls
    // are retried, and any other failure returns its errno.
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

int FileCalls::sync(int fd) {
    return ::fsync(fd) != 0 ? errno : 0;
}

int FileCalls::close(int fd) {
    return ::close(fd) != 0 ? errno : 0;
}

int FileCalls::rename(const std::string& from, const std::string& to) {
    return ::rename(from.c_str(), to.c_str()) != 0 ? errno : 0;
}

int FileCalls::remove(const std::string& path) {
    return ::unlink(path.c_str()) != 0 ? errno : 0;
}

bool FileCalls::exists(const std::string& path) {
    struct stat info {};
    // lstat counts a symbolic link, even one whose target is missing, as existing.
    return ::lstat(path.c_str(), &info) == 0;
}

bool FileCalls::cutShort(const std::string& path, std::string_view ending) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info {};
    std::string tail(ending.size(), '\0');
    const off_t size = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) ? info.st_size : 0;
    // The result is true only for a non-empty regular file that is shorter than `ending`, whose
    // tail cannot be read in full, or whose tail differs from `ending`. Unopenable, empty and
    // non-regular files give false.
    const bool cut = size > 0 && (size < static_cast<off_t>(ending.size()) ||
                                  ::pread(fd, tail.data(), tail.size(),
                                          size - static_cast<off_t>(ending.size())) !=
                                      static_cast<ssize_t>(tail.size()) ||
                                  tail != ending);
    ::close(fd);
    return cut;
}

void FileCalls::syncFolder(const std::string& folder) {
    // The folder itself is flushed so that the renames made in it persist. An empty folder means
    // the current directory.
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return;
    (void)::fsync(fd);
    ::close(fd);
}

FileCalls& SystemFileCalls() {
    // There is one shared instance, built on first use.
    static FileCalls calls;
    return calls;
}

namespace {

namespace fs = std::filesystem;

std::string systemError(int error) {
    return std::generic_category().message(error);
}

// The temporary names beside `path`: ".NAME.tmpPID-N" for a new file, ".NAME.oldPID-N" for a
// previous one set aside.
std::string sideName(const std::string& path, const char* kind, int attempt) {
    const fs::path p(path);
    // For example, "data/a.prj" with ".tmp", process 1234 and attempt 0 gives
    // "data/.a.prj.tmp1234-0".
    return (p.parent_path() / ("." + p.filename().string() + kind + std::to_string(::getpid()) +
                               "-" + std::to_string(attempt)))
        .string();
}

// Removes the temporary files beside `path` that a process which has ended left (killed
// while it wrote). Those of running processes are theirs.
void removeLeftovers(const std::string& path, FileCalls& calls) {
    const fs::path p(path);
    const fs::path folder = p.parent_path().empty() ? fs::path(".") : p.parent_path();
    const std::string stem = "." + p.filename().string();
    std::error_code error;
    std::vector<std::string> leftovers;
    // The error_code overloads end the scan silently on an unreadable folder instead of throwing.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        for (const char* kind : {".tmp", ".old"}) {
            const std::string prefix = stem + kind;
            if (name.rfind(prefix, 0) != 0)
                continue;
            const std::size_t dash = name.find('-', prefix.size());
            // At least one digit must lie between the prefix and the dash.
            if (dash == std::string::npos || dash == prefix.size())
                continue;
            const std::string digits = name.substr(prefix.size(), dash - prefix.size());
            // At most nine digits are accepted, so stol cannot overflow and the value fits a
            // pid_t.
            if (digits.find_first_not_of("0123456789") != std::string::npos || digits.size() > 9)
                continue;
            const pid_t pid = static_cast<pid_t>(std::stol(digits));
            // kill with signal 0 only tests for the process. ESRCH means it is gone, while EPERM
            // means it exists under another user, so its file is kept.
            if (pid != ::getpid() && ::kill(pid, 0) != 0 && errno == ESRCH)
                leftovers.push_back(it->path().string());
        }
    }
    // Files are removed only after the scan, so the folder is not changed while it is being
    // iterated.
    for (const std::string& leftover : leftovers)
        calls.remove(leftover);
}

// Step 1 for one file: its contents in a new temporary file beside it, flushed. Returns 0 or
// the errno value; `temporary` names the file (which is gone again after a failure).
int writeBeside(const FileToWrite& file, std::string& temporary, FileCalls& calls) {
    int fd = -1;
    // The loop starts at EEXIST so that it runs at least once. It tries up to 100 attempt numbers
    // while the name is taken.
    int error = EEXIST;
    for (int attempt = 0; attempt < 100 && error == EEXIST; ++attempt) {
        temporary = sideName(file.path, ".tmp", attempt);
        error = calls.create(temporary, fd);
    }
    if (error != 0) {
        temporary.clear();
        return error;
    }
    if (calls.exists(file.path))
        calls.copyAccess(fd, file.path);
    error = calls.write(fd, file.bytes);
    if (error == 0)
        error = calls.sync(fd);
    // close runs even after a failed write or sync to release the descriptor. The first error
    // wins.
    const int closed = calls.close(fd);
    if (error == 0)
        error = closed;
    if (error != 0) {
        calls.remove(temporary);
        temporary.clear();
    }
    return error;
}

// The renames of step 2, each onto a free name, so that each can be undone.
class Renames {
public:
    explicit Renames(FileCalls& calls) : m_calls(calls) {}

    int move(const std::string& from, const std::string& to) {
        const int error = m_calls.rename(from, to);
        if (error == 0)
            m_done.emplace_back(from, to);
        return error;
    }

    // Moves `path` to a free temporary name beside it; "" when that fails (`error` set).
    std::string setAside(const std::string& path, int& error) {
        // Taken names are skipped. The first free name gets exactly one rename attempt, whose
        // result is returned.
        for (int attempt = 0; attempt < 100; ++attempt) {
            const std::string aside = sideName(path, ".old", attempt);
            if (m_calls.exists(aside))
                continue;
            error = move(path, aside);
            return error == 0 ? aside : std::string();
        }
        error = EEXIST;
        return {};
    }

    // Undoes the renames, the last first; says which could not be undone.
    std::vector<std::string> undo() {
        std::vector<std::string> notUndone;
        // Renames are undone in reverse order so that a name freed by a later rename is available
        // again for an earlier one.
        for (auto it = m_done.rbegin(); it != m_done.rend(); ++it) {
            if (const int error = m_calls.rename(it->second, it->first); error != 0)
                notUndone.push_back(it->first + " is left as " + it->second + " (" +
                                    systemError(error) + ")");
        }
        m_done.clear();
        return notUndone;
    }

private:
    FileCalls& m_calls;
    std::vector<std::pair<std::string, std::string>> m_done;
};

WriteOutcome writeSafely(const std::vector<FileToWrite>& files, FileCalls& calls) {
    WriteOutcome outcome;
    for (const FileToWrite& file : files)
        removeLeftovers(file.path, calls);

    std::vector<std::string> temporaries(files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (const int error = writeBeside(files[i], temporaries[i], calls); error != 0)
            outcome.failures.push_back({files[i].path, systemError(error)});
    }
    auto removeTemporaries = [&] {
        for (const std::string& temporary : temporaries)
            if (!temporary.empty() && calls.exists(temporary))
                calls.remove(temporary);
    };
    // A failure here happens before any rename, so every existing file is untouched.
    if (!outcome.failures.empty()) {
        removeTemporaries();
        return outcome;
    }

    Renames renames(calls);
    std::vector<std::string> setAside;
    for (std::size_t i = 0; i < files.size(); ++i) {
        const FileToWrite& file = files[i];
        const bool last = i + 1 == files.size();
        int error = 0;
        if (calls.exists(file.path)) {
            // A file is moved to its backup name only when it ends with completeEnding. An
            // existing backup is set aside first so that undo can restore it.
            if (!file.backupPath.empty() && !calls.cutShort(file.path, file.completeEnding)) {
                if (calls.exists(file.backupPath)) {
                    const std::string aside = renames.setAside(file.backupPath, error);
                    if (!aside.empty())
                        setAside.push_back(aside);
                }
                if (error == 0)
                    error = renames.move(file.path, file.backupPath);
            } else if (!last) {
                const std::string aside = renames.setAside(file.path, error);
                if (!aside.empty())
                    setAside.push_back(aside);
            }
        }
        if (error == 0)
            error = renames.move(temporaries[i], file.path);
        if (error != 0) {
            outcome.failures.push_back({file.path, systemError(error)});
            outcome.notPutBack = renames.undo();
            // After undo the renamed temporaries are back under their temporary names, so this
            // removes them as well.
            removeTemporaries();
            return outcome;
        }
    }

    // Files set aside are deleted only after every rename has succeeded.
    for (const std::string& aside : setAside)
        calls.remove(aside);
    // The set syncs each folder once, however many of the files it holds.
    std::set<std::string> folders;
    for (const FileToWrite& file : files)
        folders.insert(fs::path(file.path).parent_path().string());
    for (const std::string& folder : folders)
        calls.syncFolder(folder);
    return outcome;
}

} // namespace

WriteOutcome WriteFilesSafely(const std::vector<FileToWrite>& files, FileCalls& calls) {
    try {
        return writeSafely(files, calls);
    } catch (const std::exception& e) {
        WriteOutcome outcome;
        // Any exception is reported as a failure of the first file, or of an empty path when there
        // are no files.
        outcome.failures.push_back({files.empty() ? std::string() : files.front().path, e.what()});
        return outcome;
    }
}

} // namespace engine
