#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

/// Whole files. Nothing here throws; every failure is in the result.
namespace Brimo::Files {

enum class Access { OwnerOnly, Everyone };

/// Nothing for a file that is missing or cannot be read.
std::optional<std::string> Read(const std::filesystem::path& file);
/// Nothing also for a file of more than `mostBytes`, which is not read ("File too large").
std::optional<std::string> Read(const std::filesystem::path& file, std::size_t mostBytes);
/// Writes to a temporary name, syncs and renames, creating the folder if need be. A failure leaves the old
/// file whole.
[[nodiscard]] bool Write(const std::filesystem::path& file, std::string_view content,
                         Access access = Access::OwnerOnly);
/// True only if the file was there and is gone.
bool Remove(const std::filesystem::path& file);
bool Rename(const std::filesystem::path& from, const std::filesystem::path& to);
/// Makes `copy` hold what `file` holds, without writing it again where the system can give the file a second
/// name. An earlier `copy` stays whole until the new one takes its place.
bool KeepCopy(const std::filesystem::path& file, const std::filesystem::path& copy);
bool Exists(const std::filesystem::path& path);
/// True only when the system says that nothing is there, not when it cannot tell.
bool IsMissing(const std::filesystem::path& path);
/// True only when the system says that something other than a plain file is there, such as a folder, a pipe
/// or a link to a device, not when it cannot tell.
bool IsOtherThanFile(const std::filesystem::path& path);
/// Creates the folder, and those above it, when missing.
bool CreateFolder(const std::filesystem::path& folder, Access access = Access::OwnerOnly);
/// Removes all that is in a folder. A link is removed, never followed.
bool ClearFolder(const std::filesystem::path& folder);
/// The reason that the system gave for the latest read or step that failed on this thread, such as "No space
/// left on device".
std::string LastError();

/// The steps by which the disk is changed, and those by which it is read.
enum class Operation { WriteTemporary, Rename, Remove, Open, Read, Link, Sync, List };
/// Asked before each step that changes the disk, which fails when it answers false. This is how tests fill
/// the disk or cut the power. It is forgotten when the engine ends.
using Gate = std::function<bool(Operation, const std::filesystem::path&)>;
void SetGate(Gate gate);
/// Asked before each step that reads (opening, reading, listing a folder) and before each link and sync,
/// which fails for the reason that it gives, if any. This is how tests make the disk fail for a moment or
/// for good. It is forgotten when the engine ends.
using ReadFault = std::function<std::optional<std::errc>(Operation, const std::filesystem::path&)>;
void SetReadFault(ReadFault fault);

/// The entries of a folder, in no order; nothing when it cannot be listed.
std::optional<std::vector<std::filesystem::path>> List(const std::filesystem::path& folder);

/// Holds a folder for this process alone until it is destroyed. The system lets go of it when the process
/// dies, however it dies.
class FolderLock {
public:
    /// Throws `std::runtime_error`, saying why, when another process holds the folder or the lock cannot be
    /// taken.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    /// The file in the folder that carries the lock.
    static constexpr const char* fileName = ".lock";

private:
    int descriptor = -1;
};

}  // namespace Brimo::Files
