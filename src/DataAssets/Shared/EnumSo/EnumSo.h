#pragma once

#include "Engine/Prelude.h"

// Identity assets are enumerations that content extends without code. They are compared by reference.

// A kind of base, the same on all its levels.
class EnumSo_Base : public Asset {};

// A kind of resource. Its name is the save key of its amount.
class EnumSo_ResourceType : public Asset {
public:
    // Empty for the kinds that no base makes.
    Ref<EnumSo_Base> producerBase;

    const Ref<EnumSo_Base>& ProducerBase() const { return producerBase; }
};

// A page of the dock.
class EnumSo_DockMenu : public Asset {};

// A pool of shared audio sources.
class EnumSo_AudioPool : public Asset {};

// For the log: nothing for a missing asset.
inline std::string_view NameOf(const Ref<Asset>& asset) {
    return asset ? std::string_view(asset->name) : std::string_view();
}
