/*
 * Reads and replaces whole files with POSIX calls, and keeps the reason of a failure for
 * `LastError`. New content goes to a temporary file that is renamed over the target, so a reader
 * finds either the old content or the new; `Write` and `KeepCopy` share the helpers for this. A
 * gate can refuse a step and a read fault can fail a read, and both then take the same way out as
 * a real error.
 */
#include "engine/platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <limits>

#include "engine/core/StaticReset.h"

namespace Brimo::Files {
namespace {

namespace fs = std::filesystem;

Gate gate;
ReadFault readFault;
const StaticReset reset(gate, readFault);
// Each thread sees its own failures. Success does not clear the value, so it means something just
// after a failure.
thread_local std::error_code lastError;

/// Keeps the reason of a step that has just failed, before anything else can change `errno`.
bool Fail(std::error_code error = {errno, std::system_category()}) {
    // `errno` was already read in the default argument, at the place of the call. The false lets
    // callers write `step || Fail()`.
    lastError = error;
    return false;
}

// The counterpart of `Fail` for functions that return an optional.
std::nullopt_t Unreadable(std::error_code error = {errno, std::system_category()}) {
    Fail(error);
    return std::nullopt;
}

bool IsAllowed(Operation operation, const fs::path& path) {
    // A refused step fails as a broken disk would.
    return !gate || gate(operation, path) || Fail(std::make_error_code(std::errc::io_error));
}

// Owns an open file and closes it at the end of its scope. It cannot be copied, since two owners
// would close the same number twice. Opening may fail, so users must check for a negative `number`
// first. The close-on-exec flag keeps the file from programs that the game starts.
class Descriptor {
public:
    Descriptor(const fs::path& path, int flags, mode_t mode = 0)
        : number(open(path.c_str(), flags | O_CLOEXEC, mode)) {}
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() {
        if (number >= 0) close(number);
    }

