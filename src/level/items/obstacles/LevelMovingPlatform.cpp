/*
 * Samples the backbones into one list of nodes, stands the slab on it, and gives the running
 * platform the slab's pose at each node. The surfaces, the centre line and the start pose read
 * that list too, so RefreshPath has to run after a change to the backbones and before the slab is
 * placed. PrepareForGame does not sample again; it takes the nodes as they were last built.
 */
#include "level/items/obstacles/LevelMovingPlatform.h"

#include "engine/physics/Rigidbody.h"
#include "foundation/Layers.h"
#include "foundation/util/SceneObjectExtensions.h"
#include "gameplay/objects/MovingPlatform.h"
#include "geometry/generators/boxes/GeneratorMovingPlatform.h"

namespace Brimo {

Ref<GameObject> LevelMovingPlatform::LevelObject() {
    return FindOrCreateLevelObject(Layers::Default);
}

void LevelMovingPlatform::Refresh() {
    const Transform& slab = PlatformObject().GetTransform();
    // The loop goes over a copy of the children, because destroying one changes the real list.
    for (const Ref<Transform>& child : LevelObject()->GetTransform().CopyChildren()) {
        if (child.Get() != &slab) Scene::DestroyImmediate(child->GetGameObject());
    }
    SetNumberedName("Moving Platform ");
    RefreshPath();
    RefreshLocation();
    RefreshPlatform();
}

void LevelMovingPlatform::RefreshPath() {
    const auto invalid = std::ranges::find_if_not(backbones, &Backbone::IsValid);
    editorWarningInvalidBackbone = invalid != backbones.end();
    if (editorWarningInvalidBackbone) {
        // The path number in the message counts from 1.
        Log::Info("MovingPlatform->RefreshPath: Backbone not valid for '{}' and path {}", GetName(),
                  invalid - backbones.begin() + 1);
        return;
    }

    allNodes.clear();
    editorNodesBackbones.clear();
    for (int segment = 0; segment < std::ssize(backbones); ++segment) {
        // A segment starts from the last node of the one before, which its own first node replaces.
        OrientedPoint frame;
        // Both lists lose their last entry together, so entry n of one still belongs to entry n of
        // the other. The joint then counts as part of the later segment: segments of 5 and 4 nodes
        // give 8 nodes, and the fifth is marked 1.
        if (!allNodes.empty()) {
            frame = allNodes.back();
            allNodes.pop_back();
            editorNodesBackbones.pop_back();
        }
        for (BackboneNode& node : backbones[segment].GetNodes(nodeRezolution)) {
            // A backbone's nodes are relative to its own start, so the end of the previous segment
            // is applied from the left, to the position and the rotation alike.
            node.position = frame.TransformPoint(node.position);
            node.rotation = frame.rotation * node.rotation;
            allNodes.push_back(node);
            editorNodesBackbones.push_back(segment);
        }
    }
}

void LevelMovingPlatform::RefreshPlatform() {
    RefreshShape();
    // Going backwards, the start is measured from the far end: a startT of 0.25 puts the slab at
    // 0.75 of the path.
    const OrientedPoint pose = SlabPoseAt(GetPointOnPath(startDirection < 1 ? 1.0f - startT : startT));
    PlatformObject().GetTransform().SetLocalPosition(pose.position);
    PlatformObject().GetTransform().SetLocalRotation(pose.rotation);
}

OrientedPoint LevelMovingPlatform::SlabPoseAt(const OrientedPoint& node) const {
    // With followPathRotation the start rotation is applied within the node's frame and turns with
    // the path; without it the slab keeps one rotation all the way.
    return {node.position, followPathRotation ? node.rotation * startRotation : startRotation};
}

void LevelMovingPlatform::PrepareForGame() {
    GameObject& slab = HandOverPlatform("Moving Platform");
    Rigidbody& body = GetOrAddComponent_<Rigidbody>(slab);
    // A kinematic body is not moved by forces or gravity, so the slab cannot be pushed off its
    // path.
    body.SetKinematic(true);
    AddSoundEmitter(slab, SoundEmitterType::MovingPlatform);

    MovingPlatform& platform = GetOrAddComponent_<MovingPlatform>(slab);
    platform.rigidbody = body;
    // The component may already have been there with a path, and the loop appends.
    platform.path.clear();
    for (const BackboneNode& node : allNodes)
        platform.path.push_back(TransformOrientedPoint(SlabPoseAt(node)));
    CopyTimetableTo(platform, startDirection);
    LevelItem::PrepareForGame();
}

void LevelMovingPlatform::RemovePathSegment(int index) {
    if (index >= 0 && index < std::ssize(backbones)) backbones.erase(backbones.begin() + index);
}

BackboneNode LevelMovingPlatform::GetBackboneNodeOnPath(float t) const {
    if (allNodes.empty()) return {};
    // With 5 nodes, t = 0.6 gives place 2.4: node 2 blended 0.4 of the way to node 3.
    const float place = Math::Clamp01(t) * static_cast<float>(allNodes.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    // At t = 1, or with a single node, there is no next node to blend with.
    if (index + 1 >= allNodes.size()) return allNodes.back();
    return BackboneNode::Lerp(allNodes[index], allNodes[index + 1], place - static_cast<float>(index));
}

Vec2 LevelMovingPlatform::GetSurfaceDefaultRelativePosition(int surfaceIndex) {
    // The rear edge is taken with the slab at the start of the path and the front edge with it at
    // the end, since v is the place on the path.
    if (surfaceIndex == 0) return {0.5f, 0.0f};
    return surfaceIndex == 1 ? Vec2(0.5f, 1.0f) : surfaceCenter;
}

std::vector<LevelObstacle::Surface> LevelMovingPlatform::Surfaces() const {
    const float end = platformLength * 0.5f;
    const float side = platformWidth * 0.5f;
    return {{{0, 0, -end}, Dir::forward, {platformWidth, 0}},
            {{0, 0, end}, Dir::back, {platformWidth, 0}},
            {{-side, 0, 0}, Dir::right, {platformLength, 0}},
            {{side, 0, 0}, Dir::left, {platformLength, 0}},
            {{0, 0, 0}, Dir::down, {0, 0}, Dir::forward}};
}

OrientedPoint LevelMovingPlatform::GetSurfacePoint(int surfaceIndex, Vec2 relativePosition,
                                                   Space relativeTo) {
    if (surfaceIndex < 0 || surfaceIndex >= GetSurfacesCount())
        return InSpace(OrientedPoint::Zero(), relativeTo);
    // The slab's surfaces have no extent along v, which leaves v free to choose the node that
    // carries the point.
    const OrientedPoint onSlab = LevelObstacle::GetSurfacePoint(surfaceIndex, relativePosition, Space::Self);
    const OrientedPoint node = GetPointOnPath(relativePosition.y);
    return InSpace({node.TransformPoint(onSlab.position), node.rotation * onSlab.rotation}, relativeTo);
}

OrientedPoint LevelMovingPlatform::GetVisualAnchoringPoint(int surfaceIndex) {
    return GetSurfacePoint(surfaceIndex, {0.5f, startT}, Space::World);
}

std::vector<TrackPoint> LevelMovingPlatform::CenterLine() {
    std::vector<TrackPoint> line;
    const auto add = [&](const OrientedPoint& pose) {
        line.push_back({pose.position, pose.Up(), platformWidth});
    };
    // The line begins at the slab's rear edge and ends at its front edge, so it outreaches the
    // path by half a slab at both ends. A straight path from z = 0 to 10 with a slab 2 long gives
    // -1 to 11.
    add(GetSurfacePoint(0, GetSurfaceDefaultRelativePosition(0), Space::World));
    for (const BackboneNode& node : allNodes) add(TransformOrientedPoint(node));
    add(GetSurfacePoint(1, GetSurfaceDefaultRelativePosition(1), Space::World));
    return line;
}

MeshStats LevelMovingPlatform::GenerateMesh(Mesh& mesh) const {
    return GeneratorMovingPlatform{Size(), edgeSize, cornerSize}.GenerateMesh(false, mesh);
}

void LevelMovingPlatform::DescribeSettings(Fields& fields) {
    LevelPlatform::DescribeSettings(fields);
    fields("backbones", backbones);
    fields("startRotation", startRotation);
    fields("followPathRotation", followPathRotation);
    fields("startDirection", startDirection);
}

void LevelMovingPlatform::DescribeFields(Fields& fields) {
    LevelItem::DescribeFields(fields);
    // The nodes are derived from the backbones, so they are described here and not among the
    // settings.
    fields("allNodes", allNodes);
}

void LevelMovingPlatform::CheckSettings() {
    LevelPlatform::CheckSettings();
    Require(!backbones.empty() && std::ranges::all_of(backbones, &Backbone::IsValid),
            "the path needs at least one backbone, and every one must be valid");
}

}  // namespace Brimo
