#pragma once

#include "UIAnimation/UIAComponentBase.h"

class CanvasGroup;

namespace UIAnimation {

// Animates a panel's opening and closing. It does not switch the panel on by itself; content plays Open as the panel is
// enabled. Hide is the panel's way out: it plays Close, and the Close of every panel within, lets touches through
// meanwhile, and switches the object off when the longest has ended, in real time. Shown again before that, the panel
// plays Open from where Close has reached and comes to rest. Switching the object off is off at once, at any time.
class UIAPanel : public UIAComponentBase {
public:
    // An Open that comes sooner than this after the last is ignored, unless the panel is hiding.
    float InteractiveDelay = 0;
    Callbacks onOpenEvent;
    Callbacks OnCloseEvent;

    // While it hides, the same as Show.
    void Open();
    // Does not stop what Open started, nor switch anything off.
    void Close();
    // Without a Close to play, within it or of its own, the object is off at once.
    void Hide();
    // Switches the object on, or calls its hiding off.
    void Show();
    // Between Hide and the end of its Close.
    bool IsHiding() const { return hiding; }

    std::span<const InteractiveData> SupportedInteractions() const override;

protected:
    void OnDisabled() override;

private:
    // Plays Close unless it has played since the last Open, and tells how many real seconds of it are left.
    float CloseForHiding();
    // Open from the place that Close has reached, or, without an Open, back to rest.
    void Reopen();
    void LetTouchesThrough(bool through);

    Debounce opens;
    bool closed = false;
    // In real time, when the last Close began and ends.
    double closeBegan = 0;
    double closeEnds = 0;
    bool hiding = false;
    // Which hiding a timer belongs to: one that was called off must not end the next.
    unsigned hidings = 0;
    // What the hiding closed, this one among them.
    std::vector<Ref<UIAPanel>> closedPanels;
    Ref<CanvasGroup> touchGate;
    bool blockedBefore = true;
};

// For an object that may carry a panel: its panel's Hide or Show, and otherwise a plain switch.
void Hide(GameObject& object);
void Show(GameObject& object);
// On, and not hiding.
bool IsOpen(const GameObject& object);

} // namespace UIAnimation
