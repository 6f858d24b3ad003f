#include "engine/files/TmxMap.h"

#include <cctype>
#include <cstdlib>
#include <string_view>

#include "engine/files/FileUtils.h"
#include "engine/files/KeptFiles.h"
#include "engine/files/Xml.h"

namespace engine {

namespace {

// Numbers as the editor writes them; a missing or unreadable one reads as 0.
double numberAttribute(const XmlElement& element, const char* name) {
  double number = 0;
  xmlReal(element.attribute(name), number);
  return number;
}

int intAttribute(const XmlElement& element, const char* name) {
  int64_t number = 0;
  xmlInteger(element.attribute(name), number);
  return static_cast<int>(number);
}

void readProperties(const XmlElement& owner, ValueMap& into);

Value readProperty(const XmlElement& property) {
  const char* typeText = property.attribute("type");
  const std::string_view type = typeText ? typeText : "";
  if (type == "class") {
    ValueMap members;
    readProperties(property, members);
    return Value(std::move(members));
  }
  // The editor writes texts of several lines as the element's content.
  const char* text = property.attribute("value");
  if (!text) text = property.text();
  if (!text) text = "";
  if (type == "int" || type == "object") return Value(static_cast<int64_t>(std::strtoll(text, nullptr, 10)));
  if (type == "float") return Value(std::strtod(text, nullptr));
  if (type == "bool") return Value(Value(text).asBool());
  return Value(text);
}

void readProperties(const XmlElement& owner, ValueMap& into) {
  const XmlElement* list = owner.firstChild("properties");
  if (!list) return;
  for (auto* item = list->firstChild("property"); item; item = item->nextSibling("property")) {
    into.insert_or_assign(xmlAttribute(*item, "name"), readProperty(*item));
  }
}

// "x,y x,y ...": pairs of numbers, each pair split by one character.
Value readPoints(const XmlElement& shape) {
  ValueVector points;
  const char* text = shape.attribute("points");
  auto skipSpace = [&text] {
    while (*text && std::isspace(static_cast<unsigned char>(*text))) ++text;
  };
  auto read = [&text](double& into) {
    char* end = nullptr;
    into = std::strtod(text, &end);
    if (end == text) return false;
    text = end;
    return true;
  };
  for (double x = 0, y = 0; text;) {
    skipSpace();
    if (!read(x)) break;
    skipSpace();
    if (!*text) break;
    ++text;
    skipSpace();
    if (!read(y)) break;
    points.emplace_back(ValueMap{{"x", Value(x)}, {"y", Value(y)}});
  }
  return Value(std::move(points));
}

Value readObject(const XmlElement& element, double mapHeight) {
  ValueMap object;
  object.emplace("id", Value(intAttribute(element, "id")));
  object.emplace("name", Value(xmlAttribute(element, "name")));
  object.emplace("type", Value(xmlAttribute(element, element.attribute("class") ? "class" : "type")));
  for (const char* key : {"x", "width", "height", "rotation"})
    object.emplace(key, Value(numberAttribute(element, key)));
  // The editor places tile objects by their bottom edge and all others by their top.
  const double drop = element.attribute("gid") ? 0 : numberAttribute(element, "height");
  object.emplace("y", Value(mapHeight - numberAttribute(element, "y") - drop));
  if (auto* line = element.firstChild("polyline")) object.emplace("polylinePoints", readPoints(*line));
  if (auto* polygon = element.firstChild("polygon")) object.emplace("points", readPoints(*polygon));
  readProperties(element, object);
  return Value(std::move(object));
}

void readGroups(const XmlElement& parent, double mapHeight, std::vector<TmxObjectGroup>& groups) {
  for (auto* layer = parent.firstChild(); layer; layer = layer->nextSibling()) {
    const std::string_view kind = layer->name();
    if (kind == "group") readGroups(*layer, mapHeight, groups);
    if (kind != "objectgroup") continue;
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
    if (object["name"].asString() == objectName) return object.asValueMap();
  }
  return Value::Null.asValueMap();
}

bool TmxMap::init(const std::string& name, FileUtils::IfMissing ifMissing) {
  XmlDocument document;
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
  readGroups(*map, _mapSize.height * _tileSize.height, _groups);
  return true;
}

namespace {

// Held past every game, for the games that follow (see keepMapsForLaterReads).
KeptFiles<TmxMap> keptMaps;

}  // namespace

void TmxMap::keepMapsForLaterReads(bool keep) { keptMaps.setKeeping(keep); }

TmxMap* TmxMap::create(const std::string& name, FileUtils::IfMissing ifMissing) {
  if (!keptMaps.isKeeping()) return engine::create<TmxMap>(name, ifMissing);
  const std::string path = FileUtils::getInstance().fullPath(name);
  TmxMap* kept = keptMaps.find(path);
  if (kept && kept->getFileName() == name) return kept;
  TmxMap* map = engine::create<TmxMap>(name, ifMissing);
  keptMaps.keep(path, map);
  return map;
}

const TmxObjectGroup* TmxMap::getObjectGroup(const std::string& name) const {
  for (const TmxObjectGroup& group : _groups) {
    if (group.name == name) return &group;
  }
  return nullptr;
}

}  // namespace engine
