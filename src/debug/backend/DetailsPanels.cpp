/*
 * Ties the inputs of the console's detail windows to the fields of the running `BackendTest`. Each
 * window lists its pairs in `BindAll`, and `isFilled` decides which way `Bind` copies: the first
 * pass after enabling fills the inputs, and later ones only read them.
 */
#include "debug/backend/DetailsPanels.h"

#include "debug/backend/BackendTest.h"
#include "engine/core/Strings.h"

namespace Brimo {
namespace {

// Gives no value for text that is not a number of the wanted type. Any type other than the three
// numeric ones takes the text as it is.
template <class Value>
std::optional<Value> Parse(const std::string& text) {
    if constexpr (std::is_same_v<Value, int>) {
        return Strings::ParseInt(text);
    } else if constexpr (std::is_same_v<Value, std::int64_t>) {
        return Strings::ParseInt64(text);
    } else if constexpr (std::is_same_v<Value, float>) {
        const std::optional<float> number = Strings::ParseFloat(text);
        // Infinity and NaN count as invalid input here, so they do not reach the race's data.
        return number && std::isfinite(*number) ? number : std::nullopt;
    } else {
        return text;
    }
}

}  // namespace

template <class Value>
void DetailsPanel::Bind(const Ref<InputField>& input, Value& value) const {
    if (!isFilled) input->SetText(fmt::format("{}", value));
    const std::optional<Value> typed = Parse<Value>(input->GetText());
    // Invalid text leaves the value at its last valid state and only changes the colour of the
    // input.
    value = typed.value_or(value);
    input->GetTargetGraphic()->color = typed ? Colors::white : errorColor;
}

template <class Value>
void DetailsPanel::Bind(const Ref<Dropdown>& list, Value& value, int first) const {
    // With `first` at 1, a tier of 1 selects option 0, and choosing option 2 gives tier 3.
    if (!isFilled) list->SetValue(static_cast<int>(value) - first);
    value = static_cast<Value>(list->GetValue() + first);
}

void DetailsPanel::OnEnable() {
    isFilled = false;
    // Fills the inputs right away instead of waiting for the next update.
    OnUpdate();
}

void DetailsPanel::OnUpdate() {
    const Ref<BackendTest> console = BackendTest::Instance();
    // `isFilled` stays false here, so the inputs are filled once a console exists and cannot
    // overwrite its values before that.
    if (!console) return;
    BindAll(*console);
    isFilled = true;
}

void InventoryDetailsBehaviour::BindAll(BackendTest& console) {
    Bind(inputInventory, console.inventory);
}

void RaceDetailsBehaviour::BindAll(BackendTest& console) {
    BackendRace& race = console.race;
    Bind(inputLevelID, race.Track);
    Bind(inputLevelVersion, race.TrackVersion);
    Bind(inputRaceType, race.RaceType);
    Bind(inputTime, race.Time);
    Bind(inputRespawns, race.Respawns);
    Bind(inputRaceStatus, race.RaceStatus);
    Bind(inputSphereTier, race.SphereTier, 1);
    Bind(inputSphereModel, race.SphereModel);
    Bind(inputSphereSpeed, race.SphereSpeed);
    Bind(inputSphereHandling, race.SphereHandling);
    Bind(inputSphereEnergy, race.SphereEnergyCore);
    Bind(inputRaceData, race.RaceData);
}

void GetRaceDetailsBehaviour::BindAll(BackendTest& console) {
    Bind(inputRaceID, console.RaceID);
}

// These are the fields of the race to be uploaded, so an edit here also changes what `SaveRace`
// sends.
void GetFastestRaceDetailsBehaviour::BindAll(BackendTest& console) {
    Bind(inputTrackID, console.race.Track);
    Bind(inputTrackVersion, console.race.TrackVersion);
}

void GetLeaderboardDetailsBehaviour::BindAll(BackendTest& console) {
    GetFastestRaceDetailsBehaviour::BindAll(console);
    Bind(inputPositionAsPercent, console.PositionAsPercent);
}

void ConflictDetailsBehaviour::BindAll(BackendTest& console) {
    Bind(inputConflictType, console.conflictType);
    // Here the value is a bool: option 0 reads as false and option 1 as true.
    Bind(inputKeepDevice, console.conflictKeepDevice);
}

}  // namespace Brimo
