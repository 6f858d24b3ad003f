#pragma once

#include <string>

namespace java {

// What the Java part tells the library. Each may be called from any thread and only
// queues its work for the GL thread, where it runs in order before the next frame.

void postVideoResult(int result);
void postInterstitialResult(int result);
void postBannerUpdate();
void postRemoteConfig(const std::string& json);
void postPurchaseResult(const std::string& productId, int result, const std::string& message);
// Saves, then ends the director: the process may die without running any destructor.
void postEnd();

}  // namespace java
