#pragma once

#include <tinyxml2.h>

#include <string>

namespace engine {

// Parses the named file into the document and answers its root element; logs and
// answers null when the file is missing, malformed or has another root.
const tinyxml2::XMLElement* loadXml(const std::string& name, const char* rootName,
                                    tinyxml2::XMLDocument& document);

// An element's text or attribute; empty when it has none.
std::string xmlText(const tinyxml2::XMLElement& element);
std::string xmlAttribute(const tinyxml2::XMLElement& element, const char* name);

}  // namespace engine
