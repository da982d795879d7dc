#pragma once

#include "engine/tween/Tween.h"
#include "gameplay/objects/SpawnerObject.h"

namespace Brimo {

/// Slides out of its portal, is let go at that speed, and shrinks away near the end of its fall.
class SpawnerFallingObject : public SpawnerObject {
public:
    float spawnDuration = 0.3f;  ///< Seconds of the slide.

    void Init(SpawnerPool<SpawnerObject>& ownPool) override;
    void Spawn() override;
    void Die() override;

    void DescribeFields(Fields& fields) override;

protected:
    virtual float Mass() const = 0;
    virtual Vec3 FullScale() const = 0;

private:
    void OnLateUpdate() override;
    void Release();

    Tween slide;
};

class SpawnerBall : public SpawnerFallingObject {
public:
    static constexpr float density = 8.0f;

    float size = 1.0f;  ///< Its diameter.

    void DescribeFields(Fields& fields) override;

private:
    float Mass() const override;
    Vec3 FullScale() const override { return Vec3(size); }
};

/// Its mesh and collider are made to size, so it is not scaled.
class SpawnerBox : public SpawnerFallingObject {
public:
    static constexpr float density = 3.0f;

    Vec3 size{1.0f};

    void DescribeFields(Fields& fields) override;

private:
    float Mass() const override { return size.x * size.y * size.z * density; }
    Vec3 FullScale() const override { return Vec3(1.0f); }
};

}  // namespace Brimo
