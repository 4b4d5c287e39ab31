#pragma once

#include <functional>

#include "Engine/Prelude.h"

class Button;
class EnumSo_ResourceType;
class PlayerResources_SO;
class SkipProducingResource_EventSo;
class SoCommand_UiPanels;
class Text;
struct ProducingResources;

// Two for each minute begun; the last 15 seconds are free.
int SkipPriceFor(float remainingSeconds);

// Finishes a running unit at once, for a price that follows the time left. Its slot, plot or column shows and hides it.
class Ui_ResourceMakerSkipButton : public Component {
public:
    Ref<Text> text;
    Ref<Button> button;
    // What a skip is paid in.
    Ref<EnumSo_ResourceType> enumSo_coin;
    Ref<PlayerResources_SO> playerResources_SO;
    Ref<SoCommand_UiPanels> soCommand_UiPanels;
    Ref<SkipProducingResource_EventSo> skipProducingResource_EventSo;

    // The action runs once the skip is paid. It may capture whatever the button lies within.
    void SetAction(std::function<void()> newAction, const Ref<ProducingResources>& data);
    int CalculateDynamicPrice() const;

protected:
    void OnEnabled() override;
    void OnFrame() override { UpdateVisualPrice(); }

private:
    void UpdateVisualPrice() { SetNumber(CalculateDynamicPrice()); }
    void SetNumber(int number);
    void skipPrice();

    std::function<void()> action;
    Ref<ProducingResources> resourceData;
};
