#pragma once

#include "core/data/records/UD_Level.h"
#include "core/data/records/UD_Material.h"
#include "framework/RootUI.h"

namespace orvo {

// What one campaign level asks and gives before it is played: its name, the conditions of its
// three stars, its enemy and its drops. Pushed on the level list once the session holds the
// level; its start button leaves the plane selection on the level list in its place.
class LevelInfoUI : public RootUI {
 public:
  // The pass texts come from a buffer of this size, its end included.
  static constexpr size_t kPassTextBytes = 49;

  static LevelInfoUI* create() { return engine::create<LevelInfoUI>(); }

  bool initUI(const std::string&) override { return RootUI::initUI("LevelInfoUI.csb"); }
  void onTEnd(Widget* widget) override;
  void onOutCallback() override;

  // The mode is the level list's tab; the level data reads the same for both.
  void initLevelInfo(int mode, int id);
  // One drop icon, tagged with its place in the session's drop list.
  Node* createMaterialBtn(const UD_Material& material, const UD_Level& record, int index);
  virtual void onMaterialTouch(engine::Ref* sender, engine::TouchPhase type);

  // Null when no enemy could be built for the preview.
  Node* getEnemyPreview() const { return _enemyPreview; }

 private:
  // The level's first enemy, not counted as sent into the battle; null when it cannot be built.
  Node* producePreview(int enemyId);
  void showMaterialInfo(int index);

  // Not owned: "InfoPanel" holds it.
  Node* _enemyPreview = nullptr;
};

}  // namespace orvo
