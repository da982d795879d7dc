#pragma once

#include "foundation/util/Utils.h"
#include "ui/angled/UIAngledImage.h"

namespace Brimo {

/// A probe for shader work: makes the `UIAngledImage` on its object translucent red, pulls one corner in, and
/// writes the rectangle's size into all its channels.
class WidthAndHeightAsUV1 : public Component, public RequireComponent<UIAngledImage> {
public:
    float width = 0.0f;
    float height = 0.0f;

    /// Does nothing while the component is off.
    void ModifyMesh(BatchList& mesh);
    bool RunsInEditMode() const override { return true; }

private:
    void OnWake() override { RecordSize(); }
    void RecordSize();
};

}  // namespace Brimo
