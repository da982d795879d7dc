#pragma once

#include <map>

#include "engine/scene/GameObject.h"
#include "foundation/input/InputInfo.h"
#include "foundation/util/EventOf.h"

namespace Brimo {

struct InputPayload {
    enum class InputType { TOUCH, MOUSE, KEYBOARD };

    InputType Type = InputType::TOUCH;
    int Id = 0;  ///< The finger or the mouse button.
    Vec2 Position;
    int frame = Time::FrameCount();
    double time = Time::UnscaledNow();
};

/// A source of pointer events that ignores pointers over the interface. Put one of its kinds in a scene.
class BrimoInput : public Component {
public:
    using InputBegin = Callback<InputPayload>;
    using InputMove = Callback<InputPayload>;
    using InputEnd = Callback<InputPayload>;
    using Tap = Callback<InputPayload>;

    EventOf<InputBegin> OnInputBegin;
    EventOf<InputMove> OnInputMove;
    EventOf<InputEnd> OnInputEnd;
    /// Just before the end of a short, still press.
    EventOf<Tap> OnTap;

    virtual void DispatchTap(InputPayload payload) { OnTap.Raise(payload); }
    virtual void DispatchInputBegin(InputPayload payload) { OnInputBegin.Raise(payload); }
    virtual void DispatchInputMove(InputPayload payload) { OnInputMove.Raise(payload); }
    virtual void DispatchInputEnd(InputPayload payload) { OnInputEnd.Raise(payload); }
    virtual void ProcessInput() {}

protected:
    BrimoInput() = default;

    void Begin(InputPayload payload);
    /// Only for a press that began outside the interface.
    void Move(InputPayload payload);

    /// The presses that began outside the interface and have not ended.
    std::map<int, InputPayload> mousePressedDetailsDictionary;

private:
    void OnUpdate() override { ProcessInput(); }
};

class BrimoTouchInput : public BrimoInput {
public:
    int tapMaxFrameDuration = 10;  ///< The longest tap, in frames at the tuned rate.

    void ProcessInput() override;

private:
    void End(const Touch& touch, InputPayload payload);
};

class BrimoMouseInput : public BrimoInput {
public:
    int tapMaxFrameDuration = 20;  ///< The longest tap, in frames at the tuned rate.
    int radius = 10;               ///< Pixels that a tap may stray.

    void ProcessInput() override;

private:
    void End(InputPayload payload);
};

}  // namespace Brimo