    const int number;
};

// On failure a partly written file may remain; callers remove it.
bool WriteAndSync(const fs::path& file, std::string_view content, Access access) {
    // A leftover could be a link, or be readable by others.
    unlink(file.c_str());
    // With O_EXCL an existing name makes the call fail, so the file is surely new and the mode
    // given here applies to it.
    const Descriptor out(file, O_WRONLY | O_CREAT | O_EXCL, access == Access::OwnerOnly ? 0600 : 0644);
    if (out.number < 0) return Fail();
    // The system may take less than it was offered: after 4,096 of 10,000 bytes the loop goes on
    // with the other 5,904. An interrupted call is tried again.
    while (!content.empty()) {
        const ssize_t written = write(out.number, content.data(), content.size());
        if (written < 0 && errno != EINTR) return Fail();
        if (written > 0) content.remove_prefix(written);
    }
    // The content must be on the disk before the caller renames the file; otherwise a power cut
    // could leave the final name on an incomplete file.
    return fsync(out.number) == 0 || Fail();
}

fs::path FolderOf(const fs::path& file) {
    // A bare name such as "save.txt" has an empty parent, which can be neither opened nor created.
    return file.has_parent_path() ? file.parent_path() : ".";
}

}  // namespace

std::optional<std::string> Read(const fs::path& file) {
    return Read(file, std::numeric_limits<std::size_t>::max());
}

std::optional<std::string> Read(const fs::path& file, std::size_t mostBytes) {
    if (const std::optional<std::errc> fault = readFault ? readFault(file) : std::nullopt)
        return Unreadable(std::make_error_code(*fault));
    const Descriptor in(file, O_RDONLY);
    struct stat status;
    if (in.number < 0 || fstat(in.number, &status) != 0) return Unreadable();
    // A folder can be opened for reading too, and the size of a pipe or device does not tell how
    // much it will give.
    if (!S_ISREG(status.st_mode)) return Unreadable(std::make_error_code(std::errc::invalid_argument));
    // Checked before the buffer is allocated. A file of exactly `mostBytes` is accepted.
    if (static_cast<std::uintmax_t>(status.st_size) > mostBytes)
        return Unreadable(std::make_error_code(std::errc::file_too_large));
    // The size is fixed here, so bytes appended during the reading are left out.
    std::string content(status.st_size, '\0');
    for (std::size_t size = 0; size < content.size();) {
        const ssize_t count = read(in.number, content.data() + size, content.size() - size);
        // A file that shrinks under the reader is as bad as one that cannot be read.
        if (count == 0) return Unreadable(std::make_error_code(std::errc::io_error));
        if (count < 0 && errno != EINTR) return Unreadable();
        if (count > 0) size += count;
    }
    return content;
}

bool Write(const fs::path& file, std::string_view content, Access access) {
    // The temporary name lies in the target's folder, because a rename cannot cross file systems.
    const fs::path temporary = fs::path(file) += ".tmp";
    // The order matters: each step needs the one before it, and the first failure ends the chain.
    // The gate is asked about the final name, not the temporary one.
    if (IsAllowed(Operation::WriteTemporary, file) && CreateFolder(FolderOf(file), access) &&
        WriteAndSync(temporary, content, access) && Rename(temporary, file)) {
        return true;
    }
    // The reason is in `lastError` by now, so it does not matter that this call may change
    // `errno`.
    unlink(temporary.c_str());
    return false;
}

bool Remove(const fs::path& file) {
    return IsAllowed(Operation::Remove, file) && (unlink(file.c_str()) == 0 || Fail());
}

bool Rename(const fs::path& from, const fs::path& to) {
    if (!IsAllowed(Operation::Rename, to)) return false;
    if (rename(from.c_str(), to.c_str()) != 0) return Fail();
    // The new name is in force either way; this only hurries it to the disk.
    const Descriptor folder(FolderOf(to), O_RDONLY | O_DIRECTORY);
    // A name is stored in its folder, so the folder is what needs syncing. The result is ignored
    // because the rename has already happened.
    if (folder.number >= 0) fsync(folder.number);
    return true;
}

// Unlike `Write`, this does not create the folder of `copy`, which must exist.
bool KeepCopy(const fs::path& file, const fs::path& copy) {
    const fs::path temporary = fs::path(copy) += ".tmp";
    if (!IsAllowed(Operation::WriteTemporary, copy)) return false;
    // `link` refuses a name that is taken, so a leftover would force the slower way of copying the
    // bytes.
    unlink(temporary.c_str());
    if (link(file.c_str(), temporary.c_str()) != 0) {
        // With the file or the target folder missing, copying the bytes could not succeed either.
        if (errno == ENOENT) return Fail();
        // Some file systems give a file no second name.
        const std::optional<std::string> content = Read(file);
        if (!content || !WriteAndSync(temporary, *content, Access::OwnerOnly)) {
            unlink(temporary.c_str());
            return false;
        }
    }
    const bool isKept = Rename(temporary, copy);
    // Where the copy was that file already, the renaming leaves both names.
    unlink(temporary.c_str());
    return isKept;
}

bool Exists(const fs::path& path) {
    std::error_code error;
    // An error counts as "not there", and a link is followed to its target.
    return fs::exists(path, error);
}

bool IsMissing(const fs::path& path) {
    std::error_code error;
    // The link itself is looked at, so one that leads nowhere is not missing although `Exists`
    // says false.
    return fs::symlink_status(path, error).type() == fs::file_type::not_found;
}

bool CreateFolder(const fs::path& folder, Access access) {
    std::error_code error;
    // True just when a folder was created, so one that was already there keeps its permissions.
    if (fs::create_directories(folder, error) && access == Access::OwnerOnly) {
        fs::permissions(folder, fs::perms::owner_all, error);
    }
    return !error || Fail(error);
}

bool ClearFolder(const fs::path& folder) {
    std::error_code error;
    // A link to a folder is refused here, as its own status is not that of a folder.
    if (!fs::is_directory(fs::symlink_status(folder, error))) return false;
    for (fs::directory_iterator entry(folder, error); !error && entry != fs::directory_iterator();
         entry.increment(error)) {
        // The gate is asked once for each direct entry, not for what lies inside. A refusal stops
        // midway, and what was removed before stays removed.
        if (!IsAllowed(Operation::Remove, entry->path())) return false;
        fs::remove_all(entry->path(), error);
        if (error) return Fail(error);
    }
    return !error || Fail(error);
}

std::string LastError() {
    return lastError.message();
}

void SetGate(Gate newGate) {
    gate = std::move(newGate);
}

void SetReadFault(ReadFault fault) {
    readFault = std::move(fault);
}

}  // namespace Brimo::Files
