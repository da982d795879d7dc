#pragma once

#include "engine/canvas/controls/Dropdown.h"
#include "engine/canvas/controls/InputField.h"

namespace Brimo {

class BackendTest;

/// A window of the console that edits the arguments of an operation. It shows the console's values when it
/// becomes active, and writes its inputs back in every frame.
class DetailsPanel : public Component {
public:
    /// Behind an input that holds no valid number.
    Color errorColor{1.0f, 0.6f, 0.6f, 1.0f};

protected:
    /// Copies between an input and a value, in whichever direction is due.
    template <class Value>
    void Bind(const Ref<InputField>& input, Value& value) const;
    /// The list's first option stands for the number `first`.
    template <class Value>
    void Bind(const Ref<Dropdown>& list, Value& value, int first = 0) const;

private:
    virtual void BindAll(BackendTest& console) = 0;

    void OnEnable() override;
    void OnUpdate() override;

    bool isFilled = false;
};

class InventoryDetailsBehaviour : public DetailsPanel {
public:
    Ref<InputField> inputInventory;

private:
    void BindAll(BackendTest& console) override;
};

class RaceDetailsBehaviour : public DetailsPanel {
public:
    Ref<InputField> inputLevelID, inputLevelVersion, inputTime, inputRespawns;
    Ref<Dropdown> inputRaceType, inputRaceStatus, inputSphereTier, inputSphereModel;
    Ref<InputField> inputSphereSpeed, inputSphereHandling, inputSphereEnergy, inputRaceData;

private:
    void BindAll(BackendTest& console) override;
};

class GetRaceDetailsBehaviour : public DetailsPanel {
public:
    Ref<InputField> inputRaceID;

private:
    void BindAll(BackendTest& console) override;
};

class GetFastestRaceDetailsBehaviour : public DetailsPanel {
public:
    Ref<InputField> inputTrackID, inputTrackVersion;

protected:
    void BindAll(BackendTest& console) override;
};

class GetLeaderboardDetailsBehaviour : public GetFastestRaceDetailsBehaviour {
public:
    Ref<InputField> inputPositionAsPercent;

private:
    void BindAll(BackendTest& console) override;
};

class ConflictDetailsBehaviour : public DetailsPanel {
public:
    Ref<Dropdown> inputConflictType, inputKeepDevice;

private:
    void BindAll(BackendTest& console) override;
};

}  // namespace Brimo
