/*
 * Checks the order in which components hear of their creation, frames and destruction, and what
 * becomes of waits, loads and event listeners when their object goes away. Witness appends each
 * call to one journal shared by the whole file, as "name.what ". Journal hands that text over and
 * empties it, so an expectation covers just what happened since the last read. Time moves when a
 * test calls Frames, which makes the order of calls in a test part of what it checks.
 */
#include "Engine/Assets/Addressables.h"
#include "Engine/Assets/Describe.h"
#include "Engine/Prelude.h"
#include "Support/LogLines.h"
#include "Support/Stage.h"

namespace {

std::string journal;

std::string Journal() {
    return std::exchange(journal, "");
}

// Writes down everything that happens to it.
class Witness : public Component {
public:
    bool throwsEveryFrame = false;

    void Note(std::string_view what) const { journal += fmt::format("{}.{} ", Owner().name, what); }
    void Hear() const { Note("heard"); }
    void ListenTo(Event<>& event) { Listen(event, &Witness::Hear); }

    // The same wait as WaitAsTask but with the other return type, which decides whether
    // deactivating the owner ends it.
    Routine WaitAsRoutine() {
        co_await Seconds(0.1f);
        Note("routine");
    }
    Task<> WaitAsTask() {
        co_await Seconds(0.1f);
        Note("task");
    }
    Task<> Await(Task<> other) {
        co_await other;
        Note("resumed");
    }
    Task<> WaitForEndOfFrame() {
        co_await EndOfFrame();
        Note("end");
    }
    // Takes the address by value, so the coroutine holds its own string rather than a view of one
    // the caller may already have freed.
    Task<> Load(std::string address) {
        co_await Addressables::InstantiateAsync(Owner(), std::move(address));
        Note("loaded");
    }
    // Waits a frame first, so the error comes up while the frame loop resumes the task and not
    // inside the caller.
    Task<> Fail() {
        co_await NextFrame();
        throw std::runtime_error("late");
    }

protected:
    void OnCreated() override { Note("created"); }
    void OnEnabled() override { Note("enabled"); }
    void OnFirstFrame() override { Note("first"); }
    void OnFrame() override {
        // Calling through an empty Ref throws, which gives the frame step an error to survive.
        if (throwsEveryFrame)
            Ref<Witness>()->Hear();
    }
    void OnQuit() override { Note("quit"); }
    void OnDisabled() override { Note("disabled"); }
    void OnDestroyed() override { Note("destroyed"); }
};

} // namespace

DESCRIBE(Witness, Component) {
    FIELDS(throwsEveryFrame);
}

