#include "engine/files/XmlDocument.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace engine {

namespace {

// Character classes, looked up once per character while scanning.
enum : unsigned char { kSpace = 1, kEndsName = 2, kStopsValue = 4 };

// The text ends in a NUL (the string's own, after its last character; one inside is refused), which
// ends names and values: scans need no other bound.
struct CharacterClasses {
  unsigned char of[256] = {};
  constexpr CharacterClasses() {
    for (unsigned char c : {' ', '\n', '\t'}) of[c] = kSpace | kEndsName;
    of[static_cast<unsigned char>('\r')] = kSpace | kEndsName | kStopsValue;
    // Names end at white space and the characters that close a tag or start a value.
    for (unsigned char c : {'/', '>', '=', '\0'}) of[c] = kEndsName;
    // Values end at their quote; a reference, a '<' or a line end inside one is looked at.
    for (unsigned char c : {'"', '\'', '<', '\0'}) of[c] = kEndsName | kStopsValue;
    of[static_cast<unsigned char>('&')] = kStopsValue;
  }
};
constexpr CharacterClasses kClasses;

unsigned char classOf(char c) { return kClasses.of[static_cast<unsigned char>(c)]; }
bool isSpace(char c) { return classOf(c) & kSpace; }
bool endsName(char c) { return classOf(c) & kEndsName; }

bool onlySpace(const char* text) {
  for (; *text; ++text) {
    if (!isSpace(*text)) return false;
  }
  return true;
}

// Where the character occurs, appended to the list: eight bytes at a time, each lane of a word
// that holds it marking that in its top bit.
void findAll(const char* begin, const char* end, char c, std::vector<uint32_t>& into) {
  constexpr uint64_t kLow7 = 0x7f7f7f7f7f7f7f7fULL, kOnes = 0x0101010101010101ULL;
  const uint64_t pattern = kOnes * static_cast<unsigned char>(c);
  const char* at = begin;
  for (; end - at >= 8; at += 8) {
    uint64_t word;
    std::memcpy(&word, at, sizeof word);
    const uint64_t differs = word ^ pattern;
    // Little-endian lanes: the lowest set bit is the first match.
    for (uint64_t marks = ~(((differs & kLow7) + kLow7) | differs) & ~kLow7; marks; marks &= marks - 1)
      into.push_back(static_cast<uint32_t>(at - begin) + static_cast<uint32_t>(__builtin_ctzll(marks) / 8));
  }
  for (; at < end; ++at) {
    if (*at == c) into.push_back(static_cast<uint32_t>(at - begin));
  }
}

char* writeUtf8(char* out, unsigned long code) {
  if (code < 0x80) {
    *out++ = static_cast<char>(code);
  } else if (code < 0x800) {
    *out++ = static_cast<char>(0xc0 | code >> 6);
    *out++ = static_cast<char>(0x80 | (code & 0x3f));
  } else if (code < 0x10000) {
    *out++ = static_cast<char>(0xe0 | code >> 12);
    *out++ = static_cast<char>(0x80 | (code >> 6 & 0x3f));
    *out++ = static_cast<char>(0x80 | (code & 0x3f));
  } else {
    *out++ = static_cast<char>(0xf0 | code >> 18);
    *out++ = static_cast<char>(0x80 | (code >> 12 & 0x3f));
    *out++ = static_cast<char>(0x80 | (code >> 6 & 0x3f));
    *out++ = static_cast<char>(0x80 | (code & 0x3f));
  }
  return out;
}

// The character a reference between '&' and ';' stands for, written at out; null when it is
// no reference this reader knows (it is then kept as it is written).
char* writeReference(const char* name, size_t length, char* out) {
  static constexpr struct {
    const char* name;
    char character;
  } kNamed[] = {{"lt", '<'}, {"gt", '>'}, {"amp", '&'}, {"quot", '"'}, {"apos", '\''}};
  for (const auto& named : kNamed) {
    if (std::strlen(named.name) == length && std::memcmp(named.name, name, length) == 0) {
      *out = named.character;
      return out + 1;
    }
  }
  if (length < 2 || name[0] != '#') return nullptr;
  const bool hex = name[1] == 'x';
  const size_t first = hex ? 2 : 1;
  if (first == length) return nullptr;
  unsigned long code = 0;
  for (size_t i = first; i < length; ++i) {
    const char c = name[i];
    int digit = -1;
    if (c >= '0' && c <= '9') digit = c - '0';
    if (hex && c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    if (hex && c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    if (digit < 0) return nullptr;
    code = code * (hex ? 16 : 10) + static_cast<unsigned long>(digit);
    if (code > 0x10ffff) return nullptr;
  }
  if (code == 0 || (code >= 0xd800 && code <= 0xdfff)) return nullptr;
  return writeUtf8(out, code);
}

// Decodes references and line ends ("\r\n" and "\r" become "\n") in place and ends the text
// there: the decoded form is never longer.
void decodeInPlace(char* begin, char* end) {
  char* out = begin;
  for (const char* in = begin; in < end;) {
    const char c = *in;
    if (c == '&') {
      const char* semicolon = static_cast<const char*>(std::memchr(in, ';', std::min<size_t>(end - in, 12)));
      if (char* written = semicolon ? writeReference(in + 1, semicolon - in - 1, out) : nullptr) {
        out = written;
        in = semicolon + 1;
        continue;
      }
    }
    if (c == '\r') {
      *out++ = '\n';
      in += in + 1 < end && in[1] == '\n' ? 2 : 1;
      continue;
    }
    *out++ = c;
    ++in;
  }
  *out = '\0';
}

void decodeText(char* begin, char* end) {
  const size_t length = end - begin;
  if (!std::memchr(begin, '&', length) && !std::memchr(begin, '\r', length)) {
    *end = '\0';
    return;
  }
  decodeInPlace(begin, end);
}

}  // namespace

class XmlDocument::Parser {
 public:
  explicit Parser(XmlDocument& document)
      : _document(document), _begin(&document._text[0]), _at(_begin), _end(_begin + document._text.size()) {}

  bool run() {
    if (_end - _begin > static_cast<ptrdiff_t>(UINT32_MAX)) return fail(_begin, "a text too long");
    _document._lineEnds.clear();
    findAll(_begin, _end, '\n', _document._lineEnds);
    const char* nul = static_cast<const char*>(std::memchr(_begin, '\0', _end - _begin));
    if (nul) return fail(nul, "a NUL character");
    while (_at < _end) {
      char* lt = static_cast<char*>(std::memchr(_at, '<', _end - _at));
      if (!lt) lt = _end;
      if (lt > _at && !characterData(_at, lt)) return false;
      if (lt == _end) break;
      _at = lt + 1;
      if (!markup(lt)) return false;
    }
    if (!_open.empty()) return fail(_end, "an element is not closed");
    if (_document._elements.empty()) return fail(_end, "no root element");
    pointAtAttributes();
    return true;
  }

 private:
  // Readers walk the tree by recursion; no data file of the game nests deeper than a few levels.
  static constexpr size_t kDeepest = 256;

  // Elements by their place in the list, which may move as it grows; the root is at 0 and no
  // element's child, so 0 is no child.
  struct Open {
    uint32_t element;
    uint32_t lastChild;
  };

  XmlElement& at(uint32_t index) { return _document._elements[index]; }

  // With the lists complete, each element finds its attributes.
  void pointAtAttributes() {
    const XmlElement::Attribute* attributes = _document._attributes.data();
    for (XmlElement& element : _document._elements)
      element._attributes = attributes + element._firstAttribute;
  }

  // The line of the farthest point asked for so far, from where the text's line ends were before
  // anything was written over.
  int lineAt(const char* point) {
    const auto offset = static_cast<uint32_t>(point - _begin);
    const std::vector<uint32_t>& ends = _document._lineEnds;
    while (_endsPassed < ends.size() && ends[_endsPassed] < offset) ++_endsPassed;
    return static_cast<int>(_endsPassed) + 1;
  }

  void endAt(char* point) {
    lineAt(point + 1);
    *point = '\0';
  }

  bool fail(const char* point, const char* what) {
    _document._errorLine = lineAt(point);
    _document._errorName = what;
    return false;
  }

  bool characterData(char* begin, char* end) {
    if (_open.empty()) {
      for (const char* c = begin; c < end; ++c) {
        if (!isSpace(*c)) return fail(c, "text outside the root element");
      }
      return true;
    }
    // Only the text before an element's first child is kept; the layout between its children is
    // left as it is, unread.
    const Open& open = _open.back();
    if (open.lastChild || at(open.element)._text) return true;
    lineAt(end + (end < _end ? 1 : 0));
    decodeText(begin, end);
    keepText(begin);
    return true;
  }

  void keepText(const char* text) {
    const Open& open = _open.back();
    if (!open.lastChild && !at(open.element)._text) at(open.element)._text = text;
  }

  // At the character after '<'.
  bool markup(char* lt) {
    const size_t left = _end - _at;
    if (left >= 3 && std::memcmp(_at, "!--", 3) == 0) return skipPast(lt, "-->", "a comment is not closed");
    if (left >= 8 && std::memcmp(_at, "![CDATA[", 8) == 0) return section(lt);
    if (left >= 1 && *_at == '?') return skipPast(lt, "?>", "a processing instruction is not closed");
    if (left >= 1 && *_at == '!') return declaration(lt);
    if (left >= 1 && *_at == '/') return endTag(lt);
    return startTag(lt);
  }

  bool skipPast(const char* from, const char* closing, const char* fault) {
    const size_t length = std::strlen(closing);
    for (const char* c = _at; c + length <= _end; ++c) {
      if (std::memcmp(c, closing, length) == 0) {
        _at = const_cast<char*>(c) + length;
        return true;
      }
    }
    return fail(from, fault);
  }

  bool section(char* lt) {
    char* begin = _at + 8;
    for (char* c = begin; c + 3 <= _end; ++c) {
      if (std::memcmp(c, "]]>", 3) != 0) continue;
      if (_open.empty()) return fail(lt, "text outside the root element");
      endAt(c);
      keepText(begin);
      _at = c + 3;
      return true;
    }
    return fail(lt, "a CDATA section is not closed");
  }

  // <!DOCTYPE ...>, with an internal subset in brackets and quoted texts that may hold '>'.
  bool declaration(char* lt) {
    if (!_open.empty() || !_document._elements.empty())
      return fail(lt, "a declaration after the root element");
    int depth = 0;
    char quote = 0;
    for (char* c = _at; c < _end; ++c) {
      if (quote) {
        if (*c == quote) quote = 0;
      } else if (*c == '"' || *c == '\'') {
        quote = *c;
      } else if (*c == '[') {
        ++depth;
      } else if (*c == ']') {
        --depth;
      } else if (*c == '>' && depth <= 0) {
        _at = c + 1;
        return true;
      }
    }
    return fail(lt, "a declaration is not closed");
  }

  char* name() {
    char* c = _at;
    while (!endsName(*c)) ++c;
    return c;
  }

  void skipSpace() {
    while (isSpace(*_at)) ++_at;
  }

  bool endTag(char* lt) {
    ++_at;
    char* begin = _at;
    char* stop = name();
    if (_open.empty()) return fail(lt, "an end tag without an element");
    const char* open = at(_open.back().element)._name;
    const size_t length = stop - begin;
    if (std::strlen(open) != length || std::memcmp(open, begin, length) != 0)
      return fail(lt, "an end tag of another element");
    _at = stop;
    skipSpace();
    if (_at >= _end || *_at != '>') return fail(lt, "an end tag is not closed");
    ++_at;
    _open.pop_back();
    return true;
  }

  bool startTag(char* lt) {
    if (_open.empty() && !_document._elements.empty()) return fail(lt, "a second root element");
    if (_open.size() >= kDeepest) return fail(lt, "elements nested too deep");
    char* stop = name();
    if (stop == _at || stop >= _end) return fail(lt, "a tag without a name");
    const auto index = static_cast<uint32_t>(_document._elements.size());
    XmlElement& element = _document._elements.emplace_back();
    element._line = lineAt(lt);
    element._name = _at;
    element._firstAttribute = static_cast<uint32_t>(_document._attributes.size());
    char after = *stop;
    endAt(stop);
    _at = stop + 1;
    bool closed = false;
    for (;;) {
      if (isSpace(after)) {
        skipSpace();
        if (_at >= _end) return fail(lt, "a tag is not closed");
        after = *_at++;
      }
      if (after == '>') break;
      if (after == '/') {
        if (_at >= _end || *_at != '>') return fail(lt, "a tag is not closed");
        ++_at;
        closed = true;
        break;
      }
      if (endsName(after)) return fail(lt, "a malformed tag");
      // An attribute: its name starts at the character just read.
      --_at;
      if (!attribute(lt)) return false;
      if (_at >= _end) return fail(lt, "a tag is not closed");
      after = *_at++;
      if (!isSpace(after) && after != '>' && after != '/')
        return fail(lt, "attributes without space between them");
    }
    element._attributeCount = static_cast<uint32_t>(_document._attributes.size() - element._firstAttribute);
    link(index);
    if (!closed) _open.push_back({index, 0});
    return true;
  }

  bool attribute(char* lt) {
    char* begin = _at;
    char* stop = name();
    if (stop == begin || stop >= _end) return fail(lt, "a malformed attribute");
    _at = stop;
    skipSpace();
    if (_at >= _end || *_at != '=') return fail(lt, "an attribute without a value");
    ++_at;
    skipSpace();
    if (_at >= _end || (*_at != '"' && *_at != '\'')) return fail(lt, "an attribute value without quotes");
    const char quote = *_at++;
    char* value = _at;
    // Values are short: one pass finds the end and what the value holds, where four searches
    // would each cost a call.
    char* close = value;
    bool markupInside = false, toDecode = false;
    for (;; ++close) {
      while (!(classOf(*close) & kStopsValue)) ++close;
      if (*close == quote || close == _end) break;
      markupInside |= *close == '<';
      toDecode |= *close == '&' || *close == '\r';
    }
    if (close == _end) return fail(lt, "an attribute value is not closed");
    if (markupInside) return fail(lt, "a '<' in an attribute value");
    endAt(stop);
    lineAt(close + 1);
    if (toDecode) {
      decodeInPlace(value, close);
    } else {
      *close = '\0';
    }
    _document._attributes.push_back({begin, value});
    _at = close + 1;
    return true;
  }

  void link(uint32_t element) {
    if (_open.empty()) return;
    Open& parent = _open.back();
    if (parent.lastChild) {
      at(parent.lastChild)._nextSibling = element - parent.lastChild;
    } else {
      XmlElement& owner = at(parent.element);
      owner._firstChild = element - parent.element;
      // White space before the first child is layout, not the parent's text.
      if (owner._text && onlySpace(owner._text)) owner._text = nullptr;
    }
    parent.lastChild = element;
  }

  XmlDocument& _document;
  char* _begin;
  char* _at;
  char* _end;
  size_t _endsPassed = 0;
  std::vector<Open> _open;
};

bool XmlDocument::parse(std::string text) {
  _text = std::move(text);
  return parseBuffer();
}

bool XmlDocument::parseBuffer() {
  _elements.clear();
  _attributes.clear();
  _errorLine = 0;
  _errorName = "";
  if (Parser(*this).run()) return true;
  _elements.clear();
  _attributes.clear();
  return false;
}

const XmlElement* XmlElement::firstChild(const char* name) const {
  if (!_firstChild) return nullptr;
  const XmlElement* child = this + _firstChild;
  return !name || sameName(child->_name, name) ? child : child->nextSibling(name);
}

const XmlElement* XmlElement::nextSibling(const char* name) const {
  for (const XmlElement* next = this; next->_nextSibling;) {
    next += next->_nextSibling;
    if (!name || sameName(next->_name, name)) return next;
  }
  return nullptr;
}

const char* XmlElement::attribute(const char* name) const {
  for (uint32_t i = 0; i < _attributeCount; ++i) {
    if (sameName(_attributes[i].name, name)) return _attributes[i].value;
  }
  return nullptr;
}

}  // namespace engine
