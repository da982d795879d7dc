/*
 * Turns a baked level into a line of text and three pictures. `Describe` needs just the baked
 * course points, while `Draw` loads the bundle, runs the level until it has settled, and then
 * photographs it with one camera: first along the course, then from an angle and from above. The
 * screen size and the field of view must be set before `Frame` is called, since it works out the
 * distance from them.
 */
#include "LevelPreview.h"

#include "engine/Engine.h"
#include "engine/assets/Bundle.h"
#include "engine/core/DataError.h"
#include "engine/platform/Files.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "level/ILevel.h"

namespace Brimo::LevelPreview {
namespace {

using Points = std::vector<Vec3>;

constexpr int pictureWidth = 1280;
constexpr int pictureHeight = 720;
constexpr int sheetColumns = 3;
constexpr int sheetRows = 4;
/// Time for the level to initialise, and then for its barrier to open and its particles to show.
constexpr int initFrames = 5;
constexpr int settleFrames = 70;
// The chase camera at a middling speed.
constexpr float chaseDistance = 6.0f;
constexpr float chasePitch = 16.0f;

// Joins the lines end to end in their order, so a gap between two lines counts towards the length
// as well.
Points CoursePoints(const LevelBaker::Baked& baked) {
    Points points;
    for (const TrackLine& line : baked.course) {
        for (const TrackPoint& point : line.points) points.push_back(point.position);
    }
    return points;
}

float LengthOf(const Points& points) {
    float length = 0.0f;
    for (std::size_t i = 1; i < points.size(); ++i) length += Math::Distance(points[i - 1], points[i]);
    return length;
}

// Walks the course, taking off each step until the rest falls within one. On points at 0, 10 and
// 30, distance 15 leaves 5 of the second step's 20, a quarter of the way. A step of no length is
// passed over, which avoids dividing by zero. Beyond the end it gives the last point, so `points`
// must not be empty.
Vec3 PointAt(const Points& points, float distance) {
    for (std::size_t i = 1; i < points.size(); ++i) {
        const float step = Math::Distance(points[i - 1], points[i]);
        if (distance < step) return Math::Lerp(points[i - 1], points[i], distance / step);
        distance -= step;
    }
    return points.back();
}

// The environment is set before `Init`, and the reset comes after the level has had its first
// frames. Throws DataError when the bundle or its root object cannot be had.
GameObject& StartLevel(const LevelBaker::Baked& baked, Engine& engine) {
    const std::unique_ptr<Bundle> bundle = Bundle::LoadFile(baked.bundleFile);
    const Ref<GameObject> root = bundle ? bundle->Instantiate(baked.bundleFile.filename()) : nullptr;
    if (!root) throw DataError("cannot load " + baked.bundleFile.string());
    ILevel& level = *root->GetComponent<ILevel>();
    level.SetEnvironment(baked.environmentID);
    level.Init();
    for (int frame = 0; frame < initFrames; ++frame) engine.RunFrame();
    level.ResetLevel();
    for (int frame = 0; frame < settleFrames; ++frame) engine.RunFrame();
    return *root;
}

void Save(const Texture& picture, const std::filesystem::path& stem, const char* suffix) {
    // Joined as text, so a stem with a dot stays whole: `a.b` becomes `a.b_top.png`.
    const std::string file = stem.string() + suffix;
    if (!Files::Write(file, picture.EncodePng(), Files::Access::Everyone))
        throw DataError("cannot write " + file + ": " + Files::LastError());
}

Texture ChaseSheet(Camera& camera, const Points& course) {
    constexpr int width = pictureWidth / 2;
    constexpr int height = pictureHeight / 2;
    constexpr int frames = sheetColumns * sheetRows;
    Screen::Set(width, height);
    Texture sheet(width * sheetColumns, height * sheetRows);
    for (int frame = 0; frame < frames; ++frame) {
        // Twelve even steps from the start: on a course of 1200, frames stand at 0, 100 and so on
        // to 1100. The end itself gets none, which leaves course ahead to look towards.
        const float distance = LengthOf(course) * static_cast<float>(frame) / frames;
        const Vec3 place = PointAt(course, distance);
        const Quat view = Math::LookRotation(PointAt(course, distance + 1.0f) - place) *
                          Math::Euler(chasePitch, 0.0f, 0.0f);
        // The offset is turned with the tilted view. On level ground that puts the camera about
        // 5.5 behind the point and 2.6 above it.
        camera.GetTransform().SetPose(place + view * Vec3(0.0f, 1.0f, -chaseDistance), view);
        // Rows are counted from the bottom, so they are flipped to make the sheet read from the
        // top left: frame 4 goes to column 1, row 2, at (640, 720).
        sheet.SetRegion(frame % sheetColumns * width, (sheetRows - 1 - frame / sheetColumns) * height, width,
                        height, Graphics::Capture().Bytes());
    }
    return sheet;
}

/// Backs the camera away along its axis until it sees all the points.
void Frame(Camera& camera, Quat view, const Bounds& bounds, const Points& points) {
    const float spread = std::tan(camera.fieldOfView * 0.5f * Math::degToRad);
    float distance = 0.0f;
    for (const Vec3& point : points) {
        const Vec3 seen = Math::Inverse(view) * (point - bounds.Center());
        const float reach = std::max(std::abs(seen.x) / camera.Aspect(), std::abs(seen.y));
        // A point at depth `seen.z` from the centre is in view once reach / (distance + seen.z) is
        // at most `spread`; this is solved for the distance, with 8% to spare. With a 35 degree
        // field, a reach of 10 at the centre needs about 34. The farthest demand wins.
        distance = std::max(distance, reach * 1.08f / spread - seen.z);
    }
    camera.GetTransform().SetPose(bounds.Center() + view * Dir::back * distance, view);
    camera.nearClipPlane = distance * 0.2f;
    camera.farClipPlane = distance + Math::Length(bounds.Size());
}

}  // namespace

std::string Describe(const LevelBaker::Baked& baked) {
    const Points course = CoursePoints(baked);
    Bounds bounds;
    for (const Vec3& point : course) bounds.Include(point);
    const Vec3 size = bounds.Size();
    return fmt::format("length {:.0f}, extent {:.0f} x {:.0f} x {:.0f} (x, y, z)", LengthOf(course), size.x,
                       size.y, size.z);
}

void Draw(const LevelBaker::Baked& baked, Engine& engine, const std::filesystem::path& stem) {
    const GameObject& root = StartLevel(baked, engine);
    Camera& camera = GameObject::Create("Camera").AddComponent<Camera>();
    // Drawn before the camera's background and atmosphere are changed below, so the chase frames
    // keep the camera's own. A level without course points gets no sheet.
    if (const Points course = CoursePoints(baked); !course.empty())
        Save(ChaseSheet(camera, course), stem, "_chase.png");

    Bounds bounds;
    Points corners;
    for (const Ref<MeshRenderer>& renderer : root.GetComponentsInChildren<MeshRenderer>()) {
        if (!renderer->GetMesh()) continue;
        bounds.Include(renderer->GetBounds());
        // Collects the vertices in world space, because framing by them fits closer than framing
        // by the corners of the box.
        for (const Vec3& vertex : renderer->GetMesh()->vertices)
            corners.push_back(renderer->GetTransform().TransformPoint(vertex));
    }
    camera.usesAtmosphere = false;
    camera.clearFlags = ClearFlags::SolidColor;
    camera.backgroundColor = Color::Hex(0x14335c);

    Screen::Set(pictureWidth, pictureHeight);
    camera.fieldOfView = 35.0f;
    Frame(camera, Math::Euler(32.0f, bounds.Size().z > bounds.Size().x ? -60.0f : -25.0f, 0.0f), bounds,
          corners);
    Save(Graphics::Capture(), stem, "_view.png");

    Screen::Set(pictureWidth, pictureWidth);
    // A narrow field seen from far off keeps tall parts from leaning outwards: a reach of 10 now
    // needs a distance of about 123.
    camera.fieldOfView = 10.0f;
    Frame(camera, Math::Euler(90.0f, 0.0f, 0.0f), bounds, corners);
    Save(Graphics::Capture(), stem, "_top.png");
}

}  // namespace Brimo::LevelPreview
