/*
 * Checks the life of objects and components by the order of their callbacks. Each Probe writes its
 * name and the callback into one shared log, and tests take the log and compare it with the
 * expected order. What happens at once is checked before a frame is run, and what is put off is
 * checked after it.
 */
#include "support/EngineTest.h"

namespace Brimo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> calls;

// Returns the log and leaves it empty, so the next check sees just what came after this one.
std::vector<std::string> TakeCalls() {
    return std::exchange(calls, {});
}

// Writes each of its callbacks into the log and lets a test hook its own code into enabling and
// updating. The hooks may be empty and are tested before the call.
class Probe : public Component {
public:
    Ref<Transform> partner;
    std::vector<int> numbers;
    std::function<void()> onUpdate;
    std::function<void()> onEnable;

    // These two fields are the ones the clone test expects to find in the copy.
    void DescribeFields(Fields& fields) override {
        fields("partner", partner);
        fields("numbers", numbers);
    }
    void Note(const char* what) { calls.push_back(GetName() + " " + what); }

    // Takes three steps: "one" as soon as it is started, "two" a frame later from a nested
    // routine, and "three" after half a second of game time, once the nested one has ended.
    Routine Count() {
        Note("one");
        co_await Wait::NextFrame();
        co_await CountOn();
        Note("three");
    }

private:
    Routine CountOn() {
        Note("two");
        co_await Wait::Seconds(0.5f);
    }

