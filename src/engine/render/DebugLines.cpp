/*
 * Keeps a list of timed lines and draws them as flat quads that face the camera and keep their
 * width in pixels at any distance. The first Draw creates the batch source, which enters itself in
 * the active list and leaves it when destroyed. From then on it answers for one camera at a time
 * whether it is seen there, and adds its quads. BeginFrame thins the list by game time.
 */
#include "engine/render/DebugLines.h"

#include "engine/core/StaticReset.h"
#include "engine/platform/Application.h"
#include "engine/render/ActiveList.h"
#include "engine/render/Batch.h"
#include "engine/render/Camera.h"

namespace Brimo::DebugLines {
namespace {

constexpr float halfWidthPixels = 1.0f;

/// Shows them in every camera that sees the default layer.
class Drawing final : public BatchSource {
public:
    std::vector<Line> lines;

    Drawing() { ActiveList<BatchSource>::Add(*this); }
    ~Drawing() { ActiveList<BatchSource>::Remove(*this); }

private:
    std::optional<Placement> PlaceFor(const Camera* camera) override {
        if (!camera || (camera->cullingMask & MaskOfLayer(0)) == 0) return std::nullopt;
        // The lines show through whatever meshes stand before them.
        return Placement{.isHiddenByMeshes = false};
    }

    void AddBatches(const Camera* camera, BatchList& list) override {
        const Transform& eye = camera->GetTransform();
        list.Use(nullptr);
        for (const Line& line : lines) {
            const auto edge = [&](Vec3 point, float side) {
                const Vec3 sight = camera->orthographic ? eye.Forward() : point - eye.GetPosition();
                // Half the height of the view in world units at the depth of this point. The
                // absolute value keeps the width positive for a point behind the eye.
                const float halfHeight = camera->orthographic
                                             ? camera->orthographicSize
                                             : std::abs(Math::Dot(sight, eye.Forward())) *
                                                   std::tan(glm::radians(camera->fieldOfView * 0.5f));
                // World units per pixel: an orthographic size of 5 on 1000 pixels gives 0.01, so
                // the edges lie 0.01 to either side and the line is two pixels wide.
                const float pixel = 2.0f * halfHeight / camera->PixelSize().y;
                return BatchVertex{point + Math::Normalized(Math::Cross(sight, line.to - line.from)) *
                                               (side * halfWidthPixels * pixel),
                                   line.color};
            };
            list.AddQuad(edge(line.from, -1.0f), edge(line.from, 1.0f), edge(line.to, 1.0f),
                         edge(line.to, -1.0f));
        }
    }
};

constinit std::unique_ptr<Drawing> drawing;
const StaticReset reset([] { drawing.reset(); });

}  // namespace

void Draw(Vec3 from, Vec3 to, Color color, float seconds) {
    if (!Application::IsEditor()) return;
    if (!drawing) drawing = std::make_unique<Drawing>();
    drawing->lines.push_back({from, to, color, Time::Now() + seconds});
}

const std::vector<Line>& All() {
    // Stands in while there is no drawing, so that callers can hold a reference either way.
    static const std::vector<Line> none;
    return drawing ? drawing->lines : none;
}

void BeginFrame() {
    // The comparison includes equality so that a line of zero seconds goes at the next call even
    // when game time stands still.
    if (drawing) std::erase_if(drawing->lines, [](const Line& line) { return line.endTime <= Time::Now(); });
}

}  // namespace Brimo::DebugLines
