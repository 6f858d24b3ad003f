/*
 * Forwards level, purchase and video events to the Java side, one bridge call for an event, with
 * the arguments in the order of the braced list.
 */
#include "core/app/StatsManager.h"

#include "core/data/GameManager.h"
#include "core/data/JsonTool.h"
#include "engine/files/FileUtils.h"
#include "platform/jni/JavaBridge.h"

namespace orvo {

StatsManager::StatsManager() {
  // Nothing depends on this file, so a pack without it is not a broken one.
  constexpr const char* kEventsFile = "json/event.json";
  if (engine::FileUtils::getInstance().exists(kEventsFile)) JsonTool::loadJson(kEventsFile, _events);
}

// Campaign levels arrive counted from 0: the first goes out as 1, which leaves 0 to mark the
// tutorial. The mode is read at the time of the call, so an event has to be sent while its
// battle's mode is still set; in other modes nothing is sent.
void StatsManager::statsLevelState(int event, int level) {
  const int mode = GameManager::getInstance()->getGameMode();
  if (mode == MODE_CAMPAIGN) java::call(java::kStatsLevelState, {event, level + 1});
  if (mode == MODE_TUTORIAL) java::call(java::kStatsLevelState, {event, 0});
}

void StatsManager::statsIapPurchase(const std::string& productId, int level) {
  java::call(java::kStatsIapPurchase, {productId, level});
}

void StatsManager::statsIapFailed(const std::string& productId, const std::string& message) {
  java::call(java::kStatsIapFailed, {productId, message});
}

void StatsManager::statsIapSuccess(const std::string& productId, int level) {
  java::call(java::kStatsIapSuccess, {productId, level});
}

void StatsManager::statsVideo(int result, const std::string& placement) {
  java::call(java::kStatsVideo, {result, placement});
}

}  // namespace orvo