    // The text tells whether the reference was already set when the component woke.
    void OnWake() override { Note(partner ? "wake wired" : "wake"); }
    void OnEnable() override {
        Note("enable");
        if (onEnable) onEnable();
    }
    void OnStart() override { Note("start"); }
    void OnUpdate() override {
        if (onUpdate) onUpdate();
    }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

class SceneTest : public EngineTest {
protected:
    // The log is global and outlasts a test, so leftovers of the previous one are dropped here.
    SceneTest() { calls.clear(); }
};

TEST_F(SceneTest, AHierarchyIsWiredBeforeItWakesAndInactivePartsWakeLater) {
    GameObject& root = GameObject::Build("a", [](GameObject& object) {
        Probe& probe = object.AddComponent<Probe>();
        GameObject& child = object.AddChild("b");
        child.AddComponent<Probe>();
        child.SetActive(false);
        // Set after the component was added, yet the log says "wired": nothing wakes until the
        // whole callback of Build has returned.
        probe.partner = child.GetTransform();
    });
    EXPECT_THAT(TakeCalls(), ElementsAre("a wake wired", "a enable"));
    // Wakes and enables the child at once, while both starts wait for the next frame.
    root.GetTransform().Find("b")->GetGameObject().SetActive(true);
    RunFrames(2);
    EXPECT_THAT(TakeCalls(), ElementsAre("b wake", "b enable", "a start", "b start"));
    Scene::Destroy(root);
    // Destroying twice must not run the callbacks twice.
    Scene::Destroy(root);
    EXPECT_THAT(calls, IsEmpty());
    RunFrames();
    // The whole tree is disabled before any part of it is destroyed, parents first in both passes.
    EXPECT_THAT(TakeCalls(), ElementsAre("a disable", "b disable", "a destroy", "b destroy"));
    EXPECT_EQ(Scene::ObjectCount(), 0u);
}

TEST_F(SceneTest, AnActivationInsideAnotherFinishesBothInOrder) {
    const auto inactive = [](const char* name, int probes) -> GameObject& {
        GameObject& object = GameObject::Create(name);
        object.SetActive(false);
        for (int i = 0; i < probes; ++i) object.AddComponent<Probe>();
        return object;
    };
    GameObject& a = inactive("a", 2);
    GameObject& b = inactive("b", 2);
    GameObject& c = inactive("c", 1);
    // GetComponent finds the first of the two probes, so the second one is still asleep when the
    // next activation begins.
    a.GetComponent<Probe>()->onEnable = [&] { b.SetActive(true); };
    b.GetComponent<Probe>()->onEnable = [&] { c.SetActive(true); };
    a.SetActive(true);
    // The calls nest: a is interrupted after its first probe by b, and b by c; then the second
    // probe of b and that of a follow.
    EXPECT_THAT(TakeCalls(), ElementsAre("a wake", "a enable", "b wake", "b enable", "c wake", "c enable",
                                         "b wake", "b enable", "a wake", "a enable"));
}

TEST_F(SceneTest, CodeRunsOnAfterDestroyingItsOwnObjectButReferencesDie) {
    Probe& probe = Spawn<Probe>("a");
    const Ref<Probe> ref = probe;
    probe.onUpdate = [&] {
        // Destroys the object whose update is running; the component must stay usable until that
        // call is over.
        Scene::DestroyImmediate(probe.GetGameObject());
        probe.Note("still here");
    };
    RunFrames(2);
    EXPECT_EQ(calls.back(), "a still here");
    // A new probe may get the place of the dead one, and the old reference must not come alive
    // again through it.
    Spawn<Probe>("takes the slot");
    EXPECT_FALSE(ref);
    EXPECT_THROW(ref->Note("gone"), DeadReference);
}

TEST_F(SceneTest, AnExceptionInOneUpdateIsLoggedAndTheOthersRun) {
    ExpectError("broken");
    int updates = 0;
    // Spawned first, so its exception comes before the turn of the counter in each frame.
    Spawn<Probe>().onUpdate = [] { throw std::runtime_error("broken"); };
    Probe& counter = Spawn<Probe>();
    counter.onUpdate = [&] { ++updates; };
    RunFrames(2);
    counter.SetEnabled(false);
    counter.SetEnabled(true);
    RunFrames();
    // Two frames and one more. Had enabling it again registered it twice, the count would be 4.
    EXPECT_EQ(updates, 3);
}

TEST_F(SceneTest, ARestingComponentIsSkippedAndComesBackInItsPlace) {
    Probe& a = Spawn<Probe>("a");
    Probe& b = Spawn<Probe>("b");
    Probe& c = Spawn<Probe>("c");
    // The pointer is captured by value, as the loop variable is gone when the update runs.
    for (Probe* probe : {&a, &b, &c}) probe->onUpdate = [probe] { probe->Note("update"); };
    RunFrames();
    b.SetResting(true);
    c.SetResting(true);
    // Drops the updates of the first frame.
    TakeCalls();
    RunFrames();
    EXPECT_THAT(TakeCalls(), ElementsAre("a update"));

    // Woken in the middle of the updates, one whose turn is still to come gets it, and one whose turn has
    // passed waits for the next frame.
    a.onUpdate = [&] {
        a.Note("update");
        c.SetResting(false);
    };
    c.onUpdate = [&] {
        c.Note("update");
        b.SetResting(false);
    };
    RunFrames();
    // a wakes c, whose turn is still ahead, while c wakes b, whose place before c has already
    // passed.
    EXPECT_THAT(TakeCalls(), ElementsAre("a update", "c update"));
    RunFrames();
    EXPECT_THAT(TakeCalls(), ElementsAre("a update", "b update", "c update"));

    b.SetResting(true);
    b.SetEnabled(false);
    b.SetEnabled(true);
    // Being enabled again ends the rest, even though it was set before the component was disabled.
    EXPECT_FALSE(b.IsResting());
}

TEST_F(SceneTest, ACloneRemapsInnerReferencesAndKeepsOuterOnes) {
    Transform& outside = GameObject::Create("outside").GetTransform();
    Probe& original = Spawn<Probe>("a");
    Probe& child = original.GetGameObject().AddChild("b").AddComponent<Probe>();
    // Points into the cloned tree, so the copy must refer to its own child; the partner of the
    // child lies outside and must stay the same object.
    original.partner = child.GetTransform();
    original.numbers = {1, 2};
    child.partner = outside;
    child.GetTransform().SetLocalPosition({1, 2, 3});

    const Ref<Probe> copy = original.GetGameObject().Clone().GetComponent<Probe>();
    // Compares addresses, since the original child would look just like the copied one.
    EXPECT_EQ(copy->partner.Get(), &copy->GetTransform().GetChild(0));
    EXPECT_EQ(copy->partner->GetComponent<Probe>()->partner.Get(), &outside);
    EXPECT_THAT(copy->partner->GetPosition(), IsNear({1, 2, 3}));
    EXPECT_THAT(copy->numbers, ElementsAre(1, 2));
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPoseAndRefusesLoops) {
    Transform& parent = GameObject::Create("parent").GetTransform();
    parent.SetPose({5, 0, 0}, Math::Euler(0, 90, 0));
    parent.SetLocalScale(Vec3(2.0f));
    Transform& child = GameObject::Create("child").GetTransform();
    child.SetPosition({7, 0, 0});
    child.SetParent(&parent);
    // The child is 2 along x from the parent. The turn of 90 degrees makes that the z axis of the
    // parent, and its scale of 2 halves the distance to 1.
    EXPECT_THAT(child.GetLocalPosition(), IsNear({0, 0, 1}));
    EXPECT_THAT(child.GetLocalScale(), IsNear(Vec3(0.5f)));
    parent.Translate({0, 1, 0});
    EXPECT_THAT(child.GetPosition(), IsNear({7, 1, 0}));
    // The child kept its world rotation and size, so one unit along x in the world is one unit in
    // its own space.
    EXPECT_THAT(Math::MultiplyPoint(child.WorldToLocal(), {8, 1, 0}), IsNear({1, 0, 0}));
    // The parent would become its own ancestor.
    EXPECT_THROW(parent.SetParent(&child), std::logic_error);
}

TEST_F(SceneTest, RoutinesStepAtOnceWaitInGameTimeAndEndWithActivity) {
    Probe& probe = Spawn<Probe>("a");
    // Gets the start callback out of the way before the log is cleared.
    RunFrames();
    calls.clear();
    const RoutineRef routine = probe.StartRoutine(probe.Count());
    EXPECT_THAT(TakeCalls(), ElementsAre("a one"));
    Time::SetScale(0.0f);
    // With time stopped, waiting for a frame still passes, but the half second does not begin to
    // run.
    RunSeconds(1.0);
    EXPECT_THAT(TakeCalls(), ElementsAre("a two"));
    Time::SetScale(1.0f);
    // Half a second is 30 frames of 1/60 second, so after 29 the routine must still be waiting.
    RunFrames(29);
    EXPECT_TRUE(routine);
    RunFrames();
    EXPECT_THAT(TakeCalls(), ElementsAre("a three"));
    EXPECT_FALSE(routine);

    const RoutineRef second = probe.StartRoutine(probe.Count());
    // Deactivation ends the routine at once, without a frame.
    probe.GetGameObject().SetActive(false);
    EXPECT_FALSE(second);
}

TEST_F(SceneTest, AReloadComesAtTheFramesEndAndSparesSurvivors) {
    Scene::Register("main", [] { GameObject::Create("fresh").AddComponent<Probe>(); });
    engine->LoadScene("main");
    const Ref<GameObject> old = GameObject::Find("fresh");
    GameObject::Create("survivor").SurviveSceneLoads();
    Time::SetScale(0.0f);
    Scene::Reload();
    // Reload has just been asked for; the old scene stays until the frame ends.
    EXPECT_TRUE(old);
    RunFrames();
    EXPECT_FALSE(old);
    // The old object is dead, so this is the one that the reloaded scene created.
    EXPECT_TRUE(GameObject::Find("fresh"));
    EXPECT_TRUE(GameObject::Find("survivor"));
    // A reload also undoes the stopped time set above.
    EXPECT_EQ(Time::Scale(), 1.0f);
}

TEST_F(SceneTest, OrdinaryComponentsSleepThroughEditMode) {
    {
        // Edit mode ends with this block, and the probe wakes at that moment, without a frame.
        const EditModeScope editMode;
        Spawn<Probe>("a");
        RunFrames();
        EXPECT_THAT(calls, IsEmpty());
    }
    EXPECT_THAT(calls, ElementsAre("a wake", "a enable"));
}

TEST_F(SceneTest, EventsRunOverACopyAndSubscriptionsEndWithTheirOwner) {
    Probe& a = Spawn<Probe>("a");
    Probe& b = Spawn<Probe>("b");
    Event<const char*> event;
    // Takes a off the list while the event is being raised, and does so again in later raises,
    // when a is no longer on it.
    event.Add(this, [&](const char*) { event.Remove(&a, &Probe::Note); });
    event.Add(&a, &Probe::Note);
    event.Add(&b, &Probe::Note);
    calls.clear();
    event.Raise("first");
    event.Raise("second");
    // The first raise still reaches a, because it runs over the list as it was at the start.
    EXPECT_THAT(calls, ElementsAre("a first", "b first", "b second"));
    Scene::DestroyImmediate(b);
    // Drops what b wrote while it was being destroyed.
    calls.clear();
    event.Raise("third");
    EXPECT_THAT(calls, IsEmpty());
}

}  // namespace
}  // namespace Brimo
