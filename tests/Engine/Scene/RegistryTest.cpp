/*
 * Compares the engine's own casts with dynamic_cast, and checks which components are listed under
 * a role and which get a step each frame. The small classes cover single and double inheritance,
 * and the DESCRIBE lines give some of them a kind while others are left to get theirs on first
 * use. Components are made on objects spawned by the Stage, and destruction takes effect when
 * Frames has run. The last test changes the list of steps while it is being walked.
 */
#include <tuple>

#include "Engine/Assets/Describe.h"
#include "Engine/Prelude.h"
#include "Engine/Ui/Canvas.h"
#include "Support/Stage.h"

namespace {

// A base outside Component's family. As a second base it lies at an offset within the object, so a
// cast that did not shift the pointer would not find the 7.
struct Second {
    virtual ~Second() = default;
    int mark = 7;
};

class Plain : public Component {};
class Derived : public Plain {};
class WithSecond : public Component, public Second {};
class DerivedWithSecond : public Derived, public Second {};
// Described nowhere; AddComponent gives it a kind.
class Undescribed : public Plain, public Second {};

// Declared ahead because Prober asks about a class that can be defined only after it.
class Probed;
// Asks what it is while it is being made and unmade, before and after the class below it.
class Prober : public Component {
public:
    Prober() { Ask(); }
    ~Prober() override { Ask(); }

    // Static, because the last answer is given in a destructor and must outlive the object. It
    // also outlives a test, so it has to be cleared before use.
    static inline std::vector<bool> wasProbed;

private:
    // While Prober's constructor or destructor runs, the Probed part does not exist, so the answer
    // must be false even for a Probed.
    void Ask() { wasProbed.push_back(As<Probed>() != nullptr); }
};
class Probed : public Prober {
public:
    // Prober's constructor has finished by now, so this adds true after its false.
    Probed() { wasProbed.push_back(As<Probed>() != nullptr); }
};

// Counts its steps, and may do something to the others in one.
class Stepper : public Component {
public:
    using Component::PauseFrameStep;
    using Component::ResumeFrameStep;

    int steps = 0;
    std::function<void()> inStep;

protected:
    void OnFrame() override {
        ++steps;
        if (inStep)
            inStep();
    }
};
class AfterStepper : public Component {
protected:
    // Does nothing: overriding the method is enough to make the class one that steps.
    void OnAfterFrame() override {}
};

} // namespace

DESCRIBE(Plain, Component) {}
DESCRIBE(Derived, Plain) {}
DESCRIBE(WithSecond, Component) {}
DESCRIBE(DerivedWithSecond, Derived) {}
DESCRIBE(Prober, Component) {}
DESCRIBE(Probed, Prober) {}

