#pragma once

#include <optional>
#include <variant>

#include "Engine/Assets/TypeInfo.h"

class Sprite;

// One number, switch or sprite that clips write to: a field, or one channel of a vector or a colour. It finds the field
// in its target once, when it is made or moved to a copy, so reading and writing it costs a load and a store.
class AnimatedField {
public:
    using Value = std::variant<float, bool, Ref<Sprite>>;

    // The rig's holder is the object whose animator it is, which outlives the rig.
    AnimatedField(Ref<Object> target, const FieldInfo& field, int channel, bool isRigHolder);

    // False once the target is gone; then nothing else here may be used. Asks nothing of a rig's holder, so the fields
    // of an animator's own object cost no look at their lifeline.
    bool IsThere() const { return isRigHolder || target; }
    // Follows the target to its copy.
    void Relink(const Copies& copies);

    bool IsSameAs(const AnimatedField& other) const;

    Value Read() const;
    // What it holds when nothing animates it: the last value that anyone else gave it.
    const Value& Rest();
    void Animate(const Value& value);
    // Puts it back at rest.
    void Release();
    // Asks for the memory that it writes to.
    void Prefetch() const;

private:
    // How it is written: switches named "active" and "enabled" go through the object's own call.
    enum class Kind : unsigned char { Number, Switch, Active, Enabled, Sprite };

    void Find();
    void Write(const Value& value);

    Ref<Object> target;
    const FieldInfo* field;
    // Within the target: a float, a bool or a Ref<Sprite> as the kind says.
    void* address = nullptr;
    int channel;
    Kind kind = Kind::Number;
    bool isRigHolder;
    Value rest;
    std::optional<Value> written;
};
