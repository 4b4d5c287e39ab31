#pragma once

#include "Engine/Prelude.h"

class Base_DataContainer;

// The live bases. During the frame of an upgrade it holds both the old level and the new one.
class AllBase_So : public SharedAsset {
public:
    std::vector<Ref<Base_DataContainer>> AllExistingBases;

    // Adding a base twice keeps one entry.
    void AddBase(const Ref<Base_DataContainer>& base);
    void RemoveBase(const Ref<Base_DataContainer>& base);
    void ClearAllBase();

    // Whether a live base of that name is at that level or above.
    bool HasReached(std::string_view baseName, int level) const;
};
