#pragma once

#include <map>
#include <span>

#include "UIAnimation/AnimationSettingData.h"
#include "UIAnimation/IAnimationStrategy.h"

namespace UIAnimation {

// Plays animation assets on interface objects, a set of them for each interaction. Nothing plays before Initialize,
// which its first frame calls.
class UIAComponentBase : public Component {
public:
    bool debug = false;
    // Of two for the same interaction, only the first plays.
    std::vector<AnimationSettingData> animationSettings;
    Callbacks OnStartEvent;
    Callbacks onScriptPlayEvent;
    Callbacks onScriptStopEvent;

    // Binds fresh clones of the assets to the objects as they are now. What the old clones started goes on.
    void Initialize();
    // The Script interaction.
    void Play();
    void Stop();

    virtual std::span<const InteractiveData> SupportedInteractions() const = 0;

    void Validate() const override;

protected:
    void OnFirstFrame() override;

    void PlayAnimation(InteractiveData interaction, std::string_view message);
    void StopAnimation(InteractiveData interaction, std::string_view message);
    // A share of it, since its callbacks may initialise this component again; null when there is none.
    std::shared_ptr<IAnimationStrategy> StrategyFor(InteractiveData interaction) const;

private:
    void LogDebug(std::string_view message) const;

    std::map<InteractiveData, std::shared_ptr<IAnimationStrategy>> animationStrategies;
};

// Lets an interaction through unless it comes too soon after the last one that got through.
class Debounce {
public:
    bool Accept(float gameSeconds);

private:
    double lastInteractiveTime = 0;
};

} // namespace UIAnimation
