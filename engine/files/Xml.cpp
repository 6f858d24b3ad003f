#include "engine/files/Xml.h"

#include <cstring>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/files/FileUtils.h"

namespace engine {

const tinyxml2::XMLElement* loadXml(const std::string& name, const char* rootName,
                                    tinyxml2::XMLDocument& document) {
  const auto text = FileUtils::getInstance().read(name);
  if (!text) return nullptr;
  if (document.Parse(text->data(), text->size()) != tinyxml2::XML_SUCCESS) {
    logAssetError(name,
                  format("malformed XML at line %d (%s)", document.ErrorLineNum(), document.ErrorName()));
    return nullptr;
  }
  const tinyxml2::XMLElement* root = document.RootElement();
  if (root && std::strcmp(root->Name(), rootName) == 0) return root;
  logAssetError(name, format("the root element is not <%s>", rootName));
  return nullptr;
}

std::string xmlText(const tinyxml2::XMLElement& element) {
  const char* text = element.GetText();
  return text ? text : "";
}

std::string xmlAttribute(const tinyxml2::XMLElement& element, const char* name) {
  const char* text = element.Attribute(name);
  return text ? text : "";
}

}  // namespace engine
