#pragma once

#include <string>

#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Selectable.h"

namespace Brimo {

/// One line of text to edit. A click begins the edit; Return or a click elsewhere ends it, and Escape ends it
/// with the old text. What is typed is never read as markup.
class InputField : public Selectable {
public:
    enum class ContentType { Standard, Integer, Decimal };

    /// Shows the text. While a long one is edited, it shows the part round the caret.
    Ref<Text> textComponent;
    /// Shown while there is no text.
    Ref<Graphic> placeholder;
    ContentType contentType = ContentType::Standard;
    /// Limits typing; 0 for no limit.
    int characterLimit = 0;
    Event<const std::string&> OnValueChanged;
    Event<const std::string&> OnEndEdit;

    const std::string& GetText() const { return text; }
    void SetText(std::string newText);
    bool IsFocused() const { return isFocused; }
    /// Begins an edit, with the caret at the end.
    void Activate();

    void OnPointerDown(const PointerEvent& event) override;
    void OnDeselect() override { EndEdit(); }
    void DescribeFields(Fields& fields) override;

private:
    void OnEnable() override { ShowText(); }
    void OnUpdate() override;
    void OnDisable() override;
    void EndEdit();
    void ReadKeys();
    bool Accepts(char32_t character, const std::u32string& characters) const;
    void ShowText();
    void ShowCaret();

    std::string text;
    std::string textBeforeEdit;
    bool isFocused = false;
    /// Both count characters.
    int caret = 0;
    int firstShown = 0;
    double caretMovedAt = 0.0;
    Ref<Graphic> caretBar;
};

}  // namespace Brimo
