#include "Engine/Animation/AnimatedField.h"

#include "Engine/Assets/TypeInfo.h"
#include "Engine/Scene/GameObject.h"

AnimatedField::AnimatedField(Ref<Object> target, const FieldInfo& field, int channel)
    : target(std::move(target)), field(&field), channel(channel) {}

bool AnimatedField::IsSameAs(const AnimatedField& other) const {
    return target == other.target && field == other.field && channel == other.channel;
}

float* AnimatedField::Number() const {
    if (Vec2* vector = field->In<Vec2>(*target))
        return &(*vector)[channel];
    if (Color* color = field->In<Color>(*target))
        return std::array{&color->r, &color->g, &color->b, &color->a}[channel];
    return field->In<float>(*target);
}

AnimatedField::Value AnimatedField::Read() const {
    if (const float* number = Number())
        return *number;
    if (const bool* flag = field->In<bool>(*target))
        return *flag;
    return *field->In<Ref<Sprite>>(*target);
}

void AnimatedField::Write(const Value& value) {
    if (const float* number = std::get_if<float>(&value))
        *Number() = *number;
    else if (const auto* sprite = std::get_if<Ref<Sprite>>(&value))
        *field->In<Ref<Sprite>>(*target) = *sprite;
    else if (field->name == "active")
        target.As<GameObject>()->SetActive(std::get<bool>(value));
    else if (field->name == "enabled")
        target.As<Component>()->SetEnabled(std::get<bool>(value));
    else
        *field->In<bool>(*target) = std::get<bool>(value);
}

const AnimatedField::Value& AnimatedField::Rest() {
    if (Value now = Read(); now != written)
        rest = std::move(now);
    return rest;
}

void AnimatedField::Animate(const Value& value) {
    Rest();
    written = value;
    Write(value);
}

void AnimatedField::Release() {
    if (!written || !target)
        return;
    const Value value = Rest();
    written.reset();
    Write(value);
}
