#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/jni/JavaMethods.h"

namespace java {

// Texts are UTF-8.
using Argument = std::variant<int, std::string>;
using Arguments = std::vector<Argument>;

// Whatever answers the library's calls: the app's classes in a JVM, or the desktop stand-in.
class JavaPart {
 public:
  virtual ~JavaPart() = default;
  // Answers a boolean method's result; false for void methods and calls that cannot be made.
  virtual bool call(const Method& method, const Arguments& arguments) = 0;
};

// Replaces the Java part; null leaves none, and calls then do nothing.
void attach(std::shared_ptr<JavaPart> part);

// The game's only way to Java. GL thread only.
bool call(const Method& method, const Arguments& arguments = {});

}  // namespace java
