// Texts crossing the Java bridge as UTF-16: the input read as UTF-8 text going to Java, and as
// the raw UTF-16 units of a Java string coming back, unpaired surrogates and all.
#include "fuzz/support/FuzzTarget.h"
#include "platform/jni/JavaString.h"

FUZZ_TARGET(input) {
  using fuzzsupport::fuzzCheck;
  const std::u16string sent = java::toUtf16(input);
  const std::string cleaned = java::toUtf8(sent);
  fuzzCheck(java::toUtf16(cleaned) == sent, "what reaches Java comes back as it went");

  std::u16string units(input.size() / 2, u'\0');
  for (size_t i = 0; i < units.size(); ++i)
    units[i] = static_cast<char16_t>(static_cast<unsigned char>(input[2 * i]) |
                                     static_cast<unsigned char>(input[2 * i + 1]) << 8);
  const std::string received = java::toUtf8(units);
  fuzzCheck(java::toUtf8(java::toUtf16(received)) == received, "what comes from Java is valid UTF-8");
}
