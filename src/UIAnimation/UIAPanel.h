#pragma once

#include "UIAnimation/UIAComponentBase.h"

namespace UIAnimation {

// Animates a panel's opening and closing. It does not switch the panel on or off by itself.
class UIAPanel : public UIAComponentBase {
public:
    // An Open that comes sooner than this after the last is ignored.
    float InteractiveDelay = 0;
    Callbacks onOpenEvent;
    Callbacks OnCloseEvent;

    void Open();
    // Does not stop what Open started.
    void Close();

    std::span<const InteractiveData> SupportedInteractions() const override;

private:
    Debounce opens;
};

} // namespace UIAnimation
