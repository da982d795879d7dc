/*
 * Keeps one Dear ImGui context with its baked fonts, feeds it input at the start of a frame and
 * turns its finished draw data into batches. BeginFrame and EndFrame must come in pairs, with the
 * widgets between them; the draw data is there from EndFrame until the next BeginFrame. ImGui
 * counts y downwards and the engine upwards, so pointer, vertices and clip rectangles are turned
 * over on their way through.
 */
#include "engine/gui/private/GuiContext.h"

#include <climits>

#include "engine/canvas/text/Font.h"
#include "engine/canvas/text/GlyphAtlas.h"
#include "engine/core/Time.h"
#include "engine/platform/Desktop.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/ActiveList.h"

namespace Brimo {
namespace {

// Has to ascend: FontFor does a binary search over the fonts in this order.
constexpr float bakedHeights[] = {15.0f, 19.0f, 24.0f, 30.0f, 44.0f, 70.0f};

constexpr std::pair<ImGuiKey, KeyCode> editingKeys[] = {{ImGuiKey_LeftArrow, KeyCode::LeftArrow},
                                                        {ImGuiKey_RightArrow, KeyCode::RightArrow},
                                                        {ImGuiKey_Home, KeyCode::Home},
                                                        {ImGuiKey_End, KeyCode::End},
                                                        {ImGuiKey_Delete, KeyCode::Delete},
                                                        {ImGuiKey_Backspace, KeyCode::Backspace},
                                                        {ImGuiKey_Enter, KeyCode::Return},
                                                        {ImGuiKey_Escape, KeyCode::Escape},
                                                        {ImGuiKey_A, KeyCode::A},
                                                        {ImGuiKey_C, KeyCode::C},
                                                        {ImGuiKey_V, KeyCode::V},
                                                        {ImGuiKey_X, KeyCode::X},
                                                        {ImGuiKey_Z, KeyCode::Z}};

ImVec4 Shade(std::uint32_t rgb, float alpha = 1.0f) {
    const Color color = Color::Hex(rgb, alpha);
    return {color.r, color.g, color.b, color.a};
}

void SetLook(ImGuiStyle& style) {
    // Padding or a border would shrink the window's clip rectangle and cut off what is drawn at
    // the screen's edges.
    style.WindowPadding = {0.0f, 0.0f};
    style.WindowBorderSize = 0.0f;
    style.FrameRounding = style.GrabRounding = 4.0f;
    style.FrameBorderSize = 1.0f;
    style.GrabMinSize = 14.0f;
    style.Colors[ImGuiCol_WindowBg] = Shade(0x181b26, 0.92f);
    style.Colors[ImGuiCol_Border] = Shade(0x66739a);
    style.Colors[ImGuiCol_Button] = Shade(0x343d58, 0.95f);
    style.Colors[ImGuiCol_ButtonHovered] = Shade(0x465277);
    style.Colors[ImGuiCol_ButtonActive] = Shade(0x1b7fb8);
    style.Colors[ImGuiCol_FrameBg] = Shade(0x0d0f17);
    style.Colors[ImGuiCol_FrameBgHovered] = style.Colors[ImGuiCol_FrameBgActive] = Shade(0x262d42);
    for (const ImGuiCol marked : {ImGuiCol_CheckMark, ImGuiCol_SliderGrab, ImGuiCol_SliderGrabActive})
        style.Colors[marked] = Shade(0x2cb5ff);
}

// The first touch stands for the mouse, and only a touch can press its button; without one the
// mouse position still serves for hovering. A touch that is listed but no longer active releases
// the button at its own position, which is what completes a click there.
void FeedInput(ImGuiIO& io) {
    const std::vector<Touch>& touches = Input::Touches();
    const Vec2 pointer = touches.empty() ? Input::MousePosition() : touches.front().position;
    io.MousePos = {pointer.x, Screen::Size().y - pointer.y};
    io.MouseDown[0] = !touches.empty() && touches.front().IsActive();
    io.KeyCtrl = Input::GetKey(KeyCode::LeftControl) || Input::GetKey(KeyCode::RightControl);
    io.KeyShift = Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift);
    for (const auto& [key, code] : editingKeys) io.KeysDown[key] = Input::GetKey(code);
    io.AddInputCharactersUTF8(Input::TypedText().c_str());
}

}  // namespace

GuiContext::GuiContext() {
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // Keeps ImGui from writing its settings and log files.
    io.IniFilename = io.LogFilename = nullptr;
    // Promises that VtxOffset is honoured, as AddBatches does. ImGui may then put more vertices
    // into one list than a 16-bit index can reach.
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    // Maps each key to itself, so that FeedInput can index KeysDown by ImGuiKey.
    for (const auto& [key, code] : editingKeys) io.KeyMap[key] = key;
    io.SetClipboardTextFn = [](void*, const char* text) { Desktop::SetClipboard(text); };
    io.GetClipboardTextFn = [](void*) {
        // Static, because ImGui reads the characters after the function has returned.
        static std::string text;
        return (text = Desktop::GetClipboard()).c_str();
    };
    SetLook(ImGui::GetStyle());
    BakeFonts();
    ActiveList<BatchSource>::Add(*this);
}

