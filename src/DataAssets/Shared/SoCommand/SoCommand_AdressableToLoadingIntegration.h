#pragma once

#include <set>

#include "Engine/Prelude.h"

// The addresses that a new scene's objects are about to load. The slider loading screen stays until they have arrived.
class SoCommand_AdressableToLoadingIntegration : public SharedAsset {
public:
    std::set<std::string> keys;

    void Register(const std::string& key) { keys.insert(key); }
    void Clear() { keys.clear(); }
};
