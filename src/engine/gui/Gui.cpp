/*
 * Runs one GUI pass a frame and draws through Dear ImGui at places the caller gives in layout
 * units. RunPass first hit-tests the pointer against the items of the previous frame, then empties
 * the list and lets the components' OnGui refill it through Place. A control therefore reacts to
 * the pointer only if it was already the topmost thing there one frame earlier. Skin, scale, item
 * list and ImGui context live in one shared State, so calls depend on what the running pass has
 * set so far.
 */
#include "engine/gui/Gui.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include "engine/core/StaticReset.h"
#include "engine/core/Strings.h"
#include "engine/gui/private/GuiContext.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scheduler.h"

namespace Brimo {
namespace {

// Turns a font size into the line height that ImGui takes as its text size: 16 becomes 18.4 pixels
// at scale 1.
constexpr float lineHeightPerSize = 1.15f;
constexpr float textMargin = 4.0f;
constexpr float smallestLineHeight = 9.0f;

struct State {
    std::vector<Ref<GuiComponent>> components;
    std::unique_ptr<GuiContext> context;
    Gui::Styles skin;
    Vec2 scale{1.0f};
    std::vector<Gui::Item> items;
    /// What lay topmost under the pointer in the frame before.
    std::string pointedKey;
    bool isInPass = false;
} state;

// Assigning a fresh State also destroys the GuiContext, whose destructor ends the ImGui context.
const StaticReset reset([] { state = {}; });

ImVec2 ToIm(Vec2 point) {
    return {point.x, point.y};
}

/// Turns a rectangle over, between the GUI's pixels and the screen's.
Rect Flipped(Rect rect) {
    // On a screen 1080 high, a rectangle at y 100 and 50 high comes out at 1080 - 100 - 50 = 930.
    // Applying it twice gives the first rectangle back.
    return {rect.x, Screen::Size().y - rect.y - rect.height, rect.width, rect.height};
}

/// Lists an item and gives its place in pixels.
Rect Place(Gui::Item::Kind kind, Rect rect, std::string_view text) {
    if (!state.isInPass) throw std::logic_error("the GUI is drawn from OnGui only");
    const Vec2 corner = rect.Min() * state.scale;
    // At least one pixel each way, because ImGui reads a button size of 0 as a request to fit the
    // label.
    const Vec2 size = glm::max(rect.Size() * state.scale, 1.0f);
    rect = {corner.x, corner.y, size.x, size.y};
    state.items.push_back({kind, std::string(text), Flipped(rect)});
    return rect;
}

/// Tells an item from the others from frame to frame: by its place, and by how many lie under it in the very
/// same.
std::string KeyOf(const Gui::Item& item) {
    // The item must be an element of state.items itself, not a copy: its address ends the range
    // that is counted. The first of two items at the same place gets 0, the second 1.
    const auto twins =
        std::ranges::count(std::as_const(state.items).data(), &item, item.area, &Gui::Item::area);
    return fmt::format("{} {} {} {}", item.area.x, item.area.y, item.area.width, twins);
}

/// A style at one size, ready to measure and to draw.
struct Pen {
    Gui::Style style;
    // In pixels, from the vertical scale alone, so letters keep their proportions when the two
    // scales differ. Button lowers it after construction.
    float lineHeight = std::max(style.fontSize * state.scale.y * lineHeightPerSize, 1.0f);

    ImFont* Font() const { return state.context->FontFor(lineHeight, style.isBold); }

    Vec2 Measure(std::string_view text, float wrapWidth = 0.0f) const {
        // An empty text still has a line's height, which lets Draw step over blank lines.
        if (text.empty()) return {0.0f, lineHeight};
        const ImVec2 size =
            Font()->CalcTextSizeA(lineHeight, FLT_MAX, wrapWidth, text.data(), text.data() + text.size());
        return {size.x, size.y};
    }

