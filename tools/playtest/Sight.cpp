/*
 * Works out afresh at each call what is on the screen, by walking the live scene tree. Names are
 * resolved by Find, which takes IsShown or IsVisible as its test. IsVisible builds on IsShown and
 * on the middle of AreaOf, so a change to how areas are measured also changes what counts as
 * visible.
 */
#include "playtest/Sight.h"

#include <fmt/format.h>

#include "Engine/Input/Collider.h"
#include "Engine/Render/Screen.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/RectMask.h"
#include "Engine/Ui/ScreenSpace.h"
#include "Engine/Ui/Text.h"

namespace Sight {
namespace {

std::optional<Rect> OwnArea(const GameObject& object) {
    if (object.LocalRect().Size() != Vec2())
        return ScreenRect(object);
    if (const auto* collider = object.Peek<Collider>())
        return WorldToScreen(object).Bounds(collider->WorldBounds());
    if (const auto* renderer = object.Peek<SpriteRenderer>(); renderer && renderer->sprite)
        return LocalToScreen(object).Bounds(renderer->sprite->Bounds());
    return std::nullopt;
}

Ref<GameObject> Find(std::string_view name, bool (*test)(const GameObject&)) {
    std::optional<int> skip;
    if (const auto bracket = name.rfind('['); bracket != std::string_view::npos && name.ends_with(']')) {
        skip = std::stoi(std::string(name.substr(bracket + 1)));
        name = name.substr(0, bracket);
    }
    GameObject* found = nullptr;
    // For "Name[2]" the count falls 2, 1, 0 over the matching objects that are shown, and the
    // third is taken. Objects scrolled out of view count too, so an index keeps its meaning while
    // a list scrolls; the test at the end may still refuse the one found.
    Scene::Root().Any([&](GameObject& object) {
        if (object.PathEndsWith(name) && (skip ? IsShown(object) && (*skip)-- == 0 : test(object)))
            found = &object;
        return found != nullptr;
    });
    return found && test(*found) ? found : nullptr;
}

} // namespace

bool IsShown(const GameObject& object) {
    // A group that has faded out hides what is below it, hence the walk up to the root.
    for (const GameObject* part = &object; part; part = part->Parent().Get())
        if (const auto* group = part->Peek<CanvasGroup>(); group && group->IsEnabled() && group->alpha <= 0)
            return false;
    const Vec2 scale = object.WorldScale();
    return object.IsActiveInHierarchy() && scale.x != 0 && scale.y != 0;
}

bool IsVisible(const GameObject& object) {
    if (!IsShown(object))
        return false;
    // Only the middle counts: an object reaching from -40 to 100 has it at 30 and passes, though
    // partly cut off.
    const Vec2 middle = AreaOf(object).Center();
    for (Ref<GameObject> above = object.Parent(); above; above = above->Parent())
        if (above->Peek<RectMask>() && !ScreenRect(*above).Contains(middle))
            return false;
    return Service<Screen>().Bounds().Contains(middle);
}

Ref<GameObject> FindShown(std::string_view name) {
    return Find(name, IsShown);
}

Ref<GameObject> FindVisible(std::string_view name) {
    return Find(name, IsVisible);
}

Rect AreaOf(const GameObject& object) {
    std::optional<Rect> area;
    object.Any([&](const GameObject& part) { return (area = OwnArea(part)).has_value(); });
    return area.value_or(ScreenRect(object));
}

std::optional<std::string> TextOf(const GameObject& object) {
    const Ref<Text> label = object.GetComponentInChildren<Text>();
    return label ? std::optional(label->text) : std::nullopt;
}

std::string Tree() {
    std::string tree;
    Scene::Root().ForEach([&](const GameObject& object) {
        // An object without an area of its own would borrow one from below and repeat that
        // object's rectangle.
        if (!OwnArea(object) || !IsVisible(object))
            return;
        const Rect area = AreaOf(object);
        const Text* label = object.Peek<Text>();
        tree += fmt::format("{} ({:.0f},{:.0f})-({:.0f},{:.0f}){}\n", object.Path(), area.min.x, area.min.y, area.max.x,
                            area.max.y, label ? " \"" + label->text + '"' : "");
    });
    return tree;
}

} // namespace Sight
