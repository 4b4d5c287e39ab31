/*
 * Ties one animated value to its address inside the target object and remembers the value it has
 * apart from the animation. Find picks the address and the kind, and Read and Write branch on that
 * kind. Animate updates the rest value before it overwrites the field, and Release puts that value
 * back.
 */
#include "Engine/Animation/AnimatedField.h"

#include "Engine/Assets/Codec.h"
#include "Engine/Core/Prefetch.h"
#include "Engine/Scene/GameObject.h"

AnimatedField::AnimatedField(Ref<Object> target, const FieldInfo& field, int channel, bool isRigHolder)
    : target(std::move(target)), field(&field), channel(channel), isRigHolder(isRigHolder) {
    Find();
}

void AnimatedField::Relink(const Copies& copies) {
    // The holder's copy holds the rig's copy; any other target is not known to outlive it.
    isRigHolder = isRigHolder && copies.contains(target.Get());
    // The lookup above needs the target as it was before relinking. Find must follow, because the
    // address still points into the former target.
    Codec<Ref<Object>>::Relink(target, copies);
    Find();
}

void AnimatedField::Find() {
    address = nullptr;
    if (!target)
        return;
    if (Vec2* vector = field->In<Vec2>(*target)) {
        address = &(*vector)[channel];
    } else if (Color* color = field->In<Color>(*target)) {
        // The channel picks the component in the order r, g, b, a, so 2 is blue.
        address = std::array{&color->r, &color->g, &color->b, &color->a}[channel];
    } else if (float* number = field->In<float>(*target)) {
        address = number;
    } else if (bool* flag = field->In<bool>(*target)) {
        address = flag;
        // These two go through SetActive and SetEnabled when written; any other bool is set
        // directly.
        kind = field->name == "active" && target.As<GameObject>()   ? Kind::Active
               : field->name == "enabled" && target.As<Component>() ? Kind::Enabled
                                                                    : Kind::Switch;
        return;
    } else {
        // A field of none of these types leaves the address null.
        address = field->In<Ref<Sprite>>(*target);
        kind = Kind::Sprite;
        return;
    }
    kind = Kind::Number;
}

bool AnimatedField::IsSameAs(const AnimatedField& other) const {
    return target == other.target && field == other.field && channel == other.channel;
}

AnimatedField::Value AnimatedField::Read() const {
    switch (kind) {
    case Kind::Number:
        return *static_cast<const float*>(address);
    case Kind::Sprite:
        return *static_cast<const Ref<Sprite>*>(address);
    // The three bool kinds differ only in how they are written.
    default:
        return *static_cast<const bool*>(address);
    }
}

// The value must hold the type that the kind calls for, or std::get throws.
void AnimatedField::Write(const Value& value) {
    switch (kind) {
    case Kind::Number:
        *static_cast<float*>(address) = std::get<float>(value);
        break;
    case Kind::Sprite:
        *static_cast<Ref<Sprite>*>(address) = std::get<Ref<Sprite>>(value);
        break;
    case Kind::Active:
        static_cast<GameObject&>(*target).SetActive(std::get<bool>(value));
        break;
    case Kind::Enabled:
        static_cast<Component&>(*target).SetEnabled(std::get<bool>(value));
        break;
    case Kind::Switch:
        *static_cast<bool*>(address) = std::get<bool>(value);
        break;
    }
}

const AnimatedField::Value& AnimatedField::Rest() {
    if (kind == Kind::Number) {
        // The common case, without making a value to compare.
        const float now = *static_cast<const float*>(address);
        const float* wrote = written ? std::get_if<float>(&*written) : nullptr;
        if (!wrote || *wrote != now)
            rest = now;
    } else if (Value now = Read(); now != written) {
        rest = std::move(now);
    }
    return rest;
}

void AnimatedField::Animate(const Value& value) {
    // This has to run while written still holds the previous value; afterwards the animation's own
    // last value would pass for an outside change.
    Rest();
    written = value;
    Write(value);
}

void AnimatedField::Release() {
    if (!written || !IsThere())
        return;
    const Value value = Rest();
    // Cleared only after Rest has compared against it. The next Animate then takes whatever it
    // finds as the rest value.
    written.reset();
    Write(value);
}

void AnimatedField::Prefetch() const {
    ::Prefetch(static_cast<const char*>(address));
}
