/*
 * Builds the help pages, the feedback invitation and the rating invitation, and stores each in the
 * menu. The menu component must already be set in the layers' UI, since it is dereferenced first.
 * The two invitations are plain notices; the help window has its own stack of pictures, caption
 * and dots.
 */
#include "content/menus/HelpWindows.h"

#include "content/menus/HelpArt.h"
#include "content/menus/Notice.h"
#include "menus/MenuUI.h"
#include "menus/UI.h"
#include "menus/help/FeedbackWindow.h"
#include "menus/help/HelpGameplayWindow.h"
#include "menus/help/ReviewWindow.h"
#include "ui/transitions/UISHTAlpha.h"

namespace Brimo {

namespace {

using namespace UiKit;

HelpGameplayWindow& AddHelpWindow(const UILayers& layers) {
    auto& window =
        Window<HelpGameplayWindow>(layers.windows, "HelpGameplayWindow", {640.0f, Translate("How to play")});
    // The fade that came with the window goes at once, so that it is already gone when the scaling
    // transition takes its place.
    Scene::DestroyImmediate(window.GetComponent<UISHTAlpha>());
    window.GetGameObject().AddComponent<UISHTScaleWithAlphaFromPoint>();
    window.ui = layers.ui;
    window.afterShowEnableUIDelay = 0.1f;

    const RectTransform& content = *window.content;
    // The pages lie on top of each other in one place, each with its own fade. Their order in
    // `helpImages` is the page number counted from 0, while object names count from 1.
    for (int page = 0; page < helpPageCount; ++page) {
        Image& picture = Picture(content, "Page " + std::to_string(page + 1), HelpSprite(page),
                                 {{0, 92}, helpPictureSize});
        window.helpImages.push_back(picture.GetGameObject().AddComponent<UIItem>());
        AddFade(picture);
    }
    window.helpLabel =
        Label(content, "Text", "", {{0, -142}, {helpPictureSize.x, 84}}, {.size = 28, .wraps = true});
    window.pageDotsDisplay = PageDots(content, "Dots", {{0, -202}, {}}, helpPageCount);
    // A clear sheet without a sprite, made after the pictures, text and dots. It is 490 high
    // around y = 35, so it reaches from -210 to 280 and covers the caption and the dots too.
    window.buttonBigInvisible =
        MakeButton(Picture(content, "Sheet", nullptr, {{0, 35}, {helpPictureSize.x, 490}}, Colors::clear));
    window.buttonOk = Notice::AddButton(window, "Next", Translate("Next"));
    return window;
}

FeedbackWindow& AddFeedbackWindow(const Component& parent) {
    auto& window = Window<FeedbackWindow>(parent, "FeedbackWindow", {Notice::height, Translate("Feedback")});
    Notice::Fill(window, Icon::Mail, Theme::highlight,
                 Translate("Found a bug, or have an idea for a track? We would love to hear from you."));
    window.buttonFeedback = Notice::AddButton(window, "Write", Translate("Write to us"));
    return window;
}

ReviewWindow& AddReviewWindow(const Component& parent) {
    auto& window =
        Window<ReviewWindow>(parent, "ReviewWindow", {Notice::height, Translate("Enjoying Brimo Trail?")});
    Notice::Fill(window, Icon::Star, Colors::white, Translate("A rating helps others to find it."));
    // Half slots put the pair evenly about the middle. Refusing gets the default style, so that
    // only rating stands out as primary.
    window.buttonRefuse = Notice::AddButton(window, "Refuse", Translate("Not now"), -0.5f, Style::Default);
    window.buttonReviwe = Notice::AddButton(window, "Rate", Translate("Rate"), 0.5f);
    return window;
}

}  // namespace

void BuildHelpWindows(const UILayers& layers) {
    MenuUI& menu = *layers.ui.componentMenuUI;
    menu.helpGameplayWindow = AddHelpWindow(layers);
    menu.feedbackWindow = AddFeedbackWindow(layers.windows);
    menu.reviewWindow = AddReviewWindow(layers.windows);
}

}  // namespace Brimo
