/*
 * Edits one line of text from the keyboard while it has the focus. In each update the keys are
 * applied to a decoded copy, the result goes through SetText, and the caret is placed last, from
 * the layout that this leaves. `caret` counts characters in the whole text and `firstShown` those
 * scrolled off at the left, so their difference is the caret's index in the label. Every way out
 * of an edit meets in EndEdit.
 */
#include "engine/canvas/controls/InputField.h"

#include "engine/canvas/Image.h"
#include "engine/core/Strings.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"

namespace Brimo {

namespace {

constexpr double blinkPeriod = 1.0;
constexpr float caretWidth = 2.0f;

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += Strings::TakeCharacter(text);
    return characters;
}

std::string Encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) Strings::AppendCharacter(text, character);
    return text;
}

}  // namespace

// The limit and the content type apply to typing, not here. Handlers get the parameter, a copy
// that stays the same if one of them sets the text again.
void InputField::SetText(std::string newText) {
    const bool isChanged = std::exchange(text, newText) != newText;
    ShowText();
    if (isChanged) OnValueChanged.Raise(newText);
}

void InputField::Activate() {
    if (isFocused || !IsInteractable() || !IsActiveAndEnabled()) return;
    Select();
    isFocused = true;
    textBeforeEdit = text;
    caret = static_cast<int>(Strings::CharacterCount(text));
    caretMovedAt = Time::UnscaledNow();
    ShowText();
}

void InputField::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    // A new edit first scrolls to the end, so the click is measured against the text as shown
    // after that: place 3 with `firstShown` 5 is caret 8.
    Activate();
    if (!isFocused || !textComponent) return;
    const auto point =
        textComponent->GetRectTransform().ScreenToLocalPoint(event.position, event.camera.Get());
    if (!point) return;
    const std::vector<float> places = textComponent->CaretPositions();
    const auto nearest =
        std::ranges::min_element(places, {}, [&](float x) { return std::abs(x - point->x); });
    caret = firstShown + static_cast<int>(nearest - places.begin());
    caretMovedAt = Time::UnscaledNow();
}

void InputField::DescribeFields(Fields& fields) {
    Selectable::DescribeFields(fields);
    fields("textComponent", textComponent);
    fields("placeholder", placeholder);
    fields("contentType", contentType);
    fields("characterLimit", characterLimit);
    fields("text", text);
}

void InputField::OnUpdate() {
    if (!isFocused) return;
    if (Input::GetKeyDown(KeyCode::Escape)) {
        SetText(textBeforeEdit);
        EndEdit();
        return;
    }
    ReadKeys();
    if (Input::GetKeyDown(KeyCode::Return) || !IsInteractable()) EndEdit();
    // Handlers called above may have ended the edit, and ShowCaret would then make a new bar
    // outside of one.
    if (isFocused && textComponent) ShowCaret();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    EndEdit();
}

void InputField::EndEdit() {
    // The flag is cleared first, so further calls do nothing and ShowText goes back to the start
    // of the text.
    if (!std::exchange(isFocused, false)) return;
    if (caretBar) Scene::Destroy(std::exchange(caretBar, nullptr)->GetGameObject());
    ShowText();
    OnEndEdit.Raise(std::string(text));
}

void InputField::ReadKeys() {
    std::u32string characters = Decode(text);
    const auto length = [&] { return static_cast<int>(characters.size()); };
    const int caretBefore = caret;
    for (const char32_t typed : Decode(Input::TypedText())) {
        if (Accepts(typed, characters)) characters.insert(caret++, 1, typed);
    }
    if (Input::GetKeyTyped(KeyCode::Backspace) && caret > 0) characters.erase(--caret, 1);
    if (Input::GetKeyTyped(KeyCode::Delete) && caret < length()) characters.erase(caret, 1);
    if (Input::GetKeyTyped(KeyCode::LeftArrow) && caret > 0) --caret;
    if (Input::GetKeyTyped(KeyCode::RightArrow) && caret < length()) ++caret;
    if (Input::GetKeyDown(KeyCode::Home)) caret = 0;
    if (Input::GetKeyDown(KeyCode::End)) caret = length();
    if (caret != caretBefore) caretMovedAt = Time::UnscaledNow();
    SetText(Encode(characters));
}

bool InputField::Accepts(char32_t character, const std::u32string& characters) const {
    if (characterLimit > 0 && static_cast<int>(characters.size()) >= characterLimit) return false;
    if (contentType == ContentType::Standard) return true;
    // Nothing may go before a minus: typing 3 in front of -5 would give 3-5. Unfinished numbers
    // such as a lone minus do pass, so whoever reads the text must allow for them.
    if (caret == 0 && characters.starts_with('-')) return false;
    if (character == '-') return caret == 0;
    if (character == '.')
        return contentType == ContentType::Decimal && characters.find('.') == characters.npos;
    return character >= '0' && character <= '9';
}

void InputField::ShowText() {
    const std::u32string characters = Decode(text);
    caret = std::min(caret, static_cast<int>(characters.size()));
    if (placeholder) placeholder->SetEnabled(text.empty());
    if (!textComponent) return;
    // Without markup or wrapping the label is one line of plain characters, which the caret's
    // index relies on.
    textComponent->richText = false;
    textComponent->wordWrap = false;
    firstShown = isFocused ? std::min(firstShown, std::max(caret - 1, 0)) : 0;

    std::u32string_view shown = std::u32string_view(characters).substr(firstShown);
    if (isFocused && !textComponent->shrinkToFit) {
        const float room = textComponent->GetRectTransform().Width();
        // Cuts from the end until the caret comes last, then from the front. Take ten equal
        // characters with room for four, caret 6 and `firstShown` 0: the last four go, then the
        // first two, which leaves characters 2 to 5.
        while (!shown.empty() && textComponent->Measure(Encode(shown)).x > room) {
            const bool endsAtCaret = firstShown + static_cast<int>(shown.size()) == caret;
            endsAtCaret ? shown.remove_prefix(1) : shown.remove_suffix(1);
            firstShown += endsAtCaret;
        }
    }
    textComponent->text = Encode(shown);
}

void InputField::ShowCaret() {
    if (!caretBar) {
        caretBar = textComponent->GetGameObject().AddChild<RectTransform>("Caret").AddComponent<Image>();
        caretBar->raycastTarget = false;
    }
    const std::vector<float> places = textComponent->CaretPositions();
    const float x = places[Math::Clamp(caret - firstShown, 0, static_cast<int>(places.size()) - 1)];
    // Caret positions count from the pivot, but Place counts from the left edge: x = -30 in a
    // rectangle that begins at -50 gives 20.
    caretBar->GetRectTransform().Place(Anchor::left,
                                       {x - textComponent->GetRectTransform().GetRect().x, 0.0f},
                                       {caretWidth, textComponent->fontSize});
    caretBar->color = textComponent->color;
    // Shown in the first half of each period since the last move, so the caret stays visible while
    // it is being moved.
    caretBar->SetEnabled(std::fmod(Time::UnscaledNow() - caretMovedAt, blinkPeriod) < blinkPeriod / 2);
}

}  // namespace Brimo
