#include "core/app/RemoteManager.h"

#include "core/data/Constants.h"
#include "engine/base/Log.h"
#include "engine/files/Json.h"
#include "platform/jni/JavaBridge.h"

namespace orvo {

namespace {

// A pacing member, when the configuration has it: a whole number from `least` on, or the
// default. Below that it would show an ad at every opportunity, or from before the first level.
void takePacing(const rapidjson::Value& config, const char* name, int least, int& value) {
  const auto found = config.FindMember(name);
  if (found == config.MemberEnd()) return;
  const rapidjson::Value& member = found->value;
  if (!member.IsInt()) {
    return engine::logError("remote configuration: \"%s\" is no whole number; it stays %d", name, value);
  }
  value = member.GetInt();
  if (value >= least) return;
  engine::logError("remote configuration: \"%s\" is %d, below %d; the default %d is used", name, value, least,
                   RemoteManager::kDefaultTrigger);
  value = RemoteManager::kDefaultTrigger;
}

}  // namespace

void RemoteManager::fetchRemoteConfig(const std::string& /*key*/) { java::call(java::kFetchRemoteConfig); }

void RemoteManager::fetchCallback(const std::string& json) {
  rapidjson::Document config;
  std::string problem;
  if (!engine::parseJson(json, config, &problem))
    return engine::logError("remote configuration ignored: %s", problem.c_str());
  if (!config.IsObject()) return engine::logError("remote configuration ignored: it is no JSON object");
  takePacing(config, REMOTE_LEVEL_TRIGGER, 0, _levelTrigger);
  takePacing(config, REMOTE_TIMES_TRIGGER, 1, _timesTrigger);
}

}  // namespace orvo
