#pragma once

#include "Engine/Prelude.h"

class SoCommand_AdressableToLoadingIntegration;

// A base's place in the village. It loads the level that the base was saved at.
class Structure_SaveLoadForBase : public Component {
public:
    // The level of a new game, which also stands in for a saved address that is no level of this base.
    Address baseReference;
    std::string baseName;
    Ref<SoCommand_AdressableToLoadingIntegration> soCommand_AdressableToLoadingIntegration;

    void Validate() const override;

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnDisabled() override;

private:
    std::string SavedAddress() const;
    bool IsOwnLevel(std::string_view address) const;
    Task<> Load(std::string address);

    Ref<GameObject> loadedInstance;
};
