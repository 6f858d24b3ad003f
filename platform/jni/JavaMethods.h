/*
 * Names static Java methods for the native side to call, as constants that pair a class path with
 * a method name and a JNI signature. The JVM part looks up its classes from kClasses and resolves
 * each method by name and signature, while the desktop part matches on names alone.
 */
#pragma once

// Kept as they are, though they look wrong: the Java method `ExitGame`, and the package "org/glhost/cpp".

#include <array>

namespace java {

// A static method of the app's Java part.
struct Method {
  // Slash-separated, as FindClass expects; a class not listed in kClasses is not found by the JVM
  // part, and the call answers false.
  const char* classPath;
  const char* name;
  // The arguments must match it in number, order and type: "(ILjava/lang/String;)V" takes an int,
  // then a string. A last letter Z makes the JVM part call for a boolean, other endings for void.
  const char* descriptor;
};

inline constexpr const char* kAdsManager = "org/glhost/cpp/AdsManager";
inline constexpr const char* kIapManager = "org/glhost/cpp/IapManager";
inline constexpr const char* kRemoteManager = "org/glhost/cpp/RemoteManager";
inline constexpr const char* kStatsManager = "org/glhost/cpp/StatsManager";
inline constexpr const char* kAppActivity = "org/glhost/cpp/AppActivity";
inline constexpr std::array kClasses = {kAdsManager, kIapManager, kRemoteManager, kStatsManager,
                                        kAppActivity};

inline constexpr Method kShowVideoAd{kAdsManager, "jniShowVideoAd", "()V"};
inline constexpr Method kShowInterAd{kAdsManager, "jniShowInterAd", "()V"};
inline constexpr Method kShowBannerAd{kAdsManager, "jniShowBannerAd", "()V"};
inline constexpr Method kHideBannerAd{kAdsManager, "jniHideBannerAd", "()V"};
inline constexpr Method kIsVideoReady{kAdsManager, "jniIsVideoReady", "()Z"};
inline constexpr Method kFetchRemoteConfig{kRemoteManager, "jniFetchRemoteConfig", "()V"};
inline constexpr Method kOnPay{kIapManager, "jniOnPay", "(Ljava/lang/String;)V"};
inline constexpr Method kUpdateVip{kIapManager, "jniUpdateVip", "()V"};
inline constexpr Method kStatsLevelState{kStatsManager, "jniStatsLevelState", "(II)V"};
inline constexpr Method kStatsIapPurchase{kStatsManager, "jniStatsIapPurchase", "(Ljava/lang/String;I)V"};
inline constexpr Method kStatsIapFailed{kStatsManager, "jniStatsIapFailed",
                                        "(Ljava/lang/String;Ljava/lang/String;)V"};
inline constexpr Method kStatsIapSuccess{kStatsManager, "jniStatsIapSuccess", "(Ljava/lang/String;I)V"};
inline constexpr Method kStatsVideo{kStatsManager, "jniStatsVideo", "(ILjava/lang/String;)V"};
inline constexpr Method kExitGame{kAppActivity, "ExitGame", "()V"};

}  // namespace java
