/*
 * Looks up the Java classes once, then makes each call by resolving the method, packing the
 * arguments into jvalues and invoking it inside a local reference frame. A thread that the JVM
 * does not know is attached on its first call and detached when it ends. Exceptions are cleared
 * before a call returns, because most JNI functions must not run while one is pending.
 */
#include "platform/jni/JvmJavaPart.h"

#include <string_view>

#include "engine/base/Log.h"
#include "platform/jni/JavaString.h"

namespace java {

namespace {

// True when an exception was pending.
bool clearException(JNIEnv* env) {
  if (!env->ExceptionCheck()) return false;
  env->ExceptionClear();
  return true;
}

// A thread we attached must detach before it ends, or Android aborts the process.
struct Attachment {
  JavaVM* vm = nullptr;
  ~Attachment() {
    if (vm) vm->DetachCurrentThread();
  }
};

bool invoke(JNIEnv* env, jclass owner, jmethodID id, const Method& method, const Arguments& arguments) {
  std::vector<jvalue> values(arguments.size());
  for (size_t i = 0; i < arguments.size(); ++i) {
    if (const int* number = std::get_if<int>(&arguments[i])) {
      values[i].i = *number;
    } else {
      values[i].l = toJava(env, std::get<std::string>(arguments[i]));
      // An exception is pending here, so the Java method must not be invoked; call() clears it
      // after this returns.
      if (!values[i].l) return false;
    }
  }
  if (std::string_view(method.descriptor).back() == 'Z')
    return env->CallStaticBooleanMethodA(owner, id, values.data());
  env->CallStaticVoidMethodA(owner, id, values.data());
  return false;
}

}  // namespace

JvmJavaPart::JvmJavaPart(JNIEnv* env) {
  env->GetJavaVM(&_vm);
  for (const char* path : kClasses) {
    const jclass local = env->FindClass(path);
    if (clearException(env)) {
      engine::log("Java class %s not found", path);
      continue;
    }
    // A local reference is valid on this thread alone and until the native method returns; the
    // global one serves later calls from other threads.
    _classes[path] = static_cast<jclass>(env->NewGlobalRef(local));
    env->DeleteLocalRef(local);
  }
}

JNIEnv* JvmJavaPart::attachThread() const {
  JNIEnv* env = nullptr;
  // A thread attached elsewhere returns here and gets no Attachment, so it is not detached from
  // under its owner.
  if (_vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) == JNI_OK) return env;
#ifdef __ANDROID__
  // Android's jni.h declares this parameter as JNIEnv**, the JDK's as void**.
  JNIEnv** slot = &env;
#else
  void** slot = reinterpret_cast<void**>(&env);
#endif
  if (_vm->AttachCurrentThread(slot, nullptr) != JNI_OK) return nullptr;
  thread_local Attachment attachment;
  attachment.vm = _vm;
  return env;
}

bool JvmJavaPart::call(const Method& method, const Arguments& arguments) {
  const auto owner = _classes.find(method.classPath);
  JNIEnv* env = owner == _classes.end() ? nullptr : attachThread();
  if (!env) return false;
  const jmethodID id = env->GetStaticMethodID(owner->second, method.name, method.descriptor);
  if (clearException(env)) {
    engine::log("Java method %s.%s%s not found", method.classPath, method.name, method.descriptor);
    return false;
  }

  // The frame releases the strings made for the call.
  const bool framed = env->PushLocalFrame(static_cast<jint>(arguments.size()) + 1) == JNI_OK;
  const bool result = framed && invoke(env, owner->second, id, method, arguments);
  // A failed PushLocalFrame also leaves an exception, so the clearing comes whether or not the
  // method was invoked.
  const bool threw = clearException(env);
  if (framed) env->PopLocalFrame(nullptr);
  if (threw) engine::logError("Java method %s.%s threw an exception", method.classPath, method.name);
  return result && !threw;
}

}  // namespace java
