#pragma once

#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"

namespace Brimo {

/// Draws the eye to an item. It builds its sequence when it starts, and then only plays and rewinds it.
class UIHighlightAnimation : public Component {
public:
    /// Does nothing before the component has started.
    virtual void Play();
    virtual void Stop();
    bool IsPlaying() const { return isPlaying; }

protected:
    /// Fills `animationSequence`.
    virtual void Init() {}
    /// Gives the target its resting look.
    virtual void Reset() {}

    Tween animationSequence;

private:
    void OnStart() override;

    bool isPlaying = false;
};

}  // namespace Brimo
