/*
 * Reads animation settings from content, binds them to objects and plays them by interaction.
 * Initialize clones the assets of each setting and keeps one AnimationController per interaction
 * in a map. Derived classes and the Script operations go through PlayAnimation and StopAnimation,
 * which look the interaction up there and do nothing while the map is empty. Debounce stands
 * apart: derived classes use it to limit how often an interaction gets through.
 */
#include "UIAnimation/UIAComponentBase.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/ParticleSystem.h"
#include "Engine/Assets/Describe.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/Image.h"
#include "UIAnimation/AnimationController.h"
#include "UIAnimation/UIACategories.h"

// Beside the full list of records, content may write "Interaction: {Object: asset or list of assets}"; an asset's
// category then tells its row.
template <>
struct Codec<std::vector<UIAnimation::AnimationSettingData>>
    : ListCodec<std::vector<UIAnimation::AnimationSettingData>> {
    using Setting = UIAnimation::AnimationSettingData;
    using Row = UIAnimation::AnimationObjectData;

    // A node that is not a map is left to the plain list reader. In the short form, an interaction
    // with no value is skipped and leaves no empty setting behind.
    static void Read(const Node& node, std::vector<Setting>& settings, const Reader& reader) {
        if (!node.IsMap())
            return ListCodec::Read(node, settings, reader);
        for (const Node& setting : node.Members())
            if (!setting.IsNone())
                settings.push_back(ReadSetting(setting, reader));
    }

private:
    // The node's key is the interaction, and the keys below it are object names. For example,
    // "Hover: {Icon: [A, B]}" becomes one setting with two rows, both for Icon.
    static Setting ReadSetting(const Node& node, const Reader& reader) {
        Setting setting{ReadAs<UIAnimation::InteractiveData>(node.WithText(node.Key()))};
        for (const Node& object : node.Members())
            for (const Node& asset : object.IsList() ? object.Items() : std::vector{object})
                setting._animationObjectData.push_back(ReadRow(object.WithText(object.Key()), asset, reader));
        return setting;
    }

    static Row ReadRow(const Node& objectName, const Node& assetNode, const Reader& reader) {
        const auto asset = ReadAs<Ref<UIAnimation::UIAnimation>>(assetNode, reader);
        // The conversion leaves animation null when the asset is of another category. The object
        // name is resolved after that test, so it is looked up as the type that the category needs
        // and not as the other four.
        const auto fill = [&]<class Target, class Category>(Ref<Target>& object, Ref<Category>& animation) {
            animation = asset.As<Category>();
            if (animation)
                object = ReadAs<Ref<Target>>(objectName, reader);
        };
        Row row;
        auto& [objects, animations] = row;
        fill(objects.rectTransform, animations.uIARectTransform);
        fill(objects.image, animations.uIAImage);
        fill(objects.canvasGroup, animations.uIACanvas);
        fill(objects.animator, animations.uIAVantorAnimation);
        fill(objects.particleSystem, animations.uIAPatricles);
        return row;
    }
};

DESCRIBE(UIAnimation::UIAComponentBase, Component) {
    FIELDS(debug, animationSettings, OnStartEvent, onScriptPlayEvent, onScriptStopEvent);
    OPERATIONS(Initialize, Play, Stop);
}

namespace UIAnimation {

namespace {

const char* NameOf(InteractiveData interaction) {
    return boost::describe::enum_to_string(interaction, "");
}

// Each pairing of an object and an asset gets a clone of its own, so one asset can serve several
// objects without sharing values, tweens or bound components. Pairings that lack either half are
// skipped.
AnimationController::Clones BindClones(const AnimationSettingData& setting) {
    AnimationController::Clones clones;
    const auto add = [&](const Ref<UIAnimation>& asset, GameObject& object) {
        clones.emplace_back(Clone(*asset))->Initialize(object);
    };
    const auto addFor = [&](const Ref<Component>& component, const Ref<UIAnimation>& asset, std::string_view kind) {
        if (!component || !asset)
            return;
        add(asset, component->Owner());
        Log::Info("Added {} animation for {}", kind, NameOf(setting._interactiveData));
    };
    for (const auto& [objects, animations] : setting._animationObjectData) {
        addFor(objects.image, animations.uIAImage, "Image");
        // The target here is the object itself rather than a component with an owner, so it cannot
        // go through addFor.
        if (objects.rectTransform && animations.uIARectTransform)
            add(animations.uIARectTransform, *objects.rectTransform);
        addFor(objects.canvasGroup, animations.uIACanvas, "CanvasGroup");
        addFor(objects.animator, animations.uIAVantorAnimation, "Animator");
        addFor(objects.particleSystem, animations.uIAPatricles, "Patrical System");
    }
    return clones;
}

} // namespace

void UIAComponentBase::Validate() const {
    // The exception names the first setting whose interaction the derived class does not list.
    for (const AnimationSettingData& setting : animationSettings)
        if (std::ranges::count(SupportedInteractions(), setting._interactiveData) == 0)
            throw std::invalid_argument(fmt::format("it never plays {}", NameOf(setting._interactiveData)));
}

void UIAComponentBase::OnFirstFrame() {
    // Has to come before the lookup, which would find nothing in an empty map.
    Initialize();
    if (const auto strategy = StrategyFor(InteractiveData::Start))
        strategy->Play();
    OnStartEvent.Invoke();
}

void UIAComponentBase::Initialize() {
    animationStrategies.clear();
    // emplace leaves a key that is already there alone, which is why the first of two settings for
    // one interaction wins.
    for (const AnimationSettingData& setting : animationSettings)
        animationStrategies.emplace(setting._interactiveData,
                                    std::make_shared<AnimationController>(BindClones(setting)));
}

void UIAComponentBase::Play() {
    PlayAnimation(InteractiveData::Script, "OnScript called");
    onScriptPlayEvent.Invoke();
}

void UIAComponentBase::Stop() {
    StopAnimation(InteractiveData::Script, "OnScript called");
    onScriptStopEvent.Invoke();
}

// Without a setting for the interaction nothing is logged either, even with debug on.
void UIAComponentBase::PlayAnimation(InteractiveData interaction, std::string_view message) {
    if (const auto strategy = StrategyFor(interaction)) {
        strategy->Play();
        LogDebug(message);
    }
}

void UIAComponentBase::StopAnimation(InteractiveData interaction, std::string_view message) {
    if (const auto strategy = StrategyFor(interaction)) {
        strategy->Stop();
        LogDebug(message);
    }
}

std::shared_ptr<IAnimationStrategy> UIAComponentBase::StrategyFor(InteractiveData interaction) const {
    const auto found = animationStrategies.find(interaction);
    return found == animationStrategies.end() ? nullptr : found->second;
}

void UIAComponentBase::LogDebug(std::string_view message) const {
    if (debug)
        Log::Info("<color=yellow>{}</color>", message);
}

bool Debounce::Accept(float gameSeconds) {
    // A refused interaction does not move the mark. With 0.5 seconds, after one accepted at 10.0,
    // one at 10.3 is refused and one at 10.6 passes.
    if (Time::Elapsed() - lastInteractiveTime < gameSeconds)
        return false;
    lastInteractiveTime = Time::Elapsed();
    return true;
}

} // namespace UIAnimation
