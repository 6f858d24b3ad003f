#include "engine/files/Xml.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/files/FileUtils.h"

namespace engine {

const XmlElement* loadXml(const std::string& name, const char* rootName, XmlDocument& document,
                          FileUtils::IfMissing ifMissing) {
  if (!FileUtils::getInstance().read(name, document.buffer(), ifMissing)) return nullptr;
  if (!document.parseBuffer()) {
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

bool xmlInteger(const char* text, int64_t& into) {
  if (!text) return false;
  while (std::isspace(static_cast<unsigned char>(*text))) ++text;
  char* end = nullptr;
  const bool hex = text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
  into = hex ? static_cast<int64_t>(std::strtoull(text, &end, 16)) : std::strtoll(text, &end, 10);
  return end != text;
}

bool xmlReal(const char* text, double& into) {
  if (!text) return false;
  char* end = nullptr;
  into = std::strtod(text, &end);
  return end != text;
}

}  // namespace engine