    void Draw(Rect rect, std::string_view text) const {
        if (text.empty()) return;
        const int place = static_cast<int>(style.alignment);
        // The enumeration is read as rows of three. Place 5 is column 2 and row 1, so (1.0, 0.5):
        // against the right edge, at half height.
        const Vec2 alignment = Vec2(place % 3, place / 3) * 0.5f;
        // The spare pixel keeps a text that is exactly as wide as the rectangle from being broken
        // by rounding.
        const float wrapWidth = rect.width + 1.0f;
        const ImVec4 clip{rect.x - 1.0f, rect.y - 1.0f, rect.Max().x + 2.0f, rect.Max().y + 2.0f};
        // A text taller than the rectangle starts at its top whatever the alignment, and the clip
        // cuts it off below.
        float y = rect.y + std::max(rect.height - Measure(text, wrapWidth).y, 0.0f) * alignment.y;
        for (const std::string_view line : Strings::Split(text, '\n')) {
            const Vec2 size = Measure(line, wrapWidth);
            // Each line between newlines is aligned by itself. If ImGui breaks it further, the
            // broken parts are aligned as one block, with a common left edge.
            const Vec2 corner(rect.x + (rect.width - size.x) * alignment.x, y);
            y += size.y;
            if (line.empty()) continue;
            // The shadow keeps it legible over a bright sky.
            for (const auto& [offset, color] :
                 {std::pair(1.0f, Colors::black.WithAlpha(0.7f * style.color.a)),
                  std::pair(0.0f, style.color)}) {
                ImGui::GetWindowDrawList()->AddText(Font(), lineHeight, ToIm(corner + offset),
                                                    std::bit_cast<ImU32>(Color32(color)), line.data(),
                                                    line.data() + line.size(), wrapWidth, &clip);
            }
        }
    }
};

Rect WithinMargin(Rect rect) {
    return {rect.x + textMargin, rect.y + 1.0f, rect.width - 2.0f * textMargin, rect.height - 2.0f};
}

/// Surrounds the call of one widget. The widget is known by its place, so its text may change while it is
/// held, and it does not see a pointer that is on something above it.
class Control {
public:
    // Must stay declared before `pointer`, and both are initialized before the constructor's body,
    // so `pointer` holds the real position before the body may hide it.
    const Rect rect;

