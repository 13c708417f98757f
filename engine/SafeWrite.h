// Writing files so that none is ever found half written under its name: each is written
// beside its final name, flushed to the disk and only then renamed into place, and the files
// of one result are put in place together or not at all.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The file-system calls of a safe write, one virtual function each, so that a test can make
// any of them fail or look at the folder between them. The functions that return an int
// return 0 or the errno value of the failure.
class FileCalls {
public:
    FileCalls() = default;
    FileCalls(const FileCalls&) = delete;
    FileCalls& operator=(const FileCalls&) = delete;
    virtual ~FileCalls() = default;

    // Creates a file that must not exist yet and opens it for writing.
    virtual int create(const std::string& path, int& fd);
    // Gives the open file the permissions and, where allowed, the owner of the file `like`.
    virtual void copyAccess(int fd, const std::string& like);
    // Writes all the bytes.
    virtual int write(int fd, std::string_view bytes);
    // Flushes the file to the disk.
    virtual int sync(int fd);
    virtual int close(int fd);
    virtual int rename(const std::string& from, const std::string& to);
    virtual int remove(const std::string& path);
    // Whether anything has this name (a dangling link too).
    virtual bool exists(const std::string& path);
    // Whether the file is there, not empty, and does not end with `ending`: it was cut short
    // while it was written.
    virtual bool cutShort(const std::string& path, std::string_view ending);
    // Flushes the folder's entries (the renames) to the disk.
    virtual void syncFolder(const std::string& folder);
};

// The calls on the real file system.
FileCalls& SystemFileCalls();

// One file of a result.
struct FileToWrite {
    std::string path;
    std::string bytes;
    // Non-empty: the file in place is kept under this name before it is replaced, unless it
    // was cut short: it is not empty and does not end with `completeEnding` (a file written
    // before writes were safe, by a process that was killed). That one is replaced without
    // becoming the backup, so that the backup stays the last complete file. An empty file is
    // complete (the program empties contour.txt at start-up).
    std::string backupPath;
    std::string completeEnding = "\n";
};

struct WriteFailure {
    std::string path;   // the file the failure concerns
    std::string reason; // the system's words ("No space left on device"), or what went wrong
};

struct WriteOutcome {
    std::vector<WriteFailure> failures; // empty: every file is in place
    // After a failure in step 2, the renames that could not be undone, each as
    // "PATH is left as OTHER (REASON)"; empty: the previous files are as they were.
    std::vector<std::string> notPutBack;
};

// Writes `files` as one result:
// 1. Each file is written to a temporary file beside its final name (".NAME.tmpPID-N") and
//    flushed to the disk. If any of them fails (no space, no permission, a read-only file
//    system, a folder that is not there), every temporary file is removed and nothing else
//    has changed: the previous files and backups are as they were.
// 2. Then, in the order given, each previous file becomes its backup (or, for all but the
//    last file, is set aside under a temporary name) and the new file is renamed to its
//    name; the last file without backup replaces the previous one in one rename. If a rename
//    fails (a folder in which files may be written but not renamed), the renames made so far
//    are undone in reverse order, so the previous files and backups are back as they were.
// 3. The set-aside previous files are removed and the folders flushed.
// What this guarantees: a file under its final name is always complete, the previous one or
// the new one, since new contents arrive only by renaming a flushed file; a backup is always
// a complete previous file. What no file system offers is renaming several files at once: a
// process killed or a machine stopped during the few renames of step 2 can leave some files
// new and others old, or one file only under its backup name for the moment between its two
// renames. Temporary files that a killed process left are removed by the next write of the
// same name. Never throws.
WriteOutcome WriteFilesSafely(const std::vector<FileToWrite>& files,
                              FileCalls& calls = SystemFileCalls());

} // namespace engine
