#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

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
/// Creates the folder, and those above it, when missing.
bool CreateFolder(const std::filesystem::path& folder, Access access = Access::OwnerOnly);
/// Removes all that is in a folder. A link is removed, never followed.
bool ClearFolder(const std::filesystem::path& folder);
/// The reason that the system gave for the latest read or step that failed on this thread, such as "No space
/// left on device".
std::string LastError();

/// The steps by which the disk is changed.
enum class Operation { WriteTemporary, Rename, Remove };
/// Asked before each step, which fails when it answers false. This is how tests fill the disk or cut the
/// power. It is forgotten when the engine ends.
using Gate = std::function<bool(Operation, const std::filesystem::path&)>;
void SetGate(Gate gate);
/// Asked before each read, which fails for the reason that it gives, if any. This is how tests make a read
/// fail for a moment. It is forgotten when the engine ends.
using ReadFault = std::function<std::optional<std::errc>(const std::filesystem::path&)>;
void SetReadFault(ReadFault fault);

}  // namespace Brimo::Files
