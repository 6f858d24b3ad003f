#include "engine/files/TmxMap.h"

#include <sstream>
#include <string_view>

#include "engine/files/FileUtils.h"
#include "engine/files/KeptFiles.h"
#include "engine/files/Xml.h"

namespace engine {

namespace {

using tinyxml2::XMLElement;

void readProperties(const XMLElement& owner, ValueMap& into);

Value readProperty(const XMLElement& property) {
  const std::string type = xmlAttribute(property, "type");
  if (type == "class") {
    ValueMap members;
    readProperties(property, members);
    return Value(std::move(members));
  }
  // The editor writes texts of several lines as the element's content.
  Value text(property.Attribute("value") ? xmlAttribute(property, "value") : xmlText(property));
  if (type == "int" || type == "object") return Value(text.asInt64());
  if (type == "float") return Value(text.asDouble());
  if (type == "bool") return Value(text.asBool());
  return text;
}

void readProperties(const XMLElement& owner, ValueMap& into) {
  const XMLElement* list = owner.FirstChildElement("properties");
  if (!list) return;
  for (auto* item = list->FirstChildElement("property"); item; item = item->NextSiblingElement("property")) {
    into[xmlAttribute(*item, "name")] = readProperty(*item);
  }
}

Value readPoints(const XMLElement& shape) {
  std::istringstream text(xmlAttribute(shape, "points"));
  ValueVector points;
  double x = 0, y = 0;
  for (char comma = 0; text >> x >> comma >> y;)
    points.emplace_back(ValueMap{{"x", Value(x)}, {"y", Value(y)}});
  return Value(std::move(points));
}

Value readObject(const XMLElement& element, double mapHeight) {
  ValueMap object;
  object["id"] = Value(element.IntAttribute("id"));
  object["name"] = Value(xmlAttribute(element, "name"));
  object["type"] = Value(xmlAttribute(element, element.Attribute("class") ? "class" : "type"));
  for (const char* key : {"x", "width", "height", "rotation"})
    object[key] = Value(element.DoubleAttribute(key));
  // The editor places tile objects by their bottom edge and all others by their top.
  const double drop = element.Attribute("gid") ? 0 : element.DoubleAttribute("height");
  object["y"] = Value(mapHeight - element.DoubleAttribute("y") - drop);
  if (auto* line = element.FirstChildElement("polyline")) object["polylinePoints"] = readPoints(*line);
  if (auto* polygon = element.FirstChildElement("polygon")) object["points"] = readPoints(*polygon);
  readProperties(element, object);
  return Value(std::move(object));
}

void readGroups(const XMLElement& parent, double mapHeight, std::vector<TmxObjectGroup>& groups) {
  for (auto* layer = parent.FirstChildElement(); layer; layer = layer->NextSiblingElement()) {
    const std::string_view kind = layer->Name();
    if (kind == "group") readGroups(*layer, mapHeight, groups);
    if (kind != "objectgroup") continue;
    TmxObjectGroup& group = groups.emplace_back();
    group.name = xmlAttribute(*layer, "name");
    readProperties(*layer, group.properties);
    for (auto* item = layer->FirstChildElement("object"); item; item = item->NextSiblingElement("object")) {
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

bool TmxMap::init(const std::string& name) {
  tinyxml2::XMLDocument document;
  const XMLElement* map = loadXml(name, "map", document);
  if (!map) return false;
  _fileName = name;
  _mapSize = {map->FloatAttribute("width"), map->FloatAttribute("height")};
  _tileSize = {map->FloatAttribute("tilewidth"), map->FloatAttribute("tileheight")};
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

TmxMap* TmxMap::create(const std::string& name) {
  if (!keptMaps.isKeeping()) return engine::create<TmxMap>(name);
  const std::string path = FileUtils::getInstance().fullPath(name);
  TmxMap* kept = keptMaps.find(path);
  if (kept && kept->getFileName() == name) return kept;
  TmxMap* map = engine::create<TmxMap>(name);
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
