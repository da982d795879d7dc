/*
 * Simulates particles, turns them into quads that face the camera, and lets looping systems rest
 * while they are out of reach of the cameras' views. A frame's update moves and ages the
 * particles, emits what is due, and may then put the system to rest, which files it by its ground
 * cell. `WakeThoseInView` renews the views, files anew what has moved and wakes what lies near; a
 * woken system then catches up on the time it missed. `filed` has to stay sorted by cell, with
 * each system's `restingCell` equal to the cell of its entry, since the binary searches rely on
 * both.
 */
#include "engine/render/ParticleSystem.h"

#include <utility>

#include "engine/core/StaticReset.h"
#include "engine/render/ActiveList.h"
#include "engine/render/Camera.h"

namespace Brimo {

namespace {

/// Resting systems are filed by the square of the ground plane that holds them, this many units wide.
constexpr float cellSize = 32.0f;
/// How far beyond a view a system stays awake: room for its particles' flight and for a frame's move of
/// the camera.
constexpr float wakeReach = 32.0f;
/// Catching up goes as finely as frames would.
constexpr float catchUpStep = 1.0f / 60.0f;
/// Seconds. Particles that live longer are not caught up on beyond this.
constexpr float longestCatchUp = 10.0f;
// Bounds a cell index well inside the range of an int, since converting a float beyond that range
// is undefined.
constexpr float cellLimit = 1e9f;

/// What a camera sees, as the last frame left it.
struct View {
    Bounds box;
    LayerMask layers;
};

struct Filed {
    std::int64_t cell;
    ParticleSystem* system;
};

std::vector<View> views;
/// The resting systems, by cell.
std::vector<Filed> filed;
// `moved` holds systems whose pose changed while they rested. `waking` is used only within
// `WakeThoseInView` and outlives the call so that its memory is used again.
std::vector<ParticleSystem*> moved, waking;
int enabledCount = 0;
const StaticReset reset(views, filed, moved, waking, enabledCount);

int CellIndex(float at) {
    // Rounds down rather than toward zero, so that the cells on both sides of the origin are
    // equally wide: -1 falls in cell -1 and 70 in cell 2. A NaN fails the comparison below and
    // lands in the lowest cell.
    const float index = std::floor(at / cellSize);
    return index > -cellLimit ? static_cast<int>(std::min(index, cellLimit)) : -static_cast<int>(cellLimit);
}

/// Ordered by column, then by row.
std::int64_t CellKey(int column, int row) {
    // The column fills the upper half and keeps its sign. Flipping the row's top bit makes
    // negative rows sort first as unsigned numbers: row -1 becomes 0x7FFFFFFF and row 0 becomes
    // 0x80000000.
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(static_cast<std::int64_t>(column)) << 32) |
           (static_cast<std::uint32_t>(row) ^ 0x8000'0000u);
}

std::int64_t CellOf(Vec3 point) {
    return CellKey(CellIndex(point.x), CellIndex(point.z));
}

/// On the ground plane.
bool IsNear(const Bounds& box, Vec3 point, float reach) {
    return point.x >= box.min.x - reach && point.x <= box.max.x + reach && point.z >= box.min.z - reach &&
           point.z <= box.max.z + reach;
}

void CollectNear(const View& view) {
    const int firstColumn = CellIndex(view.box.min.x - wakeReach);
    const int lastColumn = CellIndex(view.box.max.x + wakeReach);
    const int firstRow = CellIndex(view.box.min.z - wakeReach);
    const int lastRow = CellIndex(view.box.max.z + wakeReach);
    const auto collect = [&](const Filed& entry) {
        // Only noted here, because waking a system erases its entry from `filed`, which is being
        // walked.
        if (entry.system->GetGameObject().IsInLayers(view.layers)) waking.push_back(entry.system);
    };
    // A view that reaches very far is cheaper to test against each system.
    if (static_cast<std::int64_t>(lastColumn) - firstColumn > std::ssize(filed)) {
        for (const Filed& entry : filed) {
            // The extra cell matches the search by cells below, which takes in whole cells and so
            // finds systems up to 64 units from the view.
            if (IsNear(view.box, entry.system->GetTransform().GetPosition(), wakeReach + cellSize))
                collect(entry);
        }
        return;
    }
    // The rows of one column lie next to each other in `filed`, so two binary searches for each
    // column find them all.
    for (int column = firstColumn; column <= lastColumn; ++column) {
        const auto first = std::ranges::lower_bound(filed, CellKey(column, firstRow), {}, &Filed::cell);
        const auto last = std::ranges::upper_bound(filed, CellKey(column, lastRow), {}, &Filed::cell);
        std::for_each(first, last, collect);
    }
}

template <class T>
T Sample(const std::vector<T>& keys, float t, T otherwise) {
    if (keys.empty()) return otherwise;
    // With three keys, t = 0.25 gives place 0.5, halfway between the first two. At t = 1 the index
    // is that of the last key, and the min below keeps its neighbour in bounds.
    const float place = Math::Clamp01(t) * static_cast<float>(keys.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    return Math::Lerp(keys[index], keys[std::min(index + 1, keys.size() - 1)],
                      place - static_cast<float>(index));
}

float Age(const Particle& particle) {
    // Runs from 0 at birth to 1 at death: with 0.5 of 2 seconds remaining, the age is 0.75.
    return Math::InverseLerp(particle.startLifetime, 0.0f, particle.remainingLifetime);
}

}  // namespace

void ParticleSystem::Play() {
    // Like the other public calls that change the running state, this wakes the system first, so
    // that the missed time is run from the state in which it went to rest.
    WakeIfResting();
    if (isEmitting) return;
    isEmitting = isBurstDue = hasPlayed = true;
    loopTime = owedParticles = 0.0f;
}

void ParticleSystem::Stop() {
    WakeIfResting();
    isEmitting = false;
}

void ParticleSystem::Clear() {
    WakeIfResting();
    particles.clear();
}

void ParticleSystem::Emit(int count) {
    WakeIfResting();
    // What does not fit is dropped, not owed: with room for 100 and 95 alive, a call for 10 adds
    // 5. A negative count or limit adds none.
    const int most = std::min(maxParticles, particleLimit);
    for (int i = 0; i < count && ParticleCount() < most; ++i) particles.push_back(NewParticle());
}

int ParticleSystem::GetParticles(std::span<Particle> buffer) const {
    const std::size_t count = std::min(buffer.size(), particles.size());
    std::copy_n(particles.begin(), count, buffer.begin());
    return static_cast<int>(count);
}

void ParticleSystem::SetParticles(std::span<const Particle> live) {
    WakeIfResting();
    // The number is taken as given; if it is above the limit, `Emit` adds nothing until enough
    // particles have died.
    particles.assign(live.begin(), live.end());
}

void ParticleSystem::WakeThoseInView() {
    views.clear();
    for (const Camera* camera : ActiveList<Camera>::All())
        views.push_back({camera->ViewBounds(), camera->cullingMask});
    // Filing comes before the search, so that a system carried into view is found where it is now.
    // `Unfile` needs the old cell, which `File` then overwrites.
    for (ParticleSystem* system : moved) {
        system->hasMovedWhileResting = false;
        if (!system->IsResting()) continue;
        system->Unfile();
        system->File();
    }
    moved.clear();
    waking.clear();
    for (const View& view : views) CollectNear(view);
    // A system near two views is listed twice; the second call finds it awake and does nothing.
    for (ParticleSystem* system : waking) system->WakeIfResting();
}

void ParticleSystem::OnWake() {
    random = Random(Random::Cosmetic().Next());
    GetTransform().OnPoseChanged.Add(this, &ParticleSystem::OnMoved);
}

void ParticleSystem::OnEnable() {
    BatchRenderer::OnEnable();
    // Room for all of them at once, so that no emission in play allocates.
    particles.reserve(static_cast<std::size_t>(std::max(maxParticles, 0)));
    // Likewise for resting, with room for those that a level shows later.
    if (std::cmp_greater(++enabledCount, filed.capacity())) {
        // Doubling makes growth rare: when the third system needs more room, there is enough for
        // six.
        const auto room = static_cast<std::size_t>(2 * enabledCount);
        filed.reserve(room);
        moved.reserve(room);
        waking.reserve(room);
    }
    if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
    --enabledCount;
    // `filed` and `moved` hold bare pointers, so a disabled system has to leave both.
    if (IsResting()) Unfile();
    if (std::exchange(hasMovedWhileResting, false)) std::erase(moved, this);
    BatchRenderer::OnDisable();
    isEmitting = false;
    particles.clear();
}

void ParticleSystem::OnUpdate() {
    Step(useUnscaledTime ? Time::UnscaledDelta() : Time::Delta());
    // Without `hasPlayed`, a system that waits for its first `Play` would count as done and be
    // destroyed at once.
    if (destroyWhenDone && hasPlayed && !IsPlaying() && !Scene::IsEditMode())
        Scene::Destroy(GetGameObject());
    else if (MayRest())
        Rest();
}

void ParticleSystem::Step(float delta) {
    // Moving comes before emitting, so that new particles are not aged by the step in which they
    // are born.
    Advance(delta);
    if (isEmitting) EmitDue(delta);
}

double ParticleSystem::Clock() const {
    // Has to be the clock that `OnUpdate` takes its delta from, so that time at rest counts as it
    // would have in frames.
    return useUnscaledTime ? Time::UnscaledNow() : Time::Now();
}

// A system stays awake for a cell beyond the reach at which a view wakes it, so that it does not wake and
// rest by turns.
bool ParticleSystem::MayRest() const {
    // A system that ends has to reach its end on time, and without views there is no distance to
    // judge by.
    if (!loop || destroyWhenDone || views.empty()) return false;
    const Vec3 at = GetTransform().GetPosition();
    return std::ranges::none_of(views, [&](const View& view) {
        // Only the position on the ground counts, not the height. A camera whose mask leaves the
        // system out does not keep it awake.
        return GetGameObject().IsInLayers(view.layers) && IsNear(view.box, at, wakeReach + cellSize);
    });
}

void ParticleSystem::Rest() {
    SetResting(true);
    ActiveList<BatchSource>::Remove(*this);
    restingSince = Clock();
    File();
}

void ParticleSystem::WakeIfResting() {
    if (IsResting()) WakeUp();
}

void ParticleSystem::WakeUp() {
    Unfile();
    // Has to come before catching up, which emits: `Emit` calls `WakeIfResting`, and would start
    // waking all over again if the system still counted as resting.
    SetResting(false);
    ActiveList<BatchSource>::Add(*this);
    CatchUp(static_cast<float>(Clock() - restingSince));
}

void ParticleSystem::CatchUp(float seconds) {
    // No particle born before the last such span can still be alive at its end, unless the cap
    // below cuts it short. With lives of 2 seconds and a rest of 60, 58 are skipped and only the
    // last 2 are simulated.
    float longest = std::max(startLifetime.x, startLifetime.y) * startLifetimeMultiplier;
    for (const Particle& particle : particles) longest = std::max(longest, particle.remainingLifetime);
    longest = std::min(longest, longestCatchUp);
    if (const float skipped = seconds - longest; skipped > 0.0f) {
        particles.clear();
        SkipEmission(skipped);
        seconds = longest;
    }
    // The last step takes what is left: 0.04 seconds run as two steps of 1/60 and one of about
    // 0.007.
    for (; seconds > 0.0f; seconds -= catchUpStep) Step(std::min(seconds, catchUpStep));
}

void ParticleSystem::SkipEmission(float seconds) {
    if (!isEmitting) return;
    // A burst that was due at the start of the skipped time is left out with the rest of that
    // time's particles.
    isBurstDue = false;
    loopTime += seconds;
    if (loopTime < duration) return;
    isEmitting = loop;
    // Keeps the place within the loop: with a duration of 1.5, a loop time of 3.5 becomes 0.5. The
    // test of the duration avoids a remainder by zero, which would be NaN.
    loopTime = loop && duration > 0.0f ? std::fmod(loopTime, duration) : 0.0f;
}

// Reading the position makes its next change known.
void ParticleSystem::File() {
    restingCell = CellOf(GetTransform().GetPosition());
    // Inserting behind the entries of the same cell keeps the order that the searches need.
    filed.insert(std::ranges::upper_bound(filed, restingCell, {}, &Filed::cell), {restingCell, this});
}

void ParticleSystem::Unfile() {
    // Searches by the cell noted on filing, not by the position, which may have changed since. If
    // there is no entry, nothing happens.
    const auto [first, last] = std::ranges::equal_range(filed, restingCell, {}, &Filed::cell);
    const auto found = std::find_if(first, last, [this](const Filed& entry) { return entry.system == this; });
    if (found != last) filed.erase(found);
}

void ParticleSystem::OnMoved() {
    // Only queued here, once however often it moves; `WakeThoseInView` files it anew.
    if (IsResting() && !std::exchange(hasMovedWhileResting, true)) moved.push_back(this);
}

void ParticleSystem::Advance(float delta) {
    // Clamped so that strong drag stops a particle instead of turning it round: drag 3 over half a
    // second would give -0.5.
    const float keptSpeed = Math::Clamp01(1.0f - drag * delta);
    for (Particle& particle : particles) {
        particle.remainingLifetime -= delta;
        particle.position += particle.velocity * delta;
        particle.velocity = (particle.velocity + acceleration * delta) * keptSpeed;
        particle.rotation += particle.spin * delta;
    }
    // Keeps the order of the survivors, so that the oldest stay first, as `GetParticles` promises.
    std::erase_if(particles, [](const Particle& particle) { return particle.remainingLifetime <= 0.0f; });
}

void ParticleSystem::EmitDue(float delta) {
    if (std::exchange(isBurstDue, false)) Emit(burst);
    // The fraction is carried over, so that the rate holds at any frame length: at 10 a second, a
    // step of 0.25 owes 2.5, emits 2 and keeps 0.5, and the next one emits 3.
    owedParticles += rate * delta;
    const int count = Math::FloorToInt(owedParticles);
    owedParticles -= static_cast<float>(count);
    Emit(count);

    loopTime += delta;
    if (loopTime < duration) return;
    loopTime = 0.0f;
    // A looping system has its next burst in the following step; any other stops emitting here.
    isEmitting = isBurstDue = loop;
}

Particle ParticleSystem::NewParticle() {
    Particle particle;
    Vec3 direction;
    if (shape == EmitterShape::Sphere || shape == EmitterShape::Hemisphere) {
        direction = random.OnUnitSphere();
        // Folds the lower half up instead of drawing again.
        if (shape == EmitterShape::Hemisphere) direction.y = std::abs(direction.y);
        particle.position = direction * radius * random.Value();
    } else {
        Vec2 spot = random.InsideUnitCircle();
        if (shape == EmitterShape::Ring) spot = Math::Normalized(spot);
        const Vec3 offset(spot.x, 0.0f, spot.y);
        // The lean grows with the distance from the axis: at a cone angle of 25 degrees, a spot
        // halfway out leans 12.5, and the rim, where a ring puts all its spots, leans 25. As
        // `radius` plays no part, a cone of radius 0 still fans out from a point.
        const float lean = coneAngle * Math::degToRad * Math::Length(spot);
        direction = Dir::up * std::cos(lean) + Math::Normalized(offset) * std::sin(lean);
        particle.position = offset * radius;
    }
    const auto draw = [this](Vec2 range) { return random.Range(range.x, range.y); };
    particle.velocity = direction * draw(startSpeed);
    if (simulationSpace == Space::World) {
        // Converted once, at birth, so that these particles stay behind when the object moves on.
        // Those in the object's own space are carried along by `SimulationToWorld`.
        particle.position = GetTransform().TransformPoint(particle.position);
        particle.velocity = GetTransform().TransformDirection(particle.velocity);
    }
    particle.startLifetime = particle.remainingLifetime = draw(startLifetime) * startLifetimeMultiplier;
    particle.size = draw(startSize) * startSizeMultiplier;
    particle.rotation = draw(startRotation);
    particle.spin = draw(startSpin);
    particle.color = startColor;
    return particle;
}

Mat4 ParticleSystem::SimulationToWorld() const {
    return simulationSpace == Space::Self ? GetTransform().LocalToWorld() : Mat4(1.0f);
}

Bounds ParticleSystem::GetBounds() const {
    Bounds bounds;
    for (const Particle& particle : particles) {
        // A quad reaches half its size to each side, so about 0.71 of it to a corner; the whole
        // size covers that however the quad is turned.
        const Vec3 reach = glm::abs(particle.velocity) * stretch +
                           particle.size * Sample(sizeOverLifetime, Age(particle), 1.0f);
        bounds.Include({particle.position - reach, particle.position + reach});
    }
    return bounds.Transformed(SimulationToWorld());
}

void ParticleSystem::AddBatches(const Camera* camera, BatchList& list) {
    const Mat4 toWorld = SimulationToWorld();
    // The scale along the object's x axis stands for the whole quad; in world space it is 1.
    const float scale = Math::Length(Vec3(toWorld[0]));
    const Vec3 right = camera->GetTransform().Right();
    const Vec3 up = camera->GetTransform().Up();

    list.Use(FirstMaterial());
    for (const Particle& particle : particles) {
        const float age = Age(particle);
        const float half = 0.5f * scale * particle.size * Sample(sizeOverLifetime, age, 1.0f);
        const Color32 color = particle.color * Sample(colorOverLifetime, age, Colors::white);
        const Vec3 center = Math::MultiplyPoint(toWorld, particle.position);
        // Half the way goes to each end. A particle of size 1 that flies across the view at 4
        // units a second with a stretch of 0.5 gets 1 more on each side, so it is 3 long and 1
        // wide.
        const Vec3 travel = Math::MultiplyVector(toWorld, particle.velocity) * (stretch * 0.5f);
        // Only motion across the view lengthens the streak; a particle that flies straight at the
        // camera stays square.
        const Vec2 streak(Math::Dot(travel, right), Math::Dot(travel, up));

        // A streak points along its flight, so its own rotation is ignored.
        const float angle =
            stretch > 0.0f ? std::atan2(streak.y, streak.x) : particle.rotation * Math::degToRad;
        const Vec3 x = (right * std::cos(angle) + up * std::sin(angle)) * (half + Math::Length(streak));
        const Vec3 y = (up * std::cos(angle) - right * std::sin(angle)) * half;
        list.AddQuad({center - x - y, color, {0, 0}}, {center - x + y, color, {0, 1}},
                     {center + x + y, color, {1, 1}}, {center + x - y, color, {1, 0}});
    }
}

void ParticleSystem::DescribeFields(Fields& fields) {
    // The fields are settings only; live particles and the emission's progress are not among them.
    Renderer::DescribeFields(fields);
    fields("playOnAwake", playOnAwake);
    fields("loop", loop);
    fields("duration", duration);
    fields("rate", rate);
    fields("burst", burst);
    fields("maxParticles", maxParticles);
    fields("useUnscaledTime", useUnscaledTime);
    fields("simulationSpace", simulationSpace);
    fields("destroyWhenDone", destroyWhenDone);
    fields("shape", shape);
    fields("radius", radius);
    fields("coneAngle", coneAngle);
    fields("startLifetime", startLifetime);
    fields("startSpeed", startSpeed);
    fields("startSize", startSize);
    fields("startRotation", startRotation);
    fields("startSpin", startSpin);
    fields("startLifetimeMultiplier", startLifetimeMultiplier);
    fields("startSizeMultiplier", startSizeMultiplier);
    fields("startColor", startColor);
    fields("acceleration", acceleration);
    fields("drag", drag);
    fields("colorOverLifetime", colorOverLifetime);
    fields("sizeOverLifetime", sizeOverLifetime);
    fields("stretch", stretch);
}

}  // namespace Brimo
