#pragma once

#include <filesystem>
#include <optional>
#include <string>

/// The key-value store that holds the player's data. Writes are seen at once and reach the disk on `Save`.
/// A key that is absent, or holds another type, reads as the fallback.
namespace Brimo::Preferences {

/// Reads the store from a file. A file that does not parse is set aside under another name by the next save,
/// and the store starts from the file as it was one save before (kept beside it with ".previous" added), or
/// else empty; an entry of a type that the store does not hold is skipped. Throws `std::runtime_error`,
/// touching nothing, for a file that is there but cannot be read, or whose previous one cannot be.
void Open(const std::filesystem::path& file);
/// Writes the store if it has changed, keeping the file that it replaces as the previous one. False, with an
/// error and its reason logged, when that fails.
bool Save();
/// The file parsed but lacks what it should hold: the next save sets it aside, as one that does not parse,
/// and keeps the previous one as it is.
void DistrustFile();

/// What the previous file holds, whether or not the store started from it. Empty when it did not parse.
bool HasPreviousKey(const std::string& key);
/// Nothing for an entry that is absent or no text.
std::optional<std::string> GetPreviousString(const std::string& key);
int GetPreviousInt(const std::string& key, int fallback = 0);
/// Puts the entry back as the previous file holds it, or deletes it when that holds none.
void RestoreFromPrevious(const std::string& key);

/// The file was there, but neither it nor the previous one parsed, so the store started empty.
bool WasLost();
/// The file did not parse, and the store started from the previous one.
bool WentOnFromPrevious();
/// How many times the file has been written since it was read: a change made before one of them is on the
/// disk.
int CountWrites();

bool HasKey(const std::string& key);
/// Whether the file held an entry under the key that was skipped, and nothing has been stored there since.
bool IsUnreadable(const std::string& key);
/// Nothing for an entry that is absent or no text.
std::optional<std::string> FindString(const std::string& key);
std::string GetString(const std::string& key, const std::string& fallback = "");
int GetInt(const std::string& key, int fallback = 0);
float GetFloat(const std::string& key, float fallback = 0.0f);
void SetString(const std::string& key, std::string value);
void SetInt(const std::string& key, int value);
void SetFloat(const std::string& key, float value);
void DeleteKey(const std::string& key);
/// Erases every entry, and the next save the previous file too, so that no start brings them back.
void DeleteAll();

}  // namespace Brimo::Preferences
