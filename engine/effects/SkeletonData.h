#pragma once

#include <string>
#include <vector>

#include "engine/base/Value.h"
#include "engine/graphics/Renderer.h"

namespace engine {

// A skeleton file read into the shape its poses are computed from: names are turned into
// indices once, so that posing a frame looks nothing up and allocates nothing.
struct SkeletonData {
  // A bone's place relative to its parent; angles in degrees, counter-clockwise.
  struct BonePose {
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
  };
  struct Bone {
    std::string name;
    // -1 for a root; a parent always comes before its children.
    int parent = -1;
    BonePose setup;
  };
  struct Slot {
    std::string name;
    int bone = 0;
    // Into `attachmentNames`; -1 shows nothing.
    int setupAttachment = -1;
    Color4F color;
    BlendMode blend = BlendMode::Alpha;
    // Every attachment name any skin or key gives this slot.
    std::vector<std::string> attachmentNames;
  };
  struct Attachment {
    int slot = 0;
    int name = 0;
    std::string picture;
    bool isFrame = false;
    Vec2 position;
    float rotation = 0;
    // Zero: the picture's own size.
    Size size;
  };
  struct Skin {
    std::string name;
    std::vector<Attachment> attachments;
  };

  enum class Property { Rotate, Translate, Scale, Attachment, Color };
  enum class Curve { Linear, Stepped, Bezier };
  struct Key {
    float time = 0;
    // Rotate: angle; translate and scale: x, y; attachment: the name's index (-1 none); colour: r, g, b, a.
    float values[4] = {};
    // The way to the next key; a bezier's control points are (x1, y1) and (x2, y2) in 0..1.
    Curve curve = Curve::Linear;
    float bezier[4] = {};
  };
  struct Timeline {
    Property property = Property::Rotate;
    // A bone's or a slot's index.
    int target = 0;
    std::vector<Key> keys;
  };
  struct Event {
    float time = 0;
    std::string name;
  };
  struct Animation {
    std::string name;
    float duration = 0;
    std::vector<Timeline> timelines;
    std::vector<Event> events;
  };

  // False, with the problem in `error`, for a file that does not describe a skeleton.
  bool read(const Value& file, std::string& error);

  // -1 for a name the skeleton lacks.
  int findAnimation(const std::string& name) const;
  int findSkin(const std::string& name) const;
  // The slot's attachment of that name in the skin, else in the default skin; null for none.
  const Attachment* findAttachment(int skin, int slot, int name) const;

  Rect bounds;
  std::vector<Bone> bones;
  std::vector<Slot> slots;
  // The first is the default skin, whose attachments every other skin falls back on.
  std::vector<Skin> skins;
  std::vector<Animation> animations;
};

// A timeline's values at a time: the keys' values before the first key and after the last.
void sampleTimeline(const SkeletonData::Timeline& timeline, float time, float out[4]);

}  // namespace engine
