#pragma once

#include "UIAnimation/UIAComponentBase.h"

namespace UIAnimation {

// Animates a panel's opening and closing. It does not switch the panel on by itself; content plays Open as the panel is
// enabled. Switching its object off plays Close, and the panel stays on screen, letting touches through, until Close
// has ended, in real time; switched on again before that, it opens anew.
class UIAPanel : public UIAComponentBase, public ExitMotion {
public:
    // An Open that comes sooner than this after the last is ignored.
    float InteractiveDelay = 0;
    Callbacks onOpenEvent;
    Callbacks OnCloseEvent;

    void Open();
    // Does not stop what Open started.
    void Close();

    std::span<const InteractiveData> SupportedInteractions() const override;

    // A Close since the last Open is not played again, only waited for.
    float PlayExit() override;
    void EndExit() override;

private:
    Debounce opens;
    bool closed = false;
    // In real time, when the last Close ends.
    double closeEnds = 0;
};

} // namespace UIAnimation
