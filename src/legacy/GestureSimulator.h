#pragma once

#include "engine/canvas/Graphic.h"

namespace Brimo::BrimoOld {

/// In the editor, releasing the right mouse button plays one upward swipe, always the same. The graphic on
/// this object marks the finger; its canvas must measure in pixels.
class GestureSimulator : public Component {
public:
    float markerWidth = 80.0f;  ///< Reference pixels.

    void createTouchList();
    /// Starts the swipe too. It fits `BallTouchHandler::TwoTouchEndEvent`.
    void TwoTouchEnd(Vec3 touchPosition, float touchDistance);

private:
    void OnStart() override;
    void OnUpdate() override;
    bool CanStart() const;
    void StartSwipe();
    void AdvanceSwipe();

    Ref<Graphic> guiTexture;
    std::vector<Vec3> touches;
    std::size_t currentTouchIdx = 0;
    bool simulate = false;
};

}  // namespace Brimo::BrimoOld
