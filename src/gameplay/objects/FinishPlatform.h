#pragma once

#include <vector>

#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "geometry/OrientedPoint.h"

namespace Brimo {

class Material;
class MeshRenderer;

/// The end of a level: a barrier with a light for each key, which the level opens once every checkpoint
/// has been passed.
class FinishPlatform : public Component {
public:
    Ref<Collider> triggerCollider;
    Ref<GameObject> bobyMiddle, bobyEndLeft, bobyEndRight;
    Ref<GameObject> barrierLeft, barrierRight;
    Ref<GameObject> keysBgTile, keysBgCap;  ///< The strip behind the lights, and its end.
    std::vector<Ref<MeshRenderer>> keys;
    Ref<MeshRenderer> rendMiddle;                       ///< Slots: tile, light.
    Ref<MeshRenderer> rendMarginLeft, rendMarginRight;  ///< Slots: margin, tile, light.
    Ref<MeshRenderer> rendBarrierLeft;                  ///< Its lock is slot 2.
    Ref<MeshRenderer> rendBarrierRight;                 ///< Its lock is slot 1.
    std::shared_ptr<Material> matBarrierKeyOff, matBarrierKeyOn;
    std::shared_ptr<Material> matBarrierLockClosed, matBarrierLockOpened;
    std::shared_ptr<Material> matLedOff, matLedOn;
    std::shared_ptr<Material> matMarginOff, matMarginOn;
    std::shared_ptr<Material> matMarginTileOff, matMarginTileOn;
    std::shared_ptr<Material> matMiddleTileOff, matMiddleTileOn;
    bool isActivated = false;

    /// Shows that many lights, or as many as there are.
    void SetKeysCount(int keyCount);
    void SetLocks(const std::vector<bool>& locksStates);
    /// On: enables the trigger at once and swings the barrier open. Off: shuts both at once.
    void SetActivated(bool state);
    /// 0 is closed, 1 open.
    void SetBarrier(float openedValue);
    /// Where a sphere that has finished hovers.
    OrientedPoint GetFinishPoint() const;

    void DescribeFields(Fields& fields) override;

private:
    void OnDisable() override { StopTweenBarrier(); }
    void OpenBarrier();
    void StopTweenBarrier() { tweenBarrier.Kill(); }
    void UpdateMaterials();

    Tween tweenBarrier;
};

}  // namespace Brimo
