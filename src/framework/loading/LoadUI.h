#pragma once

// Kept as they are, though they look wrong: the file "txt/physicsBodys.plist" and the key "FB" of the
// login gift.

#include <rapidjson/document.h>

#include "engine/graphics/Texture.h"
#include "framework/RootUI.h"

namespace orvo {

enum LOAD_PROCESS : int {
  LOAD_BODIES,
  LOAD_TABLES,
  LOAD_TEXTURES,
  LOAD_IDLE,
  LOAD_MAPS,
  LOAD_SPARE,
  LOAD_DONE,
};

// The start-up screen: loads the game one step per frame, so that its animation keeps
// running, and then shows the start buttons.
class LoadUI : public RootUI {
 public:
  static LoadUI* create() { return engine::create<LoadUI>(); }
  LoadUI();

  bool initUI(const std::string&) override { return RootUI::initUI("ui/StartUI.csb"); }
  void onEnter() override;
  void onOutCallback() override;
  void onUpdate(float dt) override;
  void onTEnd(Widget* widget) override;

  // Starts the background loads of the textures that "json/res.json" lists.
  void onLoadTextures();
  // The texture is null when its load failed; it counts all the same.
  void onLoadTexturesCallback(engine::Texture* texture, const std::string& path);
  void onLoadSpriteFrames(const std::string& name, engine::Texture* texture);
  void onLoadRes();
  void changeLoadInfo() { _stageDone = false; }
  void onInitCachePool() {}
  void onLoadFinish() {}
  void loadEnd();
  // To the tutorial battle while it is due, else to the main menu. Only the first call counts.
  void goToScene(float);

  virtual int getLoadProcess() const { return _process; }
  virtual void setLoadProcess(int process) { _process = process; }

 private:
  void nextStage();
  void logIn();

  int _textureTotal = 0;
  int _textureCount = 0;
  bool _stageDone = false;
  rapidjson::Document _textureList;
  Node* _loadNode = nullptr;
  Node* _menuPanel = nullptr;
  int _process = LOAD_BODIES;
  bool _leaving = false;
};

}  // namespace orvo
