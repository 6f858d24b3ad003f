#pragma once

#include <cstdint>
#include <string>

#include "engine/files/FileUtils.h"
#include "engine/files/XmlDocument.h"

namespace engine {

// Parses the named file into the document and answers its root element; logs and
// answers null when the file is missing, malformed or has another root.
const XmlElement* loadXml(const std::string& name, const char* rootName, XmlDocument& document,
                          FileUtils::IfMissing ifMissing = FileUtils::IfMissing::Log);

// An element's text or attribute; empty when it has none.
std::string xmlText(const XmlElement& element);
std::string xmlAttribute(const XmlElement& element, const char* name);

// Numbers as the data files write them: leading white space, then digits (a hexadecimal integer
// after "0x"); anything after them is not read. False when there is no text or no number.
bool xmlInteger(const char* text, int64_t& into);
bool xmlReal(const char* text, double& into);

// std::strtod's reading of a number, end included. The plain decimals that the data files write
// (an optional '-', at most 15 digits with an optional point, no exponent) are read here, exactly
// as strtod rounds them; anything else is strtod's.
double readDecimal(const char* text, char** end = nullptr);

}  // namespace engine
