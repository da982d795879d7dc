#pragma once

#include "engine/canvas/RectTransform.h"

namespace Brimo {

class UIHighlightAnimation;
class UIShowHideTransition;

/// The base of every widget and window. It shows and hides through the transition on its object, and plays
/// the highlight there, if it has them. Items are born visible.
class UIItem : public Component {
public:
    bool isVisible = true;

    RectTransform& rectTransform() const { return RectTransform::Of(*this); }

    /// Lays the item out.
    virtual void Refresh() {}
    virtual void Show(bool instant);
    virtual void Hide(bool instant);
    void SetVisible(bool visible, bool instant) { visible ? Show(instant) : Hide(instant); }

    void StartHightlight();
    void StopHightlight();

protected:
    /// Runs once, when the item wakes. An override calls its base.
    virtual void Init();
    void OnDisable() override { StopHightlight(); }

    Ref<UIShowHideTransition> shTransition;
    Ref<UIHighlightAnimation> highlightAnimation;

private:
    void OnWake() override { Init(); }
};

/// A badge that asks for attention, blinked by its highlight.
class Exclamation : public UIItem {};

}  // namespace Brimo
