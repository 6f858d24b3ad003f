/*
 * Turns the player's answer to the revive offer into a call on the battle model. Gems and videos
 * end in doRevive, while "ExitBtn" goes straight to gotoFail; both set _decided. A video result
 * arrives later, and only while the offer is on the stage.
 */
#include "screens/campaign/ReviveUI.h"

#include "battle/GameModel.h"
#include "core/app/AdsManager.h"
#include "core/data/GameData.h"
#include "core/data/GameManager.h"
#include "core/data/UserDefaultDB.h"
#include "engine/base/Strings.h"
#include "framework/SceneManager.h"
#include "framework/UITool.h"

namespace orvo {

using namespace engine;

namespace {

constexpr int kReviveText = 25;

// Null when there is no game model or it is of another type, so callers test the result.
GameModel* battleModel() { return dynamic_cast<GameModel*>(GameManager::getInstance()->getGameModel()); }

}  // namespace

bool ReviveUI::initWidgets() {
  if (!RootUI::initWidgets()) return false;
  const Node* info = childNamed(getCenterPanel(), "InfoPanel");
  UITool::adaptMultiLanguageString(childNamed(info, "info"),
                                   GameData::getInstance()->getCommonTxt(kReviveText), false);
  UITool::adaptMultiLanguageString(childNamed(info, "price"), format("%d", kPrice), false);
  _videoBtn = descendantNamed(info, "VideoBtn");
  // Asked once, when the offer is built; onTEnd later goes by the button's visibility.
  if (_videoBtn) _videoBtn->setVisible(AdsManager::getInstance()->isCanReviveFree());
  if (Node* hint = descendantNamed(_videoBtn, "VideoNode"))
    onRunUIAni("prefabs/VideoNode.csb", "tipAni", true, nullptr, hint);
  return true;
}

void ReviveUI::onTEnd(Widget* widget) {
  const std::string& name = widget->getName();
  if (name == "ExitBtn") {
    onIn();
    _decided = true;
    if (GameModel* model = battleModel()) model->gotoFail();
  } else if (name == "ReviveBtn") {
    // canRevive is tested first, so that no gems are taken when it refuses.
    if (GameManager::getInstance()->canRevive() && UserDefaultDB::getInstance()->useGem(kPrice))
      return doRevive(true);
    SceneManager::getInstance()->onTip(2, GameData::getInstance()->getMLText("GemLack"));
  } else if (name == "VideoBtn" && _videoBtn && _videoBtn->isVisible()) {
    AdsManager::getInstance()->showRewardedVideo("revive",
                                                 whileOnStage([this](int result) { onVideoResult(result); }));
  }
}

void ReviveUI::onVideoResult(int result) {
  switch (result) {
    case java::VIDEO_WATCHED:
      return doRevive(true);
    // Cancelling counts as giving up, whereas a failed video only shows a dialog and leaves the
    // offer open for another choice.
    case java::VIDEO_CANCELLED:
      return doRevive(false);
    case java::VIDEO_FAILED:
      return SceneManager::getInstance()->showTipDialog(GameData::getInstance()->getMLText("VideoFail"),
                                                        this);
    default:
      return;
  }
}

void ReviveUI::doRevive(bool revive) {
  // A video result can come in after another answer has settled the offer; it must not revive or
  // fail the battle a second time.
  if (_decided) return;
  _decided = true;
  onIn();
  GameModel* model = battleModel();
  if (!revive) {
    if (model) model->gotoFail();
    return;
  }
  GameManager* session = GameManager::getInstance();
  session->setReviveNum(session->getReviveNum() + 1);
  // A revive paid in gems uses up the free one too.
  AdsManager::getInstance()->setReviveAmount(0);
  if (model) model->revivePlane();
}

}  // namespace orvo
