#include "core/app/RemoteManager.h"

#include "core/data/Constants.h"
#include "core/data/JsonTool.h"
#include "engine/base/Log.h"
#include "engine/files/Json.h"
#include "platform/jni/JavaBridge.h"

namespace orvo {

void RemoteManager::fetchRemoteConfig(const std::string& /*key*/) { java::call(java::kFetchRemoteConfig); }

void RemoteManager::fetchCallback(const std::string& json) {
  rapidjson::Document config;
  std::string problem;
  if (!engine::parseJson(json, config, &problem))
    return engine::log("remote configuration ignored: %s", problem.c_str());
  _levelTrigger = JsonTool::GetInt(config, REMOTE_LEVEL_TRIGGER, _levelTrigger);
  _timesTrigger = JsonTool::GetInt(config, REMOTE_TIMES_TRIGGER, _timesTrigger);
}

}  // namespace orvo
