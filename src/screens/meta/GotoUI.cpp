#include "screens/meta/GotoUI.h"

#include "core/app/AdsManager.h"
#include "core/data/GameData.h"
#include "core/data/JsonTool.h"
#include "core/data/UserDefaultDB.h"
#include "framework/SceneManager.h"
#include "framework/UITool.h"

namespace orvo {

using namespace engine;

GotoUI::GotoUI(std::vector<Shortcut> shortcuts, std::optional<FreeVideo> video)
    : RootUI(PressEffect::On), _shortcuts(std::move(shortcuts)), _video(video) {}

Node* GotoUI::findButton(const std::string& name) const {
  return descendantNamed(descendantNamed(getCenterPanel(), "InfoPanel"), name);
}

bool GotoUI::isLocked(const Shortcut& shortcut) const {
  return shortcut.tutorial != TUTORIAL_NONE &&
         UserDefaultDB::getInstance()->getGuide(shortcut.tutorial).state == TUTORIAL_LOCKED;
}

void GotoUI::onEnter() {
  RootUI::onEnter();
  for (const Shortcut& shortcut : _shortcuts) {
    if (auto* button = dynamic_cast<Widget*>(findButton(shortcut.button)))
      button->setBright(!isLocked(shortcut));
  }
  if (!_video) return;
  Node* videoButton = findButton("VideoBtn");
  _countdown = childNamed<ui::TextBase>(videoButton, "time");
  if (Node* marker = childNamed(videoButton, "VideoNode"))
    UITool::playAnimation("prefabs/VideoNode.csb", "tipAni", marker, nullptr, true);
  onUpdate(0);
}

bool GotoUI::isVideoReady() const {
  if (!_video) return false;
  const int state = UserDefaultDB::getInstance()->getCommon(_video->slot).state;
  return state == SLOT_READY || state == SLOT_FREE;
}

void GotoUI::onUpdate(float) {
  if (!_countdown) return;
  const OrvoTimer& timer = UserDefaultDB::getInstance()->getCommon(_video->slot).timer;
  _countdown->setString(isVideoReady() ? GameData::getInstance()->getMLText("Get")
                                       : OrvoTimer::format(timer.secondsLeft()));
}

void GotoUI::onTEnd(Widget* widget) {
  const std::string& name = widget->getName();
  if (name == "ExitBtn") return onIn();
  if (name == "VideoBtn") {
    if (isVideoReady()) showVideo();
    return;
  }
  for (const Shortcut& shortcut : _shortcuts) {
    if (name != shortcut.button) continue;
    if (isLocked(shortcut)) {
      return SceneManager::getInstance()->onTip(2, GameData::getInstance()->getCommonTxt(shortcut.lockTip));
    }
    onIn();
    return updateUIData(MSG_GO_TO, shortcut.uiId);
  }
}

void GotoUI::showVideo() {
  const std::function<void(const char*)> tip = whileOnStage([this](const char* key) {
    SceneManager::getInstance()->showTipDialog(GameData::getInstance()->getMLText(key), this);
  });
  AdsManager::getInstance()->showRewardedVideo(
      _video->placement, [video = *_video, tip](int result) { onVideoResult(video, result, tip); });
}

void GotoUI::onVideoResult(const FreeVideo& video, int result, const std::function<void(const char*)>& tip) {
  const rapidjson::Value& offer = GameData::getInstance()->getIapValue(video.offer);
  UserDefaultDB* db = UserDefaultDB::getInstance();
  switch (result) {
    case java::VIDEO_FAILED:
      return tip("VideoFail");
    case java::VIDEO_WATCHED: {
      const UD_Material reward{MATERIAL_SPECIAL, video.specialId, JsonTool::GetInt(offer, "amount")};
      db->bonusMaterial(reward, BONUS_VIDEO);
      SceneManager::getInstance()->showDialogUI(reward);
      return db->startCommon(video.slot, JsonTool::GetInt(offer, "time"));
    }
    case java::VIDEO_CANCELLED:
      tip("VideoCancle");
      return db->startCommon(video.slot, JsonTool::GetInt(offer, "time"));
    default:
      return;
  }
}

}  // namespace orvo
