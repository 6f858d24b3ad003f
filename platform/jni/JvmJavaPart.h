#pragma once

#include <jni.h>

#include <map>
#include <string>

#include "platform/jni/JavaBridge.h"

namespace java {

// Calls the app's classes through JNI. A class or method that is missing makes the call do
// nothing; an exception it throws is logged and cleared.
class JvmJavaPart final : public JavaPart {
 public:
  // Must be made on the thread that loads the library: only there does FindClass see the
  // app's class loader. The classes are then held for the life of the process.
  explicit JvmJavaPart(JNIEnv* env);

  bool call(const Method& method, const Arguments& arguments) override;

 private:
  JNIEnv* attachThread() const;

  JavaVM* _vm = nullptr;
  std::map<std::string, jclass> _classes;
};

}  // namespace java
