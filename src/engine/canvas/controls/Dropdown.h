#pragma once

#include <string>
#include <vector>

#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Selectable.h"

namespace Brimo {

/// One of several options. A click opens a list, which it builds itself in the style of its caption.
class Dropdown : public Selectable {
public:
    std::vector<std::string> options;
    Ref<Text> captionText;
    Color listColor = Color::Hex(0x222838);
    Color chosenColor = Color::Hex(0x46506b);
    /// Raised for every real change, by the player or by code.
    Event<int> OnValueChanged;

    int GetValue() const { return value; }
    /// Clamps to the options.
    void SetValue(int index);
    bool IsOpen() const { return static_cast<bool>(popup); }
    void Open();
    void Close();

    void OnPointerClick(const PointerEvent&) override;
    void DescribeFields(Fields& fields) override;

private:
    void OnLateUpdate() override;
    void OnDisable() override;
    void ShowCaption();
    void PlaceList(RectTransform& list, const RectTransform& screen) const;
    void AddRow(GameObject& rows, int index);

    int value = 0;
    Ref<GameObject> popup;
};

}  // namespace Brimo
