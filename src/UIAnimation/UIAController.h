#pragma once

#include "Engine/Prelude.h"

namespace UIAnimation {

class UIAPanel;

// Opens a group of panels one after another, and closes them together.
class UIAController : public Component {
public:
    // When it opens them by itself; with Script it never does.
    enum class ExecutionMode { Script, Start, OnEnable };
    BOOST_DESCRIBE_NESTED_ENUM(ExecutionMode, Script, Start, OnEnable)

    std::vector<Ref<UIAPanel>> uiComponents;
    float delayBetweenAnimations = 0.5f;
    ExecutionMode executionMode = ExecutionMode::Script;
    // Closes them when it is disabled.
    bool IsOnDisable = false;
    bool loop = false;
    bool debugMode = false;
    // As the opening begins.
    Callbacks OnOpenEvent;
    Callbacks OnCloseEvent;
    // After the last panel's delay, in every round.
    Callbacks OnAllAnimationsPlayedEvent;

    // Starts over if it is opening them already.
    void OpenAll();
    // Does not stop an opening.
    void CloseAll();

protected:
    void OnFirstFrame() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    Routine OpenOneByOne();

    Routine opening;
};

} // namespace UIAnimation
