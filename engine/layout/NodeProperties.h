#pragma once

#include "engine/base/Value.h"
#include "engine/scene/Node.h"

namespace engine {

// A new node of the named layout type; null for an unknown type.
Node* makeNodeOfType(const std::string& type);

// Applies the members of a layout's node description, all but "layout" and "children".
void applyNodeProperties(Node& node, const Value& description);

RelativeLayout readRelativeLayout(const Value& description);

// [x, y], or one number (or truth value) for both.
Vec2 readPair(const Value& value);

}  // namespace engine
