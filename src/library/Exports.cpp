// The functions that the JVM finds in the library by name. What Java tells the library goes
// through platform/jni/JavaCallbacks.h, defined in JavaCallbacks.cpp beside this file.
//
// Kept as they are, though they look wrong: the package "org/glhost/cpp" in every name, and
// `nativeInterCallback` for the interstitial.

#include <jni.h>

#include "library/StartHook.h"
#include "platform/jni/JavaCallbacks.h"
#include "platform/jni/JavaString.h"
#include "platform/jni/JvmJavaPart.h"

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
  JNIEnv* env = nullptr;
  if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) return JNI_ERR;
  java::attach(std::make_shared<java::JvmJavaPart>(env));
  orvo_app_start();
  return JNI_VERSION_1_6;
}

JNIEXPORT void JNICALL Java_org_glhost_cpp_AppActivity_jniEnd(JNIEnv*, jobject) { java::postEnd(); }

JNIEXPORT void JNICALL Java_org_glhost_cpp_AdsManager_nativeVideoCallback(JNIEnv*, jobject, jint result) {
  java::postVideoResult(result);
}

JNIEXPORT void JNICALL Java_org_glhost_cpp_AdsManager_nativeInterCallback(JNIEnv*, jobject, jint result) {
  java::postInterstitialResult(result);
}

JNIEXPORT void JNICALL Java_org_glhost_cpp_AdsManager_nativeUpdateBanner(JNIEnv*, jobject) {
  java::postBannerUpdate();
}

JNIEXPORT void JNICALL Java_org_glhost_cpp_RemoteManager_nativeFetchCallback(JNIEnv* env, jobject,
                                                                             jstring json) {
  java::postRemoteConfig(java::fromJava(env, json));
}

JNIEXPORT void JNICALL Java_org_glhost_cpp_IapManager_nativePurchaseCallback(JNIEnv* env, jobject,
                                                                             jstring productId, jint result,
                                                                             jstring message) {
  java::postPurchaseResult(java::fromJava(env, productId), result, java::fromJava(env, message));
}

}  // extern "C"
