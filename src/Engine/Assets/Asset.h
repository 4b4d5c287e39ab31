#pragma once

#include "Engine/Core/Object.h"

// Data that content defines once and all scenes share. It is loaded when first referred to and lives for the run.
class Asset : public Object {
public:
    // Also its address. Empty for one that is written inside another entry.
    std::string name;

    std::string DebugName() const override { return name; }

    // Its own fields and those of everything that it refers to are set by now.
    virtual void OnLoaded() {}
};

// An asset of which the game has exactly one, named after its type. A field that refers to one is filled without being
// mentioned in content, and content lists the asset itself only to set its fields.
class SharedAsset : public Asset {};

// The name of a scene, template or asset that is loaded only when asked for.
struct Address {
    std::string key;

    explicit operator bool() const { return !key.empty(); }
    bool operator==(const Address&) const = default;
};
