#pragma once

#include <filesystem>
#include <span>
#include <string_view>

namespace Brimo {

/// One of the scenes that `--scene` opens.
struct SceneEntry {
    const char* name;
    const char* description;
    void (*build)();
    /// Whether `Application::IsEditor` holds in it.
    bool isEditor = false;
    /// Set for a tool that works on what another one has stored.
    const char* sharesDataWith = nullptr;

    /// The game first, then the tools.
    static std::span<const SceneEntry> All();
    /// Null for an unknown name.
    static const SceneEntry* Find(std::string_view name);

    bool IsTool() const;
    /// Tools erase preferences and upload nonsense, so each keeps its files, its local server's among them,
    /// in a folder of its own.
    std::filesystem::path DataFolder(const std::filesystem::path& playersFolder) const;
};

}  // namespace Brimo