GuiContext::~GuiContext() {
    // Comes first, so that nothing can ask for batches once the ImGui context is gone.
    ActiveList<BatchSource>::Remove(*this);
    ImGui::DestroyContext();
}

void GuiContext::BakeFonts() {
    ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    ImFontConfig config;
    // Makes the atlas copy the data. It would otherwise free memory that belongs to the vector,
    // which itself ends with each turn of the loop.
    config.FontDataOwnedByAtlas = false;
    config.OversampleH = 2;
    // Plain comes first, to match the index that FontFor uses. It also makes the smallest plain
    // font, the first one added, ImGui's default.
    for (const bool isBold : {false, true}) {
        std::vector<std::uint8_t> file = GlyphAtlas::FileOf(GlyphAtlas::FindTypeface(Font().family, isBold));
        for (const float height : bakedHeights)
            fonts[isBold].push_back(
                atlas.AddFontFromMemoryTTF(file.data(), static_cast<int>(file.size()), height, &config));
    }

    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    // This builds the atlas, which must be done before the first NewFrame. The pixels belong to
    // the atlas, one byte for each.
    atlas.GetTexDataAsAlpha8(&pixels, &width, &height);
    fontTexture = std::make_unique<Texture>(width, height, TextureFormat::Alpha);
    fontTexture->filterMode = FilterMode::Bilinear;
    fontTexture->hasMipMaps = false;
    fontTexture->SetRegion(0, 0, width, height, {pixels, fontTexture->Bytes().size()});
}

ImFont* GuiContext::FontFor(float height, bool isBold) const {
    // The smallest baked font that is not below the height, so that letters are scaled down rather
    // than up: 18.4 takes 19 and 27.6 takes 30. Beyond the largest, as with 80, the 70 has to be
    // enlarged.
    const auto font = std::ranges::lower_bound(fonts[isBold], height, {}, &ImFont::FontSize);
    return font == fonts[isBold].end() ? fonts[isBold].back() : *font;
}

void GuiContext::BeginFrame() {
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = {Screen::Size().x, Screen::Size().y};
    // ImGui insists on a time step above zero, which a frame without elapsed time would not give.
    io.DeltaTime = std::max(Time::UnscaledDelta(), 1e-4f);
    // Size, time and input must be set before NewFrame, which works out clicks and hovering from
    // them.
    FeedInput(io);
    ImGui::NewFrame();
    ImGui::SetNextWindowPos({0.0f, 0.0f});
    ImGui::SetNextWindowSize(io.DisplaySize);
    ImGui::Begin("Screen", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove |
                     ImGuiWindowFlags_NoScrollWithMouse | ImGuiWindowFlags_NoNav);
}

void GuiContext::EndFrame() {
    ImGui::End();
    ImGui::Render();
}

std::optional<BatchSource::Placement> GuiContext::PlaceFor(const Camera* camera) {
    // Without a camera it is the overlay that asks. Draw data is missing until the first frame has
    // ended, so a context just made places nothing.
    if (camera || !ImGui::GetDrawData()) return std::nullopt;
    return Placement{.sortingOrder = INT_MAX};
}

// Needs draw data, so it may be called only after PlaceFor has given a place.
void GuiContext::AddBatches(const Camera*, BatchList& list) {
    const ImDrawData& data = *ImGui::GetDrawData();
    const float top = Screen::Size().y;
    for (const ImDrawList* drawn : std::span(data.CmdLists, data.CmdListsCount)) {
        // Indices count from the start of their own draw list, while the batch list gathers the
        // vertices of several. With 500 vertices there already, index 3 at offset 0 becomes 503.
        const auto firstVertex = static_cast<std::uint32_t>(list.vertices.size());
        for (const ImDrawVert& vertex : drawn->VtxBuffer) {
            list.vertices.push_back({{vertex.pos.x, top - vertex.pos.y, 0.0f},
                                     std::bit_cast<Color32>(vertex.col),
                                     {vertex.uv.x, vertex.uv.y}});
        }
        for (const ImDrawCmd& command : drawn->CmdBuffer) {
            // Holds left, top, right and bottom, not a size. On a screen 1080 high, (10, 20, 110,
            // 70) becomes x 10, y 1010, width 100 and height 50.
            const ImVec4 clip = command.ClipRect;
            // The font texture serves for plain shapes too: ImGui points their coordinates at a
            // white spot in the atlas.
            list.Use(nullptr, fontTexture.get(),
                     Rect{clip.x, top - clip.w, clip.z - clip.x, clip.w - clip.y});
            for (const ImDrawIdx index :
                 std::span(drawn->IdxBuffer.Data + command.IdxOffset, command.ElemCount))
                list.indices.push_back(firstVertex + command.VtxOffset + index);
        }
    }
}

}  // namespace Brimo