namespace {

class Registry : public Stage {};

template <class... Targets>
void ExpectCastsLikeDynamicCast(Component& component) {
    const Ref<Component> ref = &component;
    // The type_identity argument carries the target class without making one, so the fold below
    // can run this for each target in turn.
    const auto expect = [&]<class T>(std::type_identity<T>) {
        SCOPED_TRACE(testing::Message() << typeid(component).name() << " as " << typeid(T).name());
        // Twice: the second answer comes from the table.
        for (int time = 0; time < 2; ++time) {
            EXPECT_EQ(component.As<T>(), dynamic_cast<T*>(&component));
            // The Ref is compared just for tracked classes, which leaves out Second.
            if constexpr (std::derived_from<T, Tracked>)
                EXPECT_EQ(ref.As<T>().Get(), dynamic_cast<T*>(&component));
        }
    };
    (expect(std::type_identity<Targets>()), ...);
}

TEST_F(Registry, AsAnswersWhatDynamicCastAnswersForEveryClass) {
    const auto object = Spawn("Table: {}");
    // Six components against nine targets give 54 pairs, the unrelated ones included, where both
    // casts must give null.
    const std::vector<Component*> components{
        object->AddComponent<Plain>().Get(),       object->AddComponent<Derived>().Get(),
        object->AddComponent<WithSecond>().Get(),  object->AddComponent<DerivedWithSecond>().Get(),
        object->AddComponent<Undescribed>().Get(), object->AddComponent<Canvas>().Get()};
    for (Component* component : components) {
        ExpectCastsLikeDynamicCast<Component, Object, Plain, Derived, WithSecond, DerivedWithSecond, Undescribed,
                                   Second, Canvas>(*component);
    }
    EXPECT_EQ(object->Peek<Second>()->mark, 7);
    // Index 4 is the Undescribed one: its kind must be its own and not that of Plain, its nearest
    // described base.
    EXPECT_EQ(components[4]->Kind(), &TypeInfo::Of(typeid(Undescribed)));
}

TEST_F(Registry, AComponentIsWhatItIsSoFarWhileItIsMadeAndUnmade) {
    Prober::wasProbed.clear();
    const auto probed = Spawn("Probe: {}")->AddComponent<Probed>();
    EXPECT_EQ(Prober::wasProbed, (std::vector<bool>{false, true}));
    EXPECT_TRUE(probed->As<Probed>());
    EXPECT_FALSE(probed->As<WithSecond>());
    probed->Destroy();
    // The destructor runs with the frame and not inside Destroy, so the third answer appears only
    // now.
    Frames();
    EXPECT_EQ(Prober::wasProbed, (std::vector<bool>{false, true, false}));
}

TEST_F(Registry, TheListOfARoleHoldsTheEnabledComponentsThatPlayIt) {
    // C is there but disabled, and Inner sits below another canvas, so the list must go by enabled
    // state and not by depth.
    const auto root = Spawn(R"(
Canvases:
  children:
    A: {Canvas: }
    B: {Canvas: }
    C: {Canvas: {enabled: false}}
    D: {Canvas: , children: {Inner: {Canvas: }}}
)");
    const auto listed = [] {
        std::vector<std::string> names;
        for (const Component* canvas : Component::Enabled(Role::IsCanvas))
            names.push_back(canvas->Owner().name);
        // Sorted so that the expectations do not depend on the order of the list.
        std::ranges::sort(names);
        return names;
    };
    EXPECT_EQ(listed(), (std::vector<std::string>{"A", "B", "D", "Inner"}));

    root->Child("A")->SetActive(false);
    root->Child("C")->GetComponent<Canvas>()->SetEnabled(true);
    EXPECT_EQ(listed(), (std::vector<std::string>{"B", "C", "D", "Inner"}));
    // Takes Inner along with it. B loses just its canvas, which must leave the list all the same.
    root->Child("D")->Destroy();
    root->Child("B")->GetComponent<Canvas>()->Destroy();
    Frames();
    EXPECT_EQ(listed(), (std::vector<std::string>{"C"}));
    root->Child("A")->SetActive(true);
    EXPECT_EQ(listed(), (std::vector<std::string>{"A", "C"}));
    // Canvas A and C are enabled but do not play this role, so its list stays empty.
    EXPECT_TRUE(Component::Enabled(Role::LaysOut).empty());
}

TEST_F(Registry, AClassStepsWhenItHasAStepOfItsOwn) {
    // Plain overrides no step, so it must not be listed for one.
    EXPECT_FALSE(TypeInfo::Of(typeid(Plain)).Plays(Role::Steps));
    EXPECT_TRUE(TypeInfo::For<Stepper>().Plays(Role::Steps));
    EXPECT_TRUE(TypeInfo::For<AfterStepper>().Plays(Role::Steps));
}

// The steps are listed in the order they are enabled here, so the one that disables the first also moves the last.
TEST_F(Registry, EachDueStepRunsOnceAFrameWhateverTheStepsDoToTheirList) {
    const auto object = Spawn("Steps: {}");
    std::vector<Ref<Stepper>> steppers;
    for (int i = 0; i < 6; ++i)
        steppers.push_back(object->AddComponent<Stepper>());
    steppers[1]->PauseFrameStep();
    // Runs when stepper 0 has had its step. Taking 0 out must not make another be skipped or run
    // twice, and 1, resumed in the middle of the frame, is still due in it.
    steppers[3]->inStep = [&] {
        steppers[0]->SetEnabled(false);
        steppers[1]->ResumeFrameStep();
    };
    Frames();
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(steppers[i]->steps, 1) << i;

    // Over two more frames the disabled 0 stays at 1 and the paused 1 gets one more step, making
    // 2. The rest reach 1 + 2 = 3.
    steppers[3]->inStep = [&] { steppers[1]->PauseFrameStep(); };
    Frames(2);
    EXPECT_EQ(steppers[0]->steps, 1);
    EXPECT_EQ(steppers[1]->steps, 2);
    for (int i = 2; i < 6; ++i)
        EXPECT_EQ(steppers[i]->steps, 3) << i;
}

} // namespace
