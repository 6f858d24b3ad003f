#pragma once

// Layout files (".csb") are JSON: {"root": NODE, "timelines": {"name": TIMELINE, ...}}.
//
// NODE, every member optional:
//   "type"      Node (default), Sprite, Panel, Button, ImageView, Text, BitmapText, AtlasText,
//               LoadingBar, Slider, CheckBox, ScrollView, ListView, PageView, RichText
//   "prefab"    another layout file: its root becomes this node, and the members given here
//               (but for "type") are applied on top
//   "name", "tag", "z", "visible", "opacity" (0..255), "color" [r, g, b], "rotation" (degrees)
//   "position", "anchor", "size", "scale"     [x, y]; one number stands for both
//   "layout"    how the node follows its parent's size: "x", "y", "width", "height" as fractions
//               of it; "left", "right", "bottom", "top" as margins (two opposite ones stretch)
//   "children"  [NODE, ...]
//   widgets:                "touch", "bright"
//   Sprite, ImageView:      "image" (a file) or "frame" (a sprite frame)
//   Button:                 the same, and "pressed", "disabled" from the same source
//   LoadingBar, Slider:     the same, the bar's picture, and "percent"
//   CheckBox:               the same, the box's picture, "cross" (shown when selected), "selected"
//   the three texts:        "text", "fontSize", "area" [w, h], "textColor" [r, g, b(, a)],
//                           "outline" {"color": [r, g, b(, a)], "size": units},
//                           "hAlign" ("left", "center", "right"), "vAlign" ("top", "center", "bottom")
//   Panel:                  "clip", "background" [r, g, b(, a)]
//   scroll views:           "direction" ("vertical", "horizontal"), "innerSize", "margin" (lists)
//
// TIMELINE: {"start": frame, "end": frame, "speed": 1, "tracks": [TRACK, ...]}, 60 frames a second.
// TRACK: {"target": "A/B", "property": P, "keys": [{"frame": n, "value": v, "ease": E}, ...]}
//   The target is looked for below the node the timeline runs on: each name of the path is the
//   first descendant so named; an empty target is that node itself. Tracks without a target are skipped.
//   P: "position", "scale" ([x, y]), "rotation", "opacity", "visible". Keys are in frame order.
//   E shapes the way to the next key: "linear" (default), "sineIn", "sineOut", "sineInOut", "backOut".

#include <string>

#include "engine/layout/Timeline.h"
#include "engine/scene/Node.h"

namespace engine {

// A fresh node tree. A missing or broken file, or prefab in it, is logged and gives null.
Node* loadLayout(const std::string& name);

// A fresh player of the file's timelines, apart from any tree; null (logged) for a broken file.
Timeline* loadTimeline(const std::string& name);

}  // namespace engine
