#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

class Animator;
class Canvas;
class CanvasGroup;
class Component;
class Drawable;
class Graphic;
class LayoutController;
class LayoutElement;
class LayoutGroup;
class Mask;
class MaterialModifier;
class RectMask;
class SortingGroup;
struct DragHandler;
struct DropHandler;
struct HoverHandler;
struct PressHandler;

// What a class of component is for the engine, known from its bases when it is described. For each of the first
// `listedRoles` the engine keeps a list of the enabled components that play it (Component::Enabled); the others are
// asked of a component in place of a cast.
enum class Role : std::uint8_t {
    IsCanvas,
    LaysOut,
    Animates,
    // Has a frame or an after-frame step of its own.
    Steps,
    Draws,
    IsGraphic,
    ModifiesMaterial,
    IsCanvasGroup,
    IsSortingGroup,
    IsRectMask,
    IsMask,
    IsLayoutGroup,
    IsLayoutElement,
    TakesTouches,
};
inline constexpr std::size_t listedRoles = 4;

constexpr std::uint32_t RoleBit(Role role) {
    return std::uint32_t{1} << static_cast<unsigned>(role);
}

namespace Detail {
// A base that is only declared here cannot be a base of T.
template <class T, class... Bases>
constexpr std::uint32_t RoleIf(Role role) {
    return (std::is_base_of_v<Bases, T> || ...) ? RoleBit(role) : 0;
}

// A member named through a class that only inherits it has the type of a member of the class that declares it. The
// steps must be public or protected for this to see them.
template <class T>
struct StepProbe : T {
    static constexpr bool overrides = !std::is_same_v<decltype(&StepProbe::OnFrame), void (Component::*)()> ||
                                      !std::is_same_v<decltype(&StepProbe::OnAfterFrame), void (Component::*)()>;
};

template <class T>
constexpr std::uint32_t StepsIf() {
    if constexpr (std::is_base_of_v<Component, T>)
        return StepProbe<T>::overrides ? RoleBit(Role::Steps) : 0;
    else
        return 0;
}
} // namespace Detail

template <class T>
constexpr std::uint32_t RolesOf() {
    using Detail::RoleIf;
    return RoleIf<T, Canvas>(Role::IsCanvas) | RoleIf<T, LayoutController>(Role::LaysOut) |
           RoleIf<T, Animator>(Role::Animates) | Detail::StepsIf<T>() | RoleIf<T, Drawable>(Role::Draws) |
           RoleIf<T, Graphic>(Role::IsGraphic) | RoleIf<T, MaterialModifier>(Role::ModifiesMaterial) |
           RoleIf<T, CanvasGroup>(Role::IsCanvasGroup) | RoleIf<T, SortingGroup>(Role::IsSortingGroup) |
           RoleIf<T, RectMask>(Role::IsRectMask) | RoleIf<T, Mask>(Role::IsMask) |
           RoleIf<T, LayoutGroup>(Role::IsLayoutGroup) | RoleIf<T, LayoutElement>(Role::IsLayoutElement) |
           RoleIf<T, HoverHandler, PressHandler, DragHandler, DropHandler>(Role::TakesTouches);
}
