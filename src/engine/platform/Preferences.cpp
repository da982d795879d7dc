#include "engine/platform/Preferences.h"

#include <cfloat>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <stdexcept>
#include <variant>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Strings.h"
#include "engine/platform/Files.h"

namespace Brimo::Preferences {
namespace {

using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value>;

struct Store {
    std::filesystem::path file;
    Values values;
    /// The file as it was one save before, when it parsed.
    Values previous;
    /// Keys whose entries in the file are of a type that the store does not hold.
    std::set<std::string> unreadable;
    bool hasChanged = false;
    /// The file holds something unread, which must be copied aside before anything is written over it.
    bool isFileInTheWay = false;
    /// The file is one that was read whole or written here, and may stand in for a damaged successor.
    bool isFileWhole = false;
    /// There is a file, read or written here.
    bool isFileThere = false;
    /// The writes of the file since it was read.
    int writes = 0;
    /// Neither the file nor the previous one parsed.
    bool isLost = false;
    /// The file did not parse, and the store started from the previous one.
    bool isFromPrevious = false;
    /// Everything was erased on purpose, so the previous file must not bring it back.
    bool isPreviousForgotten = false;
};

Store store;
const StaticReset reset(store);

/// Nothing for a value of a type that the store does not hold.
std::optional<Value> ToValue(const Json::Value& json) {
    if (json.is_string()) return json.get<std::string>();
    // An infinite float would be written back as null, and make the whole file unreadable.
    if (json.is_number_float())
        return static_cast<float>(std::clamp<double>(json.get<double>(), -FLT_MAX, FLT_MAX));
    if (json.is_number_integer() && json == json.get<int>()) return json.get<int>();
    return std::nullopt;
}

/// Throws `DataError`, leaving `values` as they were, for a text that does not parse.
void ReadValues(const std::filesystem::path& file, const std::string& text, Values& values,
                std::set<std::string>* unreadable) {
    const Json::Value json = Json::Parse(text);
    if (!json.is_object()) throw DataError("expected an object");
    for (const auto& [key, value] : json.items()) {
        // One stray entry, say one added by hand, costs only itself.
        if (std::optional<Value> held = ToValue(value)) {
            values[key] = std::move(*held);
        } else if (unreadable) {
            Log::Warning("{}: \"{}\" is neither a text nor a number, and is skipped", file.string(),
                         Strings::Excerpt(key));
            unreadable->insert(key);
        }
    }
}

/// The file as it was before the latest save, which a start falls back on when the file does not parse.
std::filesystem::path PreviousFile() {
    return std::filesystem::path(store.file) += ".previous";
}

/// Nothing when there is none. A read that fails is no sign of damage: it throws, and the start stops with
/// the file whole for a later one.
std::optional<std::string> ReadWhole(const std::filesystem::path& file) {
    std::optional<std::string> text = Files::Read(file);
    if (!text) {
        const std::string reason = Files::LastError();
        if (!Files::IsMissing(file))
            throw std::runtime_error(fmt::format("Cannot read {}: {}", file.string(), reason));
    }
    return text;
}

/// Reads the file as it was one save before into `previous`. Nothing, with it empty, when there is none;
/// otherwise what is wrong with it, or empty text when it parsed.
std::optional<std::string> ReadPrevious() {
    const std::optional<std::string> text = ReadWhole(PreviousFile());
    if (!text) return std::nullopt;
    try {
        ReadValues(PreviousFile(), *text, store.previous, nullptr);
        return "";
    } catch (const DataError& error) {
        store.previous.clear();
        return error.what();
    }
}

/// Starts the store from the file as it was one save before. False, with the store empty, when there is no
/// such file or it does not parse either.
bool OpenPrevious(const std::optional<std::string>& previousFault) {
    if (!previousFault) return false;
    if (!previousFault->empty()) {
        Log::Error("{} is damaged too: {}", PreviousFile().string(), *previousFault);
        return false;
    }
    store.values = store.previous;
    store.isFromPrevious = true;
    return true;
}

/// Until the next save replaces it, the file stays where it is, so that a kill before then finds it again.
bool SetFileAside() {
    for (int number = 1;; ++number) {
        const auto aside = std::filesystem::path(store.file) += fmt::format(".damaged-{}", number);
        if (Files::IsMissing(aside)) return Files::KeepCopy(store.file, aside);
        if (!Files::Exists(aside)) return false;
    }
}

/// Should the new file be damaged later, the start falls back on the one that it replaces. Failing, that
/// leaves an older one, which is said.
void KeepPrevious() {
    if (store.isPreviousForgotten) {
        if (!Files::IsMissing(PreviousFile()) && !Files::Remove(PreviousFile()))
            Log::Error("Could not remove {}: {}", PreviousFile().string(), Files::LastError());
        return;
    }
    if (store.isFileInTheWay || !store.isFileWhole) return;
    if (!Files::KeepCopy(store.file, PreviousFile())) {
        Log::Error("Could not save {}, the copy that a damaged {} gives way to: {}", PreviousFile().string(),
                   store.file.string(), Files::LastError());
    }
}

std::optional<std::string> FindText(const Values& values, const std::string& key) {
    const auto found = values.find(key);
    const std::string* const text =
        found == values.end() ? nullptr : std::get_if<std::string>(&found->second);
    return text ? std::optional(*text) : std::nullopt;
}

template <class T>
T Get(const std::string& key, const T& fallback) {
    const auto found = store.values.find(key);
    const T* const value = found == store.values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

void Set(const std::string& key, Value value) {
    store.unreadable.erase(key);
    const auto [entry, isNew] = store.values.try_emplace(key);
    store.hasChanged |= isNew || entry->second != value;
    entry->second = std::move(value);
}

}  // namespace

void Open(const std::filesystem::path& file) {
    store = {.file = file};
    // Whole for all we know: setting either aside would lose the player's data for a moment's failure.
    const std::optional<std::string> text = ReadWhole(file);
    const std::optional<std::string> previousFault = ReadPrevious();
    if (!text) return;
    store.isFileThere = true;
    try {
        ReadValues(file, *text, store.values, &store.unreadable);
        store.isFileWhole = true;
    } catch (const DataError& error) {
        store.values.clear();
        store.unreadable.clear();
        if (OpenPrevious(previousFault)) {
            Log::Warning(
                "{} is damaged and is set aside: {}; the game goes on from {}, as it was one save "
                "earlier",
                file.string(), error.what(), PreviousFile().string());
        } else {
            Log::Error("{} is damaged and is set aside: {}", file.string(), error.what());
            store.isLost = true;
        }
        store.isFileInTheWay = store.hasChanged = true;
    }
}

bool Save() {
    if (!store.hasChanged) return true;
    Json::Value json = Json::Value::object();
    for (const auto& [key, value] : store.values)
        std::visit([&](const auto& held) { json[key] = held; }, value);

    if (store.isFileInTheWay) store.isFileInTheWay = !SetFileAside();
    KeepPrevious();
    store.hasChanged =
        store.isFileInTheWay || !Files::Write(store.file, Json::Print(json, Json::Layout::Indented));
    if (store.hasChanged) Log::Error("Could not save {}: {}", store.file.string(), Files::LastError());
    store.isFileWhole |= !store.hasChanged;
    store.isFileThere |= !store.hasChanged;
    store.writes += store.hasChanged ? 0 : 1;
    store.isPreviousForgotten &= store.hasChanged;
    return !store.hasChanged;
}

void DistrustFile() {
    store.isFileInTheWay = store.isFileThere;
    store.hasChanged = true;
    store.isFileWhole = false;
}

bool HasPreviousKey(const std::string& key) {
    return store.previous.contains(key);
}

std::optional<std::string> GetPreviousString(const std::string& key) {
    return FindText(store.previous, key);
}

int GetPreviousInt(const std::string& key, int fallback) {
    const auto found = store.previous.find(key);
    const int* const value = found == store.previous.end() ? nullptr : std::get_if<int>(&found->second);
    return value ? *value : fallback;
}

bool WentOnFromPrevious() {
    return store.isFromPrevious;
}

int CountWrites() {
    return store.writes;
}

void RestoreFromPrevious(const std::string& key) {
    const auto found = store.previous.find(key);
    found == store.previous.end() ? DeleteKey(key) : Set(key, found->second);
}

bool WasLost() {
    return store.isLost;
}

bool HasKey(const std::string& key) {
    return store.values.contains(key);
}

bool IsUnreadable(const std::string& key) {
    return store.unreadable.contains(key);
}

std::optional<std::string> FindString(const std::string& key) {
    return FindText(store.values, key);
}

std::string GetString(const std::string& key, const std::string& fallback) {
    return Get(key, fallback);
}

int GetInt(const std::string& key, int fallback) {
    return Get(key, fallback);
}

float GetFloat(const std::string& key, float fallback) {
    return Get(key, fallback);
}

void SetString(const std::string& key, std::string value) {
    Set(key, std::move(value));
}

void SetInt(const std::string& key, int value) {
    Set(key, value);
}

void SetFloat(const std::string& key, float value) {
    // JSON has no such numbers, and one of them would make the whole file unreadable.
    std::isfinite(value) ? Set(key, value) : DeleteKey(key);
}

void DeleteKey(const std::string& key) {
    store.unreadable.erase(key);
    store.hasChanged |= store.values.erase(key) > 0;
}

void DeleteAll() {
    store.unreadable.clear();
    store.hasChanged = true;
    store.values.clear();
    store.previous.clear();
    store.isPreviousForgotten = true;
}

}  // namespace Brimo::Preferences
