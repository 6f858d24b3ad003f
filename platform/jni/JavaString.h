#pragma once

#include <jni.h>

#include <string>

namespace java {

// JNI's own "UTF" functions speak modified UTF-8, which mangles emoji and aborts on
// invalid input, so texts cross as UTF-16. What is not valid Unicode becomes U+FFFD.

std::u16string toUtf16(const std::string& utf8);
std::string toUtf8(const std::u16string& utf16);

// A Java null reads as the empty text.
std::string fromJava(JNIEnv* env, jstring text);
// A new local reference; null, with an exception pending, when the JVM is out of memory.
jstring toJava(JNIEnv* env, const std::string& text);

}  // namespace java
