/*
 * Flattens the reflected fields of the target components into a list of rows, anew in each frame
 * while the panel is open, and draws one page of it. A row holds a raw pointer into its component,
 * and the editors write through that pointer at once, so rows must not be kept beyond the OnGui
 * that made them. AddRows decides which kinds become rows and DrawRow which editor each gets, so
 * the two have to agree.
 */
#include "engine/gui/Inspector.h"

#include "engine/core/Strings.h"
#include "engine/platform/Screen.h"

namespace Brimo {
namespace {

using Kind = FieldType::Kind;

// Laid out for a screen of this height.
constexpr float screenHeight = 720.0f;
constexpr Vec2 buttonSize{110.0f, 34.0f};
constexpr float panelWidth = 480.0f;
constexpr float rowHeight = 28.0f;
constexpr float margin = 8.0f;
// With the line for the page button a full panel is 21 * 28 + 2 * 8 = 604 high, which together
// with the 34 of the folding button fits into 720.
constexpr int rowsPerPage = 20;
constexpr std::size_t mostElementsShown = 16;

/// A heading when it has no type.
struct Row {
    std::string name;
    void* value = nullptr;
    const FieldType* type = nullptr;
};

// Calls itself for nested values and builds the name on the way, as in "points[2].width".
// References and assets give no row.
void AddRows(std::vector<Row>& rows, const std::string& name, void* value, const FieldType& type) {
    switch (type.kind) {
        case Kind::Reference:
        case Kind::Asset: break;
        case Kind::Record:
            for (const Field& field : Fields::Of(value, type))
                AddRows(rows, fmt::format("{}.{}", name, field.name), field.value, *field.type);
            break;
        // The components lie one after another in memory, so each becomes a float row of its own
        // that points at its element.
        case Kind::Floats:
            for (std::size_t i = 0; i < type.axes.size(); ++i)
                rows.push_back(
                    {name + '.' + type.axes[i], static_cast<float*>(value) + i, &FieldTypeOf<float>::type});
            break;
        case Kind::List:
        case Kind::Optional:
            // An optional counts as a list of at most one element and keeps its plain name; when
            // empty it gives no row. Longer lists are cut off at the limit.
            for (std::size_t i = 0; i < std::min(type.size(value), mostElementsShown); ++i)
                AddRows(rows, type.kind == Kind::List ? fmt::format("{}[{}]", name, i) : name,
                        type.at(value, i), *type.element);
            break;
        // DrawRow treats a kind that it has no case for as a std::string, so a new kind needs a
        // case there or here.
        default: rows.push_back({name, value, &type});
    }
}

std::vector<Row> RowsOf(const std::vector<Ref<Component>>& targets) {
    std::vector<Row> rows;
    for (const Ref<Component>& target : targets) {
        // A target that has been destroyed loses its heading along with its fields.
        if (!target) continue;
        rows.push_back({TypeName(target->GetComponentType().info)});
        for (const Field& field : Fields::Of(*target))
            AddRows(rows, std::string(field.name), field.value, *field.type);
    }
    return rows;
}

template <class Number>
void EditNumber(Rect rect, const Row& row) {
    Number& number = *static_cast<Number*>(row.value);
    // Runs in each frame, not just after a change. The shortest text that fmt writes reads back as
    // the same number, so an untouched field keeps its value.
    const auto typed = Strings::ParseDouble(Gui::TextField(rect, row.name, fmt::format("{}", number)));
    // Text that is no number, such as a lone minus sign, leaves the old value. So does one out of
    // range: 1e39 is refused for a float, whose cast would be undefined. NaN fails the comparison
    // too.
    if (typed && std::abs(*typed) <= std::numeric_limits<Number>::max()) number = static_cast<Number>(*typed);
}

void EditInteger(Rect rect, const Row& row) {
    const std::int64_t number = row.type->getInteger(row.value);
    const EnumNames* const names = row.type->enumNames;
    if (!names) {
        if (const auto typed = Strings::ParseInt64(Gui::TextField(rect, row.name, std::to_string(number))))
            row.type->setInteger(row.value, *typed);
    } else if (Gui::Button(rect, names->NameOf(number))) {
        // Each click goes to the next value that has a name and that setInteger accepts, wrapping
        // at the end. If lowest were -2 and count 6, 3 would lead to (3 + 2 + 1) % 6 - 2 = -2. The
        // last step is the present value again, so the loop ends even if there is no other.
        for (int step = 1; step <= EnumNames::count; ++step) {
            const std::int64_t next =
                (number - EnumNames::lowest + step) % EnumNames::count + EnumNames::lowest;
            if (!names->NameOf(next).empty() && row.type->setInteger(row.value, next)) break;
        }
    }
}

void DrawRow(Rect rect, const Row& row) {
    Gui::Style style{.alignment = TextAlignment::Left};
    if (!row.type) style = {.alignment = TextAlignment::Left, .color = Color::Hex(0x2cb5ff), .isBold = true};
    const float half = rect.width * 0.5f;
    Gui::Label({rect.x, rect.y, row.type ? half : rect.width, rect.height}, row.name, style);
    // A heading has no value, so nothing below may touch its type.
    if (!row.type) return;

    rect = {rect.x + half, rect.y, half, rect.height};
    switch (row.type->kind) {
        case Kind::Bool:
            *static_cast<bool*>(row.value) = Gui::Toggle(rect, row.name, *static_cast<bool*>(row.value));
            break;
        case Kind::Float: return EditNumber<float>(rect, row);
        case Kind::Double: return EditNumber<double>(rect, row);
        case Kind::Integer: return EditInteger(rect, row);
        default:
            std::string& text = *static_cast<std::string*>(row.value);
            text = Gui::TextField(rect, row.name, text);
    }
}

}  // namespace

Inspector& Inspector::Create(std::vector<Ref<Component>> targets, Vec2 anchor) {
    Inspector& inspector = GameObject::Create("Inspector").AddComponent<Inspector>();
    inspector.targets = std::move(targets);
    inspector.anchor = anchor;
    return inspector;
}

void Inspector::OnGui() {
    // The skin is shared with the panels drawn later in the pass. This one draws with the defaults
    // and hands the others' back at the end.
    const Gui::Styles othersSkin = std::exchange(Gui::Skin(), {});
    // At 1920 x 1080 the layout is 1280 x 720 and the scale 1.5 both ways.
    const Vec2 screen(screenHeight * Screen::Aspect(), screenHeight);
    Gui::SetScale(Screen::Size() / screen);
    // The anchor is a share of the free room: (1, 1) gives (1280 - 110, 720 - 34) = (1170, 686),
    // the bottom right corner.
    const Vec2 corner = (screen - buttonSize) * anchor;
    if (Gui::Button({corner.x, corner.y, buttonSize.x, buttonSize.y}, "Inspector")) isOpen = !isOpen;

    if (isOpen) {
        const std::vector<Row> rows = RowsOf(targets);
        const int count = static_cast<int>(rows.size());
        // Rounded up, and at least 1 so that the modulo below is valid without rows: 45 rows make
        // (45 + 19) / 20 = 3 pages.
        const int pages = std::max((count + rowsPerPage - 1) / rowsPerPage, 1);
        // Leads from the last page back to the first, and back into range when the targets have
        // come to have fewer rows.
        page %= pages;
        const float height =
            rowHeight * static_cast<float>(std::min(count, rowsPerPage) + (pages > 1)) + 2.0f * margin;
        // With 45 rows and anchor (1, 1) it lies at x 1280 - 480 = 800 and y 686 - 604 = 82, right
        // above the button.
        const Rect panel{(screen.x - panelWidth) * anchor.x,
                         anchor.y > 0.5f ? corner.y - height : corner.y + buttonSize.y, panelWidth, height};
        // Drawn before the rows, so that they lie above it for the hit test as well.
        Gui::Box(panel);
        const auto place = [&](int line) {
            return Rect{panel.x + margin, panel.y + margin + rowHeight * static_cast<float>(line),
                        panelWidth - 2.0f * margin, rowHeight - 3.0f};
        };
        for (int i = page * rowsPerPage; i < std::min(count, (page + 1) * rowsPerPage); ++i)
            DrawRow(place(i % rowsPerPage), rows[i]);
        // The height does not depend on the page, so this button stays in the same place when
        // pages are turned, even on a short last page.
        if (pages > 1 && Gui::Button(place(rowsPerPage), "Next page")) ++page;
    }
    Gui::Skin() = othersSkin;
}

}  // namespace Brimo
