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
    /// What became of the races asked for.
    struct Tally {
        int checked = 0;
        int disagreeing = 0;
        /// The server has none.
        int missing = 0;
        /// The reply or the race's record could not be read.
        int unreadable = 0;
    };

    void OnStart() override;
    void OnGui() override;

    Routine CheckAll();
    void OnReplyFailed(const std::string& /*url*/, const std::string& why) { replyFailure = why; }
    void OnFastestRace(int levelID, int version,
                       const std::optional<ResponseContentGetFastestRaceData>& reply);
    void Check(const BackendRace& race);
    void NoteUnreadable(int levelID, int version, std::string_view why);
    void WriteMismatches();
    /// The last words: what was found, and where the mismatches are, if anywhere.
    std::string Summary() const;

    Ref<Backend> backend;
    std::string outputText = "Level ID\tLevel Version\tGame Time\tRecording Time\tdiff\t[status]\n";
    std::string status;
    Tally tally;
    /// Whether the pending request has had its reply.
    bool isAnswered = false;
    /// Why the pending reply could not be read; empty while nothing says so.
    std::string replyFailure;
    /// Why the output file is not as it should be; empty after a write that worked.
    std::string writeFailure;
};

}  // namespace Brimo
