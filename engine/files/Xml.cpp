#include "engine/files/Xml.h"

#include <cstring>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/files/FileUtils.h"

namespace engine {

const XmlElement* loadXml(const std::string& name, const char* rootName, XmlDocument& document) {
  auto text = FileUtils::getInstance().read(name);
  if (!text) return nullptr;
  if (!document.parse(std::move(*text))) {
    logAssetError(name, format("malformed XML at line %d (%s)", document.errorLine(), document.errorName()));
    return nullptr;
  }
  const XmlElement* root = document.root();
  if (root && std::strcmp(root->name(), rootName) == 0) return root;
  logAssetError(name, format("the root element is not <%s>", rootName));
  return nullptr;
}

std::string xmlText(const XmlElement& element) {
  const char* text = element.text();
  return text ? text : "";
}

std::string xmlAttribute(const XmlElement& element, const char* name) {
  const char* text = element.attribute(name);
  return text ? text : "";
}

}  // namespace engine
