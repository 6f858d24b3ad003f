/*
 * Turns a parsed skeleton file into lists linked by index, and samples the timelines in them. The
 * read goes through bones, slots, skins and animations in that order, because each section names
 * things that an earlier one must already have stored. The first broken reference ends it with an
 * error and leaves the lists partly filled. Sampling relies on what the read ensures: keys in time
 * order, no empty timeline, and curve points within range.
 */
#include "engine/effects/SkeletonData.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace engine {

namespace {

// Only a null value takes the fallback; a 0 written in the file stays 0, which matters for scales,
// whose fallback is 1.
float number(const Value& map, const char* key, float fallback) {
  const Value& value = map[key];
  return value.isNull() ? fallback : value.asFloat();
}

template <typename T>
int indexOf(const std::vector<T>& list, const std::string& name) {
  const auto found = std::find_if(list.begin(), list.end(), [&](const T& item) { return item.name == name; });
  return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

// Gives a name its index within the slot, adding it when new. Setup pose, skins and keys all come
// through here, so equal names meet at equal indices: "gun" gets 0, "flash" 1, and a later "gun" 0
// again. Names are never removed, so indices stay good.
int attachmentName(SkeletonData::Slot& slot, const std::string& name) {
  const auto found = std::find(slot.attachmentNames.begin(), slot.attachmentNames.end(), name);
  if (found != slot.attachmentNames.end()) return static_cast<int>(found - slot.attachmentNames.begin());
  slot.attachmentNames.push_back(name);
  return static_cast<int>(slot.attachmentNames.size()) - 1;
}

// "rrggbb" or "rrggbbaa".
bool readColor(const Value& value, Color4F& color) {
  const std::string text = value.asString();
  if ((text.size() != 6 && text.size() != 8) ||
      text.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
    return false;
  // With six digits the fourth channel lies past the end and becomes 1, opaque: "ff8000" reads as
  // 1, 128/255, 0, 1.
  const auto channel = [&](size_t i) {
    return i + 2 <= text.size()
               ? static_cast<float>(std::strtol(text.substr(i, 2).c_str(), nullptr, 16)) / 255
               : 1.f;
  };
  color = {channel(0), channel(2), channel(4), channel(6)};
  return true;
}

// Solves the curve's x for the share of the way and answers its y there.
float bezierAt(const float (&points)[4], float share) {
  const auto coordinate = [](float p1, float p2, float t) {
    const float u = 1 - t;
    return 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t;
  };
  // Halves the range around the wanted x, which works because x never falls as t grows while x1
  // and x2 lie in 0..1. With x1 = x2 = 0.5 and share 0.25, the first try t = 0.25 gives x of about
  // 0.297, too far, so high becomes 0.25 and t 0.125.
  float low = 0, high = 1, t = share;
  for (int i = 0; i < 24; ++i) {
    const float x = coordinate(points[0], points[2], t);
    if (std::fabs(x - share) < 1e-5f) break;
    (x < share ? low : high) = t;
    t = (low + high) / 2;
  }
  return coordinate(points[1], points[3], t);
}

}  // namespace

void sampleTimeline(const SkeletonData::Timeline& timeline, float time, float out[4]) {
  const auto& keys = timeline.keys;
  // Finds the first key strictly later than the time. Of several keys at one time the last
  // therefore counts, and the two keys blended below always differ in time, so the division cannot
  // be by zero.
  const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                     [](float at, const SkeletonData::Key& key) { return at < key.time; });
  // Outside the keys the nearest one is copied. This needs at least one key, or there would be
  // nothing to copy.
  if (next == keys.begin() || next == keys.end()) {
    std::copy(std::begin((next == keys.begin() ? *next : keys.back()).values),
              std::end((next == keys.begin() ? *next : keys.back()).values), out);
    return;
  }
  const SkeletonData::Key& key = *(next - 1);
  float share = (time - key.time) / (next->time - key.time);
  // Attachment values are indices, and a blend of two would name an unrelated attachment, so they
  // hold whatever their curve says.
  if (key.curve == SkeletonData::Curve::Stepped || timeline.property == SkeletonData::Property::Attachment)
    share = 0;
  else if (key.curve == SkeletonData::Curve::Bezier)
    share = bezierAt(key.bezier, share);
  // Angles blend as plain numbers, not by the shorter way round: halfway from 350 to 10 is 180.
  for (int i = 0; i < 4; ++i) out[i] = key.values[i] + (next->values[i] - key.values[i]) * share;
}

int SkeletonData::findAnimation(const std::string& name) const { return indexOf(animations, name); }

int SkeletonData::findSkin(const std::string& name) const { return indexOf(skins, name); }

const SkeletonData::Attachment* SkeletonData::findAttachment(int skin, int slot, int name) const {
  if (name < 0) return nullptr;
  // A skin of -1 is skipped and goes straight to the default one at index 0.
  for (const int in : {skin, 0}) {
    if (in < 0 || in >= static_cast<int>(skins.size())) continue;
    for (const Attachment& attachment : skins[in].attachments) {
      if (attachment.slot == slot && attachment.name == name) return &attachment;
    }
  }
  return nullptr;
}

// Appends to the lists without clearing them, so it expects a freshly made object.
bool SkeletonData::read(const Value& file, std::string& error) {
  const auto fail = [&error](std::string problem) {
    error = std::move(problem);
    return false;
  };
  const Value& box = file["bounds"];
  bounds = {box[0].asFloat(), box[1].asFloat(), box[2].asFloat(), box[3].asFloat()};

  for (const Value& entry : file["bones"].asValueVector()) {
    Bone bone;
    bone.name = entry["name"].asString();
    if (!entry["parent"].isNull()) {
      // Searches only the bones stored so far, so a bone naming itself or a later one fails. That
      // keeps parents ahead of children, and one forward pass can pose them all.
      bone.parent = indexOf(bones, entry["parent"].asString());
      if (bone.parent < 0) return fail("bone \"" + bone.name + "\" has no parent before it");
    }
    bone.setup = {number(entry, "x", 0), number(entry, "y", 0), number(entry, "rotation", 0),
                  number(entry, "scaleX", 1), number(entry, "scaleY", 1)};
    bones.push_back(std::move(bone));
  }

  for (const Value& entry : file["slots"].asValueVector()) {
    Slot slot;
    slot.name = entry["name"].asString();
    slot.bone = indexOf(bones, entry["bone"].asString());
    if (slot.bone < 0) return fail("slot \"" + slot.name + "\" has no bone");
    if (!entry["attachment"].isNull())
      slot.setupAttachment = attachmentName(slot, entry["attachment"].asString());
    if (!entry["color"].isNull() && !readColor(entry["color"], slot.color))
      return fail("slot \"" + slot.name + "\" has a colour that is not rrggbbaa");
    slot.blend = entry["blend"].asString() == "additive" ? BlendMode::Additive : BlendMode::Alpha;
    slots.push_back(std::move(slot));
  }

  // Added even when the file has no default skin, so that index 0 always exists. The file's own
  // default fills this entry wherever it comes among the skins.
  skins.push_back({"default", {}});
  for (const auto& [skinName, skinSlots] : file["skins"].asValueMap()) {
    if (skinName != "default") skins.push_back({skinName, {}});
    // Taken after the push above, which may move the list's elements.
    Skin& skin = skinName == "default" ? skins.front() : skins.back();
    for (const auto& [slotName, named] : skinSlots.asValueMap()) {
      const int slot = indexOf(slots, slotName);
      if (slot < 0) return fail("skin \"" + skinName + "\" names no slot \"" + slotName + "\"");
      for (const auto& [name, entry] : named.asValueMap()) {
        Attachment attachment;
        attachment.slot = slot;
        attachment.name = attachmentName(slots[slot], name);
        attachment.isFrame = !entry["frame"].isNull();
        attachment.picture = entry[attachment.isFrame ? "frame" : "image"].asString();
        attachment.position = {number(entry, "x", 0), number(entry, "y", 0)};
        attachment.rotation = number(entry, "rotation", 0);
        attachment.size = {number(entry, "width", 0), number(entry, "height", 0)};
        skin.attachments.push_back(std::move(attachment));
      }
    }
  }

  for (const auto& [animationName, entry] : file["animations"].asValueMap()) {
    Animation animation;
    animation.name = animationName;
    animation.duration = entry["duration"].asFloat();
    for (const Value& event : entry["events"].asValueVector())
      animation.events.push_back({event["time"].asFloat(), event["name"].asString()});

    const auto addTimeline = [&](Property property, int target, const Value& keys) {
      Timeline timeline{property, target, {}};
      for (const Value& found : keys.asValueVector()) {
        Key key;
        key.time = number(found, "time", 0);
        // Equal times pass, which allows a jump: times 0, 0.5, 0.5 are accepted, while 0.5, 0.2
        // are refused.
        if (!timeline.keys.empty() && key.time < timeline.keys.back().time) return false;
        switch (property) {
          case Property::Rotate:
            key.values[0] = number(found, "angle", 0);
            break;
          case Property::Translate:
            key.values[0] = number(found, "x", 0), key.values[1] = number(found, "y", 0);
            break;
          case Property::Scale:
            key.values[0] = number(found, "x", 1), key.values[1] = number(found, "y", 1);
            break;
          case Property::Attachment:
            key.values[0] = found["name"].isNull()
                                ? -1.f
                                : static_cast<float>(attachmentName(slots[target], found["name"].asString()));
            break;
          case Property::Color: {
            Color4F color;
            if (!readColor(found["color"], color)) return false;
            key.values[0] = color.r, key.values[1] = color.g, key.values[2] = color.b,
            key.values[3] = color.a;
            break;
          }
        }
        const Value& curve = found["curve"];
        if (curve.asString() == "stepped") {
          key.curve = Curve::Stepped;
        } else if (curve.asValueVector().size() == 4) {
          key.curve = Curve::Bezier;
          for (int i = 0; i < 4; ++i) key.bezier[i] = curve[i].asFloat();
          // Only the x values are clamped, since bezierAt needs x to rise steadily. The y values
          // may overshoot: [0.3, -0.5, 1.2, 1.5] keeps its y values, and x2 becomes 1.
          key.bezier[0] = std::clamp(key.bezier[0], 0.f, 1.f);
          key.bezier[2] = std::clamp(key.bezier[2], 0.f, 1.f);
        }
        timeline.keys.push_back(key);
      }
      // A property without keys is no error but gets no timeline, as sampleTimeline cannot work on
      // an empty one.
      if (!timeline.keys.empty()) animation.timelines.push_back(std::move(timeline));
      return true;
    };
    for (const auto& [boneName, properties] : entry["bones"].asValueMap()) {
      const int bone = indexOf(bones, boneName);
      if (bone < 0) return fail("animation \"" + animationName + "\" names no bone \"" + boneName + "\"");
      const std::pair<const char*, Property> kinds[] = {
          {"rotate", Property::Rotate}, {"translate", Property::Translate}, {"scale", Property::Scale}};
      for (const auto& [key, property] : kinds) {
        if (!addTimeline(property, bone, properties[key]))
          return fail("animation \"" + animationName + "\": bone \"" + boneName + "\" has keys out of order");
      }
    }
    for (const auto& [slotName, properties] : entry["slots"].asValueMap()) {
      const int slot = indexOf(slots, slotName);
      if (slot < 0) return fail("animation \"" + animationName + "\" names no slot \"" + slotName + "\"");
      if (!addTimeline(Property::Attachment, slot, properties["attachment"]) ||
          !addTimeline(Property::Color, slot, properties["color"]))
        return fail("animation \"" + animationName + "\": slot \"" + slotName +
                    "\" has keys out of order or a colour that is not rrggbbaa");
    }
    animations.push_back(std::move(animation));
  }
  if (animations.empty()) return fail("the skeleton has no animations");
  return true;
}

}  // namespace engine
