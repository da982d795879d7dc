#pragma once

#include <memory>

#include "engine/canvas/RectTransform.h"
#include "engine/render/Batch.h"
#include "engine/render/Material.h"

namespace Brimo {

/// Something that a canvas draws; an object has at most one. A graphic is asked for its triangles whenever it
/// is drawn, so a change of any field shows at once and nothing needs marking as changed.
class Graphic : public Component {
public:
    Color color = Colors::white;
    /// Null: plain alpha blending.
    std::shared_ptr<Material> material;
    /// Whether its rectangle catches the pointer, however transparent it is.
    bool raycastTarget = true;
    /// Set by the control that the graphic belongs to. A channel below 1 darkens `color`, one above 1 pales
    /// it.
    Color tint = Colors::white;

    RectTransform& GetRectTransform() const { return RectTransform::Of(*this); }
    /// The nearest on or above its object.
    Ref<Canvas> GetCanvas() const;

    /// Adds its triangles, in its own space, to an empty list: first `Use`, then vertices and indices.
    virtual void BuildMesh(BatchList& mesh) = 0;
    /// The size that a layout would like to give it.
    virtual float PreferredWidth() const { return 0.0f; }
    virtual float PreferredHeight() const { return 0.0f; }

    void DescribeFields(Fields& fields) override;
    bool RunsInEditMode() const override { return true; }

protected:
    /// An override calls these.
    void OnEnable() override;
    void OnDisable() override;

    static Color Tinted(Color base, Color tint);
    Color DrawnColor() const { return Tinted(color, tint); }
    /// `extra` goes into every vertex.
    static void AddRect(BatchList& mesh, const Rect& area, const Rect& uv, Color32 vertexColor,
                        const std::array<Vec4, 4>& extra = {});
};

}  // namespace Brimo
