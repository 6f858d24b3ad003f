/*
 * Checks the conversions between UTF-8 and UTF-16, on valid text and on malformed input.
 */
#include <gtest/gtest.h>

#include "platform/jni/JavaString.h"

namespace {

TEST(JavaStringTest, TextsOfEveryWidthRoundTrip) {
  // The explicit lengths, 11 bytes here and 6 units below, keep the embedded zero from ending the
  // text.
  const std::string text("a\0é星🚀", 11);
  EXPECT_EQ(java::toUtf16(text), std::u16string(u"a\0é星🚀", 6));
  EXPECT_EQ(java::toUtf8(java::toUtf16(text)), text);
}

TEST(JavaStringTest, WhatIsNotUnicodeBecomesTheReplacementCharacter) {
  for (const char* bad : {"\x80", "\xff", "\xe6\x98", "\xc0\x80", "\xed\xa0\x80", "\xf4\x90\x80\x80"}) {
    EXPECT_EQ(java::toUtf16(std::string(bad) + "!"), u"\ufffd!");
  }
  EXPECT_EQ(java::toUtf8({0xd83d, u'!', 0xde80, 0xd83d}), "\ufffd!\ufffd\ufffd");
}

}  // namespace
