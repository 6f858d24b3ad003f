#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace engine {

// Whether two names are the same; most names differ in their first character, which is looked at
// before the library is called.
inline bool sameName(const char* a, const char* b) { return a[0] == b[0] && std::strcmp(a, b) == 0; }

// One element of a parsed XML document. Its names and texts are the document's own, decoded and
// ended in place, and live as long as the document.

class XmlElement {
 public:
  const char* name() const { return _name; }
  // The first child element (of that name); null when there is none.
  const XmlElement* firstChild(const char* name = nullptr) const;
  // The next element of the same parent (of that name); null when there is none.
  const XmlElement* nextSibling(const char* name = nullptr) const;
  // The attribute's value; null when the element has none of that name.
  const char* attribute(const char* name) const;
  // The attributes in the order they are written, for a reader that takes several of them.
  uint32_t attributeCount() const { return _attributeCount; }
  const char* attributeName(uint32_t index) const { return _attributes[index].name; }
  const char* attributeValue(uint32_t index) const { return _attributes[index].value; }
  // The character data before the first child element; null when there is none, or when it is
  // only white space between child elements.
  const char* text() const { return _text; }
  int line() const { return _line; }

 private:
  friend class XmlDocument;
  struct Attribute {
    const char* name;
    const char* value;
  };

  const char* _name = "";
  const char* _text = nullptr;
  const Attribute* _attributes = nullptr;
  uint32_t _attributeCount = 0;
  int _line = 0;
  // Where the element's attributes start in the document's list, until the list has stopped
  // growing and _attributes can point there.
  uint32_t _firstAttribute = 0;
  // The first child and the next sibling, as distances in the document's list of elements (which
  // hold while the list grows); 0 for none.
  uint32_t _firstChild = 0;
  uint32_t _nextSibling = 0;
};

// A whole XML file read into a tree at once: elements, attributes and character data, with the
// five named entities, character references and CDATA sections decoded. The declaration,
// comments, processing instructions and the document type are skipped; external entities are
// never read. Made for the small data files of the game: it keeps no more than their elements.
class XmlDocument {
 public:
  // Parses the text, which the document keeps; on a fault answers false, with the line and the
  // kind of the first one, and holds no elements.
  bool parse(std::string text);
  // The same for the text put in buffer(): a document parsed again and again keeps the room of
  // its text and of its elements. Asking for the buffer lets go of the elements, which point into
  // the text about to be written over.
  std::string& buffer() {
    _elements.clear();
    _attributes.clear();
    return _text;
  }
  bool parseBuffer();
  const XmlElement* root() const { return _elements.empty() ? nullptr : &_elements.front(); }
  int errorLine() const { return _errorLine; }
  const char* errorName() const { return _errorName; }

 private:
  class Parser;

  std::string _text;
  std::vector<XmlElement> _elements;
  std::vector<XmlElement::Attribute> _attributes;
  // Where the text's lines end, for the lines of its elements and faults.
  std::vector<uint32_t> _lineEnds;
  int _errorLine = 0;
  const char* _errorName = "";
};

}  // namespace engine
