#pragma once

#include <optional>
#include <variant>

#include "Engine/Core/Object.h"

class Sprite;
struct FieldInfo;

// One number, switch or sprite that clips write to: a field, or one channel of a vector or a colour.
class AnimatedField {
public:
    using Value = std::variant<float, bool, Ref<Sprite>>;

    AnimatedField(Ref<Object> target, const FieldInfo& field, int channel);

    Ref<Object> target;

    bool IsSameAs(const AnimatedField& other) const;

    Value Read() const;
    // What it holds when nothing animates it: the last value that anyone else gave it.
    const Value& Rest();
    void Animate(const Value& value);
    // Puts it back at rest.
    void Release();

private:
    float* Number() const;
    void Write(const Value& value);

    const FieldInfo* field;
    int channel;
    Value rest;
    std::optional<Value> written;
};
