#pragma once

#include <string>

namespace java {

// What the Java part tells the library. Each may be called from any thread and only
// queues its work for the GL thread, where it runs in order before the next frame. The platform
// declares them for the natives and the desktop stand-in; the library on top defines them
// (src/library/JavaCallbacks.cpp), since they reach the game's managers.

void postVideoResult(int result);
void postInterstitialResult(int result);
void postBannerUpdate();
void postRemoteConfig(const std::string& json);
void postPurchaseResult(const std::string& productId, int result, const std::string& message);
// Saves, then ends the director: the process may die without running any destructor.
void postEnd();

}  // namespace java
