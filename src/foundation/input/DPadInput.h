#pragma once

#include "engine/scene/GameObject.h"
#include "foundation/util/EventOf.h"

namespace Brimo {

class DPadButton {
public:
    virtual ~DPadButton() = default;
    virtual bool IsPressed() const = 0;
};

class DPadSlider {
public:
    virtual ~DPadSlider() = default;
    virtual Vec2 GetValue() const = 0;
};

using DPadHandler = Callback<Vec2>;

/// An on-screen direction pad made of registered buttons or sliders, as `GameConfig::INPUT_TYPE` says.
class DPadInput : public Component {
public:
    enum class Direction { up, down, left, right };

    /// Every frame, also with no direction.
    EventOf<DPadHandler> OnDPad;

    static void RegisterButton(Ref<DPadButton> button, Direction direction);
    static void RegisterSlider(Ref<DPadSlider> slider, Direction direction);
    static bool IsPressed(Direction direction);

    /// Sums, so that opposite directions cancel out.
    static Vec2 GetDPadButtonsInput();
    static Vec2 GetDPadSlidersInput();
    static Vec2 GetArrowKeysInput();

    void FireDPadEvent(Vec2 dPadInput) const { OnDPad.Raise(dPadInput); }

private:
    void OnUpdate() override;

    Vec2 input;
};

}  // namespace Brimo
