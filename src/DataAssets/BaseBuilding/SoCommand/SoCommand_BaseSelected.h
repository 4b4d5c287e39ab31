#pragma once

#include "Engine/Prelude.h"

class Base_DataContainer;
class Base_ItemInventory;
class Base_ResourceMaker;
class Base_ResourceMaker_Farm;
class Base_ResourceMaker_Garage;
class Base_ResourceMaker_Pen;
class Base_ResourceMaker_Simple;
class Base_Upgrade;
class EnumSo_Base;
class SoCommand_UiPanels;

// Which base is selected, and its components. Those that it lacks are empty, and all are while nothing is selected.
class SoCommand_BaseSelected : public SharedAsset {
public:
    Ref<SoCommand_UiPanels> soCommand_UiPanels;
    // The one base whose selection leaves the slide-up panel open.
    Ref<EnumSo_Base> EnumSo_Base_Storeroom;

    Ref<::Base_DataContainer> Base_DataContainer;
    Ref<::Base_Upgrade> Base_Upgrade;
    Ref<::Base_ItemInventory> Base_ItemInventory;
    Ref<::Base_ResourceMaker> Base_ResourceMaker;
    Ref<::Base_ResourceMaker_Simple> Base_ResourceMaker_Simple;
    Ref<::Base_ResourceMaker_Farm> Base_ResourceMaker_Farm;
    Ref<::Base_ResourceMaker_Pen> Base_ResourceMaker_Pen;
    Ref<::Base_ResourceMaker_Garage> Base_ResourceMaker_Garage;
    bool IsBaseSelected = false;
    // Completed selections since launch.
    int BaseSelectionNumber = 0;

    void InitializeBaseSelection() { ++BaseSelectionNumber; }
    // The selected base while its name, and so its options, stand in the village; otherwise empty.
    Ref<::Base_DataContainer> ShowingOptions() const;
    // Also brings back the dock that a maker's panel has pushed away.
    void DeselecetBase();
    void MakeNullAllVariables();
};
