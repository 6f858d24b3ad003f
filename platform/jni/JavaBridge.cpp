/*
 * Keeps the attached part in one shared slot and forwards each call to it; an empty slot makes a
 * call answer false.
 */
#include "platform/jni/JavaBridge.h"

#include "engine/base/Instance.h"

namespace java {

namespace {

std::shared_ptr<JavaPart>& attached() { return engine::Instance<std::shared_ptr<JavaPart>>::get(); }

}  // namespace

void attach(std::shared_ptr<JavaPart> part) { attached() = std::move(part); }

bool call(const Method& method, const Arguments& arguments) {
  return attached() && attached()->call(method, arguments);
}

}  // namespace java
