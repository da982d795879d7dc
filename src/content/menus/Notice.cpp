/*
 * Fills a small notice window and sets buttons along its foot, with the places measured from the
 * middle of the window's content.
 */
#include "content/menus/Notice.h"

namespace Brimo {

Text& Notice::Fill(UIWindowScreen& window, Icon icon, Color tint, std::string message) {
    Image& disc = UiKit::Picture(*window.content, "Disc", ShapeSprite(UIShape::Circle),
                                 {{-290, 32}, Vec2(132.0f)}, Theme::raised);
    UiKit::Picture(disc, "Icon", IconSprite(icon), {{}, Vec2(84.0f)}, tint);
    return UiKit::Label(*window.content, "Message", std::move(message), {{105, 32}, {590, 150}},
                        {.size = 28, .alignment = TextAlignment::Left, .wraps = true});
}

UIButtonAngledText& Notice::AddButton(UIWindowScreen& window, std::string name, std::string text, float slot,
                                      UiKit::Style style) {
    constexpr float width = 280.0f;
    // Keeps the buttons 62 above the lower edge, so the content must have its height by now: 340
    // high gives y = -108. Slots -0.5 and 0.5 leave two gaps between them.
    const float y = 62.0f - window.content->Height() / 2.0f;
    return UiKit::TextButton(*window.content, std::move(name), std::move(text),
                             {{slot * (width + 2.0f * Theme::gap), y}, {width, 0.0f}}, {style});
}

}  // namespace Brimo
