/*
 * Loads the object side of a tile map: its sizes, properties and object groups. init has the file
 * parsed into an element tree, then readGroups gathers the object groups and readObject turns each
 * object into a value map, with y measured up from the bottom of the map. Properties of the map,
 * its groups and its objects all go through readProperties. create stands in front of init and can
 * answer a map kept from an earlier load.
 */
#include "engine/files/TmxMap.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "engine/files/FileUtils.h"
#include "engine/files/KeptFiles.h"
#include "engine/files/Xml.h"

namespace engine {

namespace {

// Declared ahead because a property of type class holds a property list of its own, so this and
// readProperty call each other.
void readProperties(const XmlElement& owner, ValueMap& into);

// The attributes of one element that a reader takes, found in one walk over them; each is null
// when the element has none of that name, and the first of a name counts.
template <size_t N>
struct Attributes {
  const char* values[N] = {};

  Attributes(const XmlElement& element, const char* const (&names)[N]) {
    for (uint32_t i = 0; i < element.attributeCount(); ++i) {
      const char* name = element.attributeName(i);
      for (size_t n = 0; n < N; ++n) {
        // A slot already filled is passed over, which is what makes the first attribute of a name
        // count.
        if (!values[n] && sameName(name, names[n])) {
          values[n] = element.attributeValue(i);
          break;
        }
      }
    }
  }
  const char* operator[](size_t n) const { return values[n]; }
};

Value readProperty(const XmlElement& property, const char* typeText, const char* text) {
  // A property without a type is a plain text, as is one whose type is not handled below.
  const std::string_view type = typeText ? typeText : "";
  if (type == "class") {
    ValueMap members;
    readProperties(property, members);
    return Value(std::move(members));
  }
  // The editor writes texts of several lines as the element's content.
  if (!text) text = property.text();
  if (!text) text = "";
  // Reads the leading digits: "12" gives 12, and a text with no number gives 0.
  if (type == "int" || type == "object") return Value(static_cast<int64_t>(std::strtoll(text, nullptr, 10)));
  if (type == "float") return Value(readDecimal(text));
  if (type == "bool") return Value(Value::textIsTrue(text));
  return Value(text);
}

void readProperties(const XmlElement& owner, ValueMap& into) {
  const XmlElement* list = owner.firstChild("properties");
  if (!list) return;
  static constexpr const char* kNames[] = {"name", "type", "value"};
  for (auto* item = list->firstChild("property"); item; item = item->nextSibling("property")) {
    const Attributes attributes(*item, kNames);
    // A later property of the same name replaces the earlier one, and one without a name is stored
    // under the empty name.
    into.insert_or_assign(attributes[0] ? attributes[0] : "",
                          readProperty(*item, attributes[1], attributes[2]));
  }
}

// "x,y x,y ...": pairs of numbers, each pair split by one character.
Value readPoints(const XmlElement& shape) {
  // "0,0 32,-16" gives the points (0, 0) and (32, -16). The y values stay as written, without the
  // flip that readObject gives an object's position. Reading ends at the first thing that is not a
  // number, keeping the points before it; a shape without the attribute has none.
  ValueVector points;
  const char* text = shape.attribute("points");
  auto skipSpace = [&text] {
    while (*text && std::isspace(static_cast<unsigned char>(*text))) ++text;
  };
  auto read = [&text](double& into) {
    char* end = nullptr;
    into = readDecimal(text, &end);
    // An end that has not moved means no number was there. Reporting that is what ends the loop on
    // stray text.
    if (end == text) return false;
    text = end;
    return true;
  };
  for (double x = 0, y = 0; text;) {
    skipSpace();
    if (!read(x)) break;
    skipSpace();
    // The text may end after an x. Checking before the step over the separator keeps the pointer
    // from passing the terminator, and the half pair is dropped.
    if (!*text) break;
    ++text;
    skipSpace();
    if (!read(y)) break;
    points.emplace_back(ValueMap{{"x", Value(x)}, {"y", Value(y)}});
  }
  return Value(std::move(points));
}

// Numbers as the editor writes them; a missing or unreadable one reads as 0.
double number(const char* text) {
  double number = 0;
  xmlReal(text, number);
  return number;
}

Value readObject(const XmlElement& element, double mapHeight) {
  static constexpr const char* kNames[] = {"id", "name",  "type",   "class",    "x",
                                           "y",  "width", "height", "rotation", "gid"};
  // These index kNames, so both lists must keep the same order.
  enum { kId, kName, kType, kClass, kX, kY, kWidth, kHeight, kRotation, kGid };
  const Attributes attributes(element, kNames);
  const XmlElement *line = nullptr, *polygon = nullptr;
  for (auto* child = element.firstChild(); child; child = child->nextSibling()) {
    const std::string_view kind = child->name();
    // Only the first polyline and the first polygon of an object are used.
    if (!line && kind == "polyline") line = child;
    if (!polygon && kind == "polygon") polygon = child;
  }
  int64_t id = 0;
  xmlInteger(attributes[kId], id);
  // The class attribute wins over type when an object has both.
  const char* type = attributes[kClass] ? attributes[kClass] : attributes[kType];
  // The editor places tile objects by their bottom edge and all others by their top.
  const double drop = attributes[kGid] ? 0 : number(attributes[kHeight]);
  // Made in the order of their keys, each goes in at the end of the map without a search.
  ValueMap object;
  // A key added here belongs in its alphabetical place; elsewhere it would still go in, but at the
  // cost of a search.
  object.emplace_hint(object.end(), "height", Value(number(attributes[kHeight])));
  object.emplace_hint(object.end(), "id", Value(static_cast<int>(id)));
  object.emplace_hint(object.end(), "name", Value(attributes[kName] ? attributes[kName] : ""));
  if (polygon) object.emplace_hint(object.end(), "points", readPoints(*polygon));
  if (line) object.emplace_hint(object.end(), "polylinePoints", readPoints(*line));
  object.emplace_hint(object.end(), "rotation", Value(number(attributes[kRotation])));
  object.emplace_hint(object.end(), "type", Value(type ? type : ""));
  object.emplace_hint(object.end(), "width", Value(number(attributes[kWidth])));
  object.emplace_hint(object.end(), "x", Value(number(attributes[kX])));
  // Flips y to count upwards, to the object's bottom edge. On a map 320 high, a shape at y 64 with
  // height 32 gets 320 - 64 - 32 = 224; a tile object at the same y gets 256.
  object.emplace_hint(object.end(), "y", Value(mapHeight - number(attributes[kY]) - drop));
  // Custom properties go in last, so one named like a key above takes its place.
  readProperties(element, object);
  return Value(std::move(object));
}

void readGroups(const XmlElement& parent, double mapHeight, std::vector<TmxObjectGroup>& groups) {
  for (auto* layer = parent.firstChild(); layer; layer = layer->nextSibling()) {
    const std::string_view kind = layer->name();
    // Nested groups are flattened into the one list, in the order of the file.
    if (kind == "group") readGroups(*layer, mapHeight, groups);
    if (kind != "objectgroup") continue;
    // The reference holds through the loop below because nothing there adds another group, which
    // could move the vector's contents.
    TmxObjectGroup& group = groups.emplace_back();
    group.name = xmlAttribute(*layer, "name");
    readProperties(*layer, group.properties);
    for (auto* item = layer->firstChild("object"); item; item = item->nextSibling("object")) {
      group.objects.push_back(readObject(*item, mapHeight));
    }
  }
}

}  // namespace

const ValueMap& TmxObjectGroup::getObject(const std::string& objectName) const {
  for (const Value& object : objects) {
    // The first object of that name is answered, by reference into this group, so it lasts no
    // longer than the group's objects do.
    if (object["name"].asString() == objectName) return object.asValueMap();
  }
  return Value::Null.asValueMap();
}

bool TmxMap::init(const std::string& name, FileUtils::IfMissing ifMissing) {
  // Kept from map to map, with the room of the largest read so far.
  thread_local XmlDocument document;
  const XmlElement* map = loadXml(name, "map", document, ifMissing);
  if (!map) return false;
  _fileName = name;
  auto size = [map](const char* key) {
    const char* text = map->attribute(key);
    return text ? std::strtof(text, nullptr) : 0.0f;
  };
  _mapSize = {size("width"), size("height")};
  _tileSize = {size("tilewidth"), size("tileheight")};
  _orientation = xmlAttribute(*map, "orientation");
  readProperties(*map, _properties);
  // Needs both sizes set first, as the flip uses the map's full height: 20 rows of tiles 16 high
  // make 320. Groups are added to those already held, so init is meant for a newly made map.
  readGroups(*map, _mapSize.height * _tileSize.height, _groups);
  return true;
}

namespace {

// Held past every game, for the games that follow (see keepMapsForLaterReads).
KeptFiles<TmxMap> keptMaps;

}  // namespace

void TmxMap::keepMapsForLaterReads(bool keep) { keptMaps.setKeeping(keep); }

TmxMap* TmxMap::create(const std::string& name, FileUtils::IfMissing ifMissing) {
  // With keeping off, the path is not looked up here at all.
  if (!keptMaps.isKeeping()) return engine::create<TmxMap>(name, ifMissing);
  const std::string path = FileUtils::getInstance().fullPath(name);
  TmxMap* kept = keptMaps.find(path);
  // Two names can lead to one path, yet a map reports the name it was loaded by. A kept map is
  // therefore reused only under that same name; otherwise a new one is loaded and takes its place.
  if (kept && kept->getFileName() == name) return kept;
  TmxMap* map = engine::create<TmxMap>(name, ifMissing);
  // A null map or an empty path is ignored by keep, so neither leaves an entry.
  keptMaps.keep(path, map);
  return map;
}

const TmxObjectGroup* TmxMap::getObjectGroup(const std::string& name) const {
  for (const TmxObjectGroup& group : _groups) {
    // The first group of that name wins. The pointer leads into this map's own list and is good
    // only while the map lives.
    if (group.name == name) return &group;
  }
  return nullptr;
}

}  // namespace engine
