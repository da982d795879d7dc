#pragma once

#include "content/ui/Icons.h"
#include "content/ui/Theme.h"
#include "content/ui/UIArt.h"
#include "engine/canvas/controls/Slider.h"
#include "foundation/text/Localization.h"
#include "ui/angled/UIAngledImage.h"
#include "ui/currency/UICoins.h"
#include "ui/items/UIButtonAngledIcon.h"
#include "ui/items/UIButtonAngledIconText.h"
#include "ui/items/UIButtonAngledText.h"
#include "ui/items/UIButtonDecoration.h"
#include "ui/stars/StarsDisplay.h"
#include "ui/widgets/LoadingDots.h"
#include "ui/widgets/PageDotsDisplay.h"
#include "ui/widgets/RectConnectLine.h"
#include "ui/windows/UIWindowScreen.h"

namespace Brimo {

class UXItem;

/// The parts that the game's windows are put together from, in the theme's look. All are for objects that
/// have not woken yet. A parent is any component of the parent object. The name of a control is what the
/// end-to-end scripts tap.
namespace UiKit {

using Style = UIButtonAngled::Style;
using Size = UIButtonAngled::VerticalSize;

/// Fixed texts are their own terms: they are written in English, and assets/texts/zh.json has the Chinese.
using Localization::Translate;

/// A rectangle in its parent. The anchor is its pivot too.
struct Place {
    Vec2 position;
    Vec2 size;
    Vec2 anchor = Anchor::center;
};

struct TextLook {
    float size = Theme::bodySize;
    const char* font = Theme::bodyFont;
    Color color = Theme::text;
    TextAlignment alignment = TextAlignment::Center;
    bool wraps = false;
};

struct ButtonLook {
    Style style = Style::Default;
    Size size = Size::Big;
};

struct WindowLook {
    float height = 420.0f;
    /// None: no title. An empty one is for the window to set.
    std::optional<std::string> title;
    bool hasCloseButton = true;
    bool closeWithClickOutside = true;
};

RectTransform& Box(const Component& parent, std::string name, const Place& place);
/// A box that fills its parent.
RectTransform& Fill(const Component& parent, std::string name);
/// A box that lines its children up, centred, each label at its preferred width.
RectTransform& Row(const Component& parent, std::string name, const Place& place, float spacing = Theme::gap);

/// A box with a component.
template <class T>
T& Add(const Component& parent, std::string name, const Place& place) {
    return Box(parent, std::move(name), place).GetGameObject().AddComponent<T>();
}

/// Shrinks rather than overflow, if its place has a size.
Text& Label(const Component& parent, std::string name, std::string text, const Place& place,
            const TextLook& look = {});
/// Catches no pointer. A sprite with borders is sliced.
Image& Picture(const Component& parent, std::string name, std::shared_ptr<Sprite> sprite, const Place& place,
               Color color = Colors::white);
/// A slanted plate.
UIAngledImage& Panel(const Component& parent, std::string name, const Place& place,
                     Color color = Theme::raised);

/// A button's height follows its look. With a width of 0 it fits what it carries.
UIButtonAngledText& TextButton(const Component& parent, std::string name, std::string text,
                               const Place& place, ButtonLook look = {});
UIButtonAngledIcon& IconButton(const Component& parent, std::string name, Icon icon, const Place& place,
                               ButtonLook look = {});
UIButtonAngledIconText& IconTextButton(const Component& parent, std::string name, Icon icon, std::string text,
                                       const Place& place, ButtonLook look = {});
/// Makes a button of a graphic of any shape, with the click sound.
UIButton& MakeButton(Graphic& graphic);
UIButtonDecoration& Decorate(UIButtonAngled& button);

UICoins& Coins(const Component& parent, std::string name, const Place& place, UICoins::Style style,
               UICoins::Alignment alignment = UICoins::Alignment::Center, float fontSize = Theme::bodySize);
/// Three stars, as high as their place and spread over its width.
StarsDisplay& Stars(const Component& parent, std::string name, const Place& place);
/// As high as its place.
LoadingDots& Loading(const Component& parent, std::string name, const Place& place,
                     bool hasBackground = false);
/// From 0 to 1. Without a handle it is a gauge, which takes no input.
Slider& Bar(const Component& parent, std::string name, const Place& place, bool hasHandle,
            Color color = Theme::highlight);
PageDotsDisplay& PageDots(const Component& parent, std::string name, const Place& place, int count);
/// Its vertical stretch runs through `position`.
RectConnectLine& ConnectLine(const Component& parent, std::string name, Vec2 position,
                             Color color = Theme::text);

/// Lets an item fade in and out.
void AddFade(const Component& item);
/// Lets an object wake and start while the game loads, and hides it then.
void StartHidden(const Component& item);
/// Gives a button the pulse that `StartHightlight` plays.
void AddPulse(UIButton& button);

/// Runs a builder and removes it.
void Assemble(UXItem& builder);
void AssembleWindow(UIWindowScreen& window, const WindowLook& look);

/// A window of class `T` that fades and starts hidden. Its parts go into its `content`, which is as high as
/// the window and as wide as the narrowest screen; the title covers its top 32 units.
template <std::derived_from<UIWindowScreen> T>
T& Window(const Component& parent, std::string name, const WindowLook& look) {
    T& window = Add<T>(parent, std::move(name), {});
    AssembleWindow(window, look);
    return window;
}

/// The close-button templates and the stars' materials.
void Register();

}  // namespace UiKit

}  // namespace Brimo