    Control(Rect place, std::string_view text) : rect(Place(Gui::Item::Kind::Control, place, text)) {
        const std::string key = KeyOf(state.items.back());
        // Down but not pressed in this very frame. The pointer then stays visible to the controls,
        // so a slider keeps following it after it has left the slider's area.
        const bool isDragging = ImGui::IsMouseDown(0) && !ImGui::IsMouseClicked(0);
        // ImGui takes this position as no mouse at all. The destructor puts the real one back for
        // the next control.
        if (state.pointedKey != key && !isDragging) ImGui::GetIO().MousePos = {-FLT_MAX, -FLT_MAX};
        ImGui::PushID(key.c_str());
        // ImGui derives a frame's height from font size plus twice this padding, so this makes the
        // widget as high as the rectangle. With a 15 pixel font and 34 pixels of height it is 9.5.
        ImGui::PushStyleVar(ImGuiStyleVar_FramePadding,
                            {textMargin, std::max(rect.height - ImGui::GetFontSize(), 0.0f) * 0.5f});
        ImGui::SetCursorScreenPos(ToIm(rect.Min()));
        ImGui::SetNextItemWidth(rect.width);
    }
    Control(const Control&) = delete;
    ~Control() {
        ImGui::PopStyleVar();
        ImGui::PopID();
        ImGui::GetIO().MousePos = pointer;
    }

private:
    const ImVec2 pointer = ImGui::GetIO().MousePos;
};

// Without these, Ctrl and a click would turn a slider into a text box, and values would be rounded
// to the format string.
constexpr ImGuiSliderFlags sliderFlags = ImGuiSliderFlags_NoInput | ImGuiSliderFlags_NoRoundToFormat;

}  // namespace

GuiComponent::GuiComponent() {
    // Nothing takes the component out when it dies; RunPass drops the Refs that have become null.
    state.components.push_back(this);
}

namespace Gui {

Styles& Skin() {
    return state.skin;
}

void SetScale(Vec2 scale) {
    state.scale = scale;
}

Vec2 Measure(std::string_view text, const Style& style) {
    if (!state.isInPass) throw std::logic_error("the GUI measures in OnGui only");
    // Measures in pixels and divides back into layout units. At scale (2, 1.5) an empty text of
    // size 16 is 27.6 pixels high, which gives 18.4.
    return Pen{style}.Measure(text) / state.scale;
}

void Label(Rect rect, std::string_view text, const Style& style) {
    Pen{style}.Draw(Place(Item::Kind::Label, rect, text), text);
}

void Box(Rect rect, std::string_view text, const Style& style) {
    rect = Place(Item::Kind::Box, rect, text);
    ImGui::GetWindowDrawList()->AddRectFilled(ToIm(rect.Min()), ToIm(rect.Max()),
                                              ImGui::GetColorU32(ImGuiCol_WindowBg));
    Pen{style}.Draw(WithinMargin(rect), text);
}

bool Button(Rect rect, std::string_view text, const Style& style) {
    const Control control(rect, text);
    // ImGui draws only the face, since text after ## is not shown. The caption is drawn by the Pen
    // afterwards and so lies on top.
    const bool isClicked = ImGui::Button("##button", ToIm(control.rect.Size()));
    const Rect face = WithinMargin(control.rect);
    Pen pen{style};
    // Shrinks by a tenth until the wrapped text fits in height or the limit is passed. From 18.4
    // it can go down to 9.78 and then once more to 8.80, so the result may end just below the
    // limit.
    while (pen.lineHeight > smallestLineHeight && pen.Measure(text, face.width).y > face.height)
        pen.lineHeight *= 0.9f;
    pen.Draw(face, text);
    return isClicked;
}

int SelectionGrid(Rect rect, int selected, const std::vector<std::string>& texts, const Style& style) {
    int chosen = selected;
    const int count = static_cast<int>(texts.size());
    for (int i = 0; i < count; ++i) {
        // With no texts the loop never gets here, so there is no division by zero. Four texts in a
        // height of 100 get 25 each, of which 2 are the gap.
        const float height = rect.height / static_cast<float>(count);
        // Marked by the index passed in, so after a click the mark moves once the caller passes
        // the new index.
        ImGui::PushStyleColor(ImGuiCol_Button, ImGui::GetStyleColorVec4(i == selected ? ImGuiCol_ButtonActive
                                                                                      : ImGuiCol_Button));
        if (Button({rect.x, rect.y + height * static_cast<float>(i), rect.width, height - 2.0f}, texts[i],
                   style))
            chosen = i;
        ImGui::PopStyleColor();
    }
    return chosen;
}

bool Toggle(Rect rect, std::string_view name, bool isOn) {
    // Takes up just a square at the rectangle's left end; the rest neither shows nor reacts.
    const Control control({rect.x, rect.y, rect.height, rect.height}, name);
    ImGui::Checkbox("##toggle", &isOn);
    return isOn;
}

float HorizontalSlider(Rect rect, std::string_view name, float value, float left, float right) {
    const Control control(rect, name);
    ImGui::SliderFloat("##slider", &value, left, right, "", sliderFlags);
    return value;
}

float VerticalSlider(Rect rect, std::string_view name, float value, float top, float bottom) {
    const Control control(rect, name);
    // ImGui puts the minimum at the lower end, hence `bottom` before `top`.
    ImGui::VSliderFloat("##slider", ToIm(control.rect.Size()), &value, bottom, top, "", sliderFlags);
    return value;
}

std::string TextField(Rect rect, std::string_view name, std::string text, const Style& style) {
    // Pushed before the Control, whose padding depends on the current font's size, and popped
    // after the Control has gone.
    ImGui::PushFont(Pen{style}.Font());
    {
        const Control control(rect, name);
        ImGui::InputText("##text", &text, ImGuiInputTextFlags_AutoSelectAll);
    }
    ImGui::PopFont();
    return text;
}

const std::vector<Item>& Items() {
    return state.items;
}

const Item* HitTest(Vec2 screenPoint) {
    // Searched from the back, because what was drawn later lies on top. Labels let the pointer
    // through. The result points into the item list and is void once that list changes.
    const auto hit = std::find_if(state.items.rbegin(), state.items.rend(), [&](const Item& item) {
        return item.kind != Item::Kind::Label && item.area.Contains(screenPoint);
    });
    return hit == state.items.rend() ? nullptr : &*hit;
}

void RunPass() {
    std::erase_if(state.components, [](const Ref<GuiComponent>& component) { return !component; });
    // Once a context exists the pass goes on even without components, so that the item list
    // empties and a blank frame replaces the last panels drawn.
    if (!state.context && state.components.empty()) return;
    if (!state.context) state.context = std::make_unique<GuiContext>();

    Scheduler::RunStarts();
    state.context->BeginFrame();
    const ImVec2 pointer = ImGui::GetIO().MousePos;
    // Has to come before the clear below: it looks at the last frame's items, and `pointed` points
    // into them.
    const Item* const pointed = HitTest({pointer.x, Screen::Size().y - pointer.y});
    state.pointedKey = pointed ? KeyOf(*pointed) : "";
    state.items.clear();
    state.skin = {};
    state.isInPass = true;
    // Stable, so components of equal order stay in the order of their construction.
    std::ranges::stable_sort(state.components, {},
                             [](const Ref<GuiComponent>& each) { return each ? each->sortingOrder : 0; });
    // Walks a copy, because an OnGui that creates another GuiComponent grows the vector. The new
    // one gets its first turn in the next pass.
    for (const Ref<GuiComponent>& component : std::vector(state.components)) {
        state.scale = Vec2(1.0f);
        if (component && component->IsActiveAndEnabled()) Log::Guarded([&] { component->OnGui(); });
    }
    state.isInPass = false;
    state.context->EndFrame();
}

}  // namespace Gui
}  // namespace Brimo
