#pragma once

// Kept as they are, though they look wrong: `isSreenShoting`, `showIapMagUI`, `ScreenShot`, and
// the log text "Capture screen failed.".

#include <string>
#include <vector>

#include "core/app/RootObject.h"
#include "core/app/SceneService.h"
#include "core/app/ViewRatio.h"
#include "core/data/records/UD_Material.h"
#include "engine/graphics/RenderTexture.h"
#include "framework/RootScene.h"

namespace orvo {

class MessageUI;

// Switches scenes, puts tips and dialogs on the running one, and maps design coordinates to
// the screen. It is the core's SceneService. Scenes are made by the SceneFactory.
class SceneManager final : public Singleton<SceneManager>, public SceneService {
 public:
  // Flushes the saved state and hides the banner. An unknown id, or a scene that fails to
  // set up, shows an empty scene. A battle that cannot be played is not switched to: the scene
  // stays, or after a battle the main menu opens, with the dialog of canStartBattle.
  void onReplaceScene(int sceneId, int transition) override;
  // Whether the session's battle can be played on this pack. When it cannot, the faults are
  // logged and a dialog says so; nothing is switched, paid or saved.
  bool canStartBattle();
  // Runs the start-up or the main menu scene without transition.
  void onRunScene(int sceneId);
  // The scene of the last switch, from the moment it is built.
  RootScene* getRunningScene() const override { return _runningScene.get(); }
  void setRunningScene(RootScene* scene) { _runningScene = scene; }
  int getSceneID() const { return _sceneId; }
  void setSceneID(int id) { _sceneId = id; }
  bool IsPhysicsScene() const { return _runningScene && _runningScene->getPhysicsWorld(); }

  // Geometry. The ratio, the visible size over the design size, is the shell's (ViewRatio).
  void initSceneInfo(const engine::Rect& visible) override;
  const engine::Size& getRatioSize() const { return ratio().size; }
  void setRatioSize(const engine::Size& ratio);
  const engine::Rect& getRatioRect() const { return _ratioRect; }
  void setRatioRect(const engine::Rect& rect) { _ratioRect = rect; }
  const engine::Rect& getActiveRect() const { return _activeRect; }
  void setActiveRect(const engine::Rect& rect) { _activeRect = rect; }
  float fitVec2X(float x) const { return ratio().fitX(x); }
  float fitVec2Y(float y) const { return ratio().fitY(y); }
  engine::Vec2 fitVec2XY(float x, float y) const { return ratio().fit(x, y); }
  engine::Vec2 fitVec2(const engine::Vec2& point) const { return fitVec2XY(point.x, point.y); }
  // Into 0..360, both ends included.
  static float convertIn360(float degrees);

  // Overlays (SceneManager_Overlays.cpp). Without a running scene, or when a layout fails to
  // load, they show nothing.
  // A floating text that removes itself.
  void onTip(int kind, const std::string& text);
  // On the parent screen, or on the running scene when there is none.
  void showTipDialog(const std::string& text, RootUI* parent);
  void showTipDialog(const std::string& text) override { showTipDialog(text, nullptr); }
  void showIapMagUI(const std::string& text, RootUI* parent);
  void showIapMagUI(const std::string& text) override { showIapMagUI(text, nullptr); }
  // The scene's one message box. Closing by text removes it at once; by id it animates away.
  void showMessageUI(const std::string& text, bool close) override;
  void showMessageUI(int commonTextId, bool close) override;
  void showDialogUI(const UD_Material& item) { showDialogUI(std::vector{item}); }
  void showDialogUI(const std::vector<UD_Material>& items) override;
  void showUserUpgrade(int level) override;
  void showVipReward();
  void showPayUI();
  GuideOverlay* pushGuideOverlay() override;

  // Blurred pictures (SceneManager_Capture.cpp).
  engine::Sprite* ScreenShot(engine::Node* node);
  bool isSreenShoting() const { return _screenShooting; }
  // The end callback of the engine's screen capture: lays the blurred picture over the scene.
  void afterCapture(bool success, const std::string& file);
  // Null when the sprite has no picture.
  engine::RenderTexture* SpriteBlurer(engine::Sprite* sprite, float radius, float samples);

 private:
  static const ViewRatio& ratio();
  void buildScene(int sceneId);
  // Pushes the screen with the scene's onCallback as its callback; false when either is missing.
  bool pushOverlay(RootUI* screen);
  void pushNotice(RootUI* dialog, RootUI* parent);
  MessageUI* openMessageBox();
  void blurInPlace(engine::Sprite& sprite);

  bool _screenShooting = false;
  engine::RefPtr<RootScene> _runningScene;
  int _sceneId = 0;
  engine::Rect _ratioRect;
  engine::Rect _activeRect;
};

}  // namespace orvo
