/*
 * Merges two JSON files into one map of texts on first use, and answers every lookup from that
 * map. `All` reads the defaults first and lays the data folder's file over them. The typed getters
 * convert the text at each call, and `Set` writes into the same map, so it too triggers the read.
 */
#include "engine/platform/Settings.h"

#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Strings.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"

namespace Brimo::Settings {
namespace {

using Values = std::map<std::string, std::string>;

std::optional<Values> loaded;
const StaticReset reset(loaded);

void Overlay(const std::filesystem::path& file, Values& values) {
    const std::optional<std::string> text = Files::Read(file);
    if (!text) {
        // Taken before `IsMissing` runs, so that the reason is still that of the failed read.
        const std::string reason = Files::LastError();
        if (Files::IsMissing(file)) return;
        // Taken for a missing one, it would leave the player's own saveSecret out, and every save would look
        // damaged.
        throw std::runtime_error(fmt::format("Cannot read {}: {}", file.string(), reason));
    }
    try {
        const Json::Value json = Json::Parse(*text);
        if (!json.is_object()) throw DataError("expected an object");
        for (const auto& [name, value] : json.items()) {
            // Texts are kept bare and other values as their JSON, so true and "true" both satisfy
            // `GetBool`.
            values[name] = value.is_string() ? value.get<std::string>() : Json::Print(value);
        }
    } catch (const DataError& error) {
        // Players edit this file: a typo must not cost them their saveSecret or signInId.
        throw std::runtime_error(fmt::format("{} does not parse: {}", file.string(), error.what()));
    }
}

Values& All() {
    if (!loaded) {
        // Filled aside and moved in only once both files are through: if `Overlay` throws,
        // `loaded` stays unset and the next call tries again.
        Values values;
        Overlay(Application::AssetsFolder() / "settings/settings.json", values);
        Overlay(Application::DataFolder() / "settings.json", values);
        loaded = std::move(values);
    }
    return *loaded;
}

}  // namespace

void Load() {
    All();
}

std::string GetString(const std::string& name) {
    const auto found = All().find(name);
    return found == All().end() ? "" : found->second;
}

bool GetBool(const std::string& name) {
    return GetString(name) == "true";
}

float GetFloat(const std::string& name) {
    return Strings::ParseFloat(GetString(name)).value_or(0.0f);
}

void Set(const std::string& name, std::string value) {
    All()[name] = std::move(value);
}

}  // namespace Brimo::Settings
