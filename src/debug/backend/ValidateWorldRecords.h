#pragma once

#include <filesystem>

#include "economy/backend/Backend.h"
#include "engine/gui/Gui.h"

namespace Brimo {

/// Checks that the fastest race of each level and version lasts as long as its record claims. It lists all
/// of them on the screen, and the mismatches in a file.
class ValidateWorldRecords : public GuiComponent {
public:
    /// The setting that holds the name under which it asks.
    static constexpr const char* nameSetting = "validatorName";

    /// The newest line first.
    const std::string& Status() const { return status; }
    static std::filesystem::path OutputFile();

private:
    void OnStart() override;
    void OnGui() override;

    Routine CheckAll();
    void OnFastestRace(const std::optional<ResponseContentGetFastestRaceData>& reply);

    Ref<Backend> backend;
    std::string outputText = "Level ID\tLevel Version\tGame Time\tRecording Time\tdiff\t[status]\n";
    std::string status;
};

}  // namespace Brimo
