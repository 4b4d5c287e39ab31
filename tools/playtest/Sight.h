#pragma once

#include <optional>

#include "Engine/Scene/GameObject.h"

// What a player sees of the running scene. A name is an object's name or the end of its path; where several objects
// answer to it, "Name[2]" is the third in hierarchy order.
namespace Sight {

// Active, and neither faded out nor scaled to nothing. It may still be off the screen or scrolled away.
bool IsShown(const GameObject& object);
// Shown, with its middle on the screen and inside every mask.
bool IsVisible(const GameObject& object);

Ref<GameObject> FindShown(std::string_view name);
// Without an index, the first that is visible.
Ref<GameObject> FindVisible(std::string_view name);

// Its rectangle, or else its collider or sprite, or else those of the first object below it that has one.
Rect AreaOf(const GameObject& object);

// What the first label on or below it says.
std::optional<std::string> TextOf(const GameObject& object);

// One line for each visible object: path, screen rectangle and text.
std::string Tree();

} // namespace Sight
