#pragma once

#include <functional>

#include "Engine/Assets/Node.h"

// How content avoids saying things twice. docs/content.md shows both mechanisms at work.

// Folds in what the definition and its children name under "extends": maps merge key by key, anything else replaces.
// In the result, "extends" lists the names of all ancestors.
Node Extend(const Node& definition, const std::function<Node(const Node& extends)>& findParent);

// Replaces each <Parameter> by the value in the nearest "with" around it, and <name> by the definition's own name.
Node FillParameters(const Node& definition);
