/*
 * Converts between UTF-8 and UTF-16 one code point at a time, and moves texts over JNI as UTF-16
 * units. Two readers decode and advance the caller's index, and the converters loop over them
 * until the text is used up. The readers turn malformed input and lone surrogates into the
 * replacement character, so the writers meet valid code points alone.
 */
#include "platform/jni/JavaString.h"

namespace java {

namespace {

constexpr char32_t kReplacement = 0xfffd;
// The least code point that needs 0, 1, 2 and 3 continuation bytes.
constexpr char32_t kLeastWithTail[] = {0, 0x80, 0x800, 0x10000};

bool isSurrogate(char32_t c) { return c >= 0xd800 && c <= 0xdfff; }

char32_t readUtf8(const std::string& text, size_t& at) {
  const auto lead = static_cast<unsigned char>(text[at++]);
  if (lead < 0x80) return lead;
  if (lead < 0xc0 || lead >= 0xf8) return kReplacement;
  const int tail = lead >= 0xf0 ? 3 : lead >= 0xe0 ? 2 : 1;
  // Keeps the lead byte's payload: 0x1f, 0x0f or 0x07 for one, two or three continuation bytes.
  char32_t c = lead & (0x3f >> tail);
  for (int i = 0; i < tail; ++i) {
    // The byte that breaks the sequence is not consumed, so the next read starts on it and a valid
    // character there survives.
    if (at == text.size() || (text[at] & 0xc0) != 0x80) return kReplacement;
    c = c << 6 | (text[at++] & 0x3f);
  }
  // Rejects overlong forms too: C0 80 decodes to 0, below the 0x80 that two bytes need.
  return c < kLeastWithTail[tail] || c > 0x10ffff || isSurrogate(c) ? kReplacement : c;
}

char32_t readUtf16(const std::u16string& text, size_t& at) {
  const char32_t unit = text[at++];
  if (!isSurrogate(unit)) return unit;
  if (unit >= 0xdc00 || at == text.size() || (text[at] & 0xfc00) != 0xdc00) return kReplacement;
  // D83D DE00 gives 0x10000 + (0x3d << 10 | 0x200), which is U+1F600.
  return 0x10000 + ((unit & 0x3ff) << 10 | (text[at++] & 0x3ff));
}

}  // namespace

std::u16string toUtf16(const std::string& utf8) {
  std::u16string text;
  for (size_t at = 0; at < utf8.size();) {
    const char32_t c = readUtf8(utf8, at);
    if (c >= 0x10000) text.push_back(static_cast<char16_t>(0xd800 | (c - 0x10000) >> 10));
    text.push_back(static_cast<char16_t>(c >= 0x10000 ? 0xdc00 | (c & 0x3ff) : c));
  }
  return text;
}

std::string toUtf8(const std::u16string& utf16) {
  constexpr char32_t kLeadMarks[] = {0, 0xc0, 0xe0, 0xf0};
  std::string text;
  for (size_t at = 0; at < utf16.size();) {
    const char32_t c = readUtf16(utf16, at);
    // U+20AC stops at tail 2 and becomes E2 82 AC.
    int tail = 3;
    while (c < kLeastWithTail[tail]) --tail;
    text.push_back(static_cast<char>(kLeadMarks[tail] | c >> 6 * tail));
    while (tail-- > 0) text.push_back(static_cast<char>(0x80 | (c >> 6 * tail & 0x3f)));
  }
  return text;
}

std::string fromJava(JNIEnv* env, jstring text) {
  if (!text) return {};
  const jsize length = env->GetStringLength(text);
  std::u16string units(length, u'\0');
  env->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(units.data()));
  return toUtf8(units);
}

jstring toJava(JNIEnv* env, const std::string& text) {
  const std::u16string units = toUtf16(text);
  return env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

}  // namespace java