namespace {

class Lifecycle : public Stage {
protected:
    // One that has run its first frame, with a clean journal.
    Ref<Witness> Settled(const std::string& name) {
        const auto witness = Spawn(name + ": {Witness: }")->GetComponent<Witness>();
        Frames();
        Journal();
        return witness;
    }
    // The journal outlives a test, so leftovers from the one before must go.
    void SetUp() override { Journal(); }
};

TEST_F(Lifecycle, ATemplateIsCreatedThenEnabledAndGoesAtTheEndOfTheFrame) {
    // C starts inactive and so is not even created until SetActive reaches it below.
    const auto a = Spawn("A: {Witness: , children: {B: {Witness: }, C: {Witness: , active: false}}}");
    EXPECT_EQ(Journal(), "A.created B.created A.enabled B.enabled ");
    Frames();
    EXPECT_EQ(Journal(), "A.first B.first ");
    a->Child("C")->SetActive(true);
    EXPECT_EQ(Journal(), "C.created C.enabled ");

    a->GetComponent<Witness>()->WaitForEndOfFrame();
    a->Child("B")->Destroy();
    const auto b = a->Child("B");
    // Destroy waits for the end of the frame: B can still be found and its Ref still holds. Once
    // the frame has run, using the same Ref throws.
    EXPECT_TRUE(b);
    Frames();
    // B is gone before those waiting for the end of the frame resume, hence A.end comes last.
    EXPECT_EQ(Journal(), "C.first B.disabled B.destroyed A.end ");
    EXPECT_THROW(b->SetActive(true), EmptyRefError);

    // Shutting down goes through all objects once per stage: every quit, then every disable, then
    // every destroy.
    runtime.reset();
    EXPECT_EQ(Journal(), "A.quit C.quit A.disabled C.disabled A.destroyed C.destroyed ");
}

TEST_F(Lifecycle, ASceneReplacesAllButWhatIsKeptWhenItIsActivated) {
    Add(Kind::Scene, "Next: {children: {New: {Witness: , tag: Fresh}}}");
    Settled("Kept")->Owner().KeepAcrossScenes();
    Settled("Old");
    // Loading alone changes nothing, however many frames pass; the old scene stays until the
    // activation below.
    const auto load = Scene::LoadAsync("Next");
    Frames(3);
    EXPECT_EQ(Journal(), "");

    // The test is no coroutine, so it takes the result of the finished load straight from the
    // awaiter.
    Scene::ActivateAsync(load.await_resume());
    Frames();
    EXPECT_EQ(Journal(), "Old.disabled Old.destroyed New.created New.enabled ");
    EXPECT_EQ(Scene::ActiveName(), "Next");
    EXPECT_TRUE(Scene::FindNamed("Kept"));
    EXPECT_EQ(Scene::FindTagged("Fresh"), Scene::FindNamed("New"));
}

TEST_F(Lifecycle, AnErrorIsLoggedWithItsObjectAndTheFrameGoesOn) {
    const LogLines log;
    const auto bad = Settled("Bad");
    bad->throwsEveryFrame = true;
    // Bad now fails twice in one frame, in its own step and in its resumed task. Each error is
    // logged under its name, and Good still gets its whole frame.
    bad->Fail();
    Spawn("Good: {Witness: }")->GetComponent<Witness>()->WaitForEndOfFrame();
    Frames();
    EXPECT_EQ(Journal(), "Good.created Good.enabled Good.first Good.end ");
    EXPECT_EQ(log.errors,
              (std::vector<std::string>{"Bad (Witness): used an empty or destroyed reference", "Bad (Witness): late"}));
}

TEST_F(Lifecycle, ARoutineStopsWithDeactivationAndATaskOnlyWithDestruction) {
    const auto witness = Settled("A");
    witness->WaitAsRoutine();
    witness->WaitAsTask();
    // Switching off and on again does not bring the routine back, while the task carries on.
    witness->Owner().SetActive(false);
    witness->Owner().SetActive(true);
    Journal();
    // With time scaled to zero the 0.1 seconds never pass, so the task is still waiting after ten
    // frames.
    Time::SetScale(0);
    Frames(10);
    EXPECT_EQ(Journal(), "");
    Time::SetScale(1);
    Frames(10);
    EXPECT_EQ(Journal(), "A.task ");
}

TEST_F(Lifecycle, WaitersResumeInOrderAndAtOnceWhenTheStepHasFinished) {
    const auto a = Settled("A");
    const auto b = Settled("B");
    Signal signal;
    // B waits first and so resumes first, although A was spawned earlier. The third wait begins
    // after the signal has fired and finishes without a frame.
    b->Await(signal);
    a->Await(signal);
    signal.Fire();
    b->Await(signal);
    EXPECT_EQ(Journal(), "B.resumed A.resumed B.resumed ");
}

TEST_F(Lifecycle, NothingTouchesAnObjectDestroyedInTheMiddleOfAWaitALoadOrARaise) {
    const LogLines log;
    Add(Kind::Template, "Cargo: {Witness: }");
    const auto victim = Settled("Victim");
    const auto bystander = Settled("Bystander");
    Event<> event;
    // Runs before Victim's turn in the same raise. The nested frame completes the destruction, so
    // the raise comes back to a listener that no longer exists. Neither Victim's waits nor
    // Bystander, who awaits one of them, may resume.
    event.Add(bystander.Get(), [&] {
        victim->WaitAsRoutine();
        bystander->Await(victim->WaitAsTask());
        victim->Await(Signal());
        victim->Owner().Destroy();
        runtime->Frame([&] { EXPECT_FALSE(victim); });
    });
    victim->ListenTo(event);
    event.Raise();
    EXPECT_EQ(Journal(), "Victim.disabled Victim.destroyed ");

    bystander->Load("Cargo");
    Add(Kind::Scene, "Void:");
    // Opening the empty scene destroys Bystander while its load is under way, so neither "loaded"
    // nor a Cargo may show up.
    runtime->Open("Void");
    Frames(20);
    EXPECT_EQ(Journal(), "Bystander.disabled Bystander.destroyed ");
    // No abandoned wait may stay behind in the scheduler.
    EXPECT_EQ(Service<Scheduler>().StepCount(), 0U);
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(Lifecycle, ARaiseCallsThoseWhoWereSubscribedWhenItBegan) {
    const auto a = Settled("A");
    const auto b = Settled("B");
    const auto c = Settled("C");
    Event<> event;
    // Drops its own subscription while it runs, adds a new one, removes B and disables C. The
    // current raise still reaches B and C but not the new listener; the next one reaches that
    // listener alone.
    event.Add(a.Get(), [&] {
        event.RemoveAll(a.Get());
        event.Add(a.Get(), &Witness::Hear);
        event.Remove(b.Get(), &Witness::Hear);
        c->SetEnabled(false);
    });
    event.Add(b.Get(), &Witness::Hear);
    c->ListenTo(event);
    event.Raise();
    EXPECT_EQ(Journal(), "C.disabled B.heard C.heard ");
    event.Raise();
    EXPECT_EQ(Journal(), "A.heard ");
}

} // namespace
