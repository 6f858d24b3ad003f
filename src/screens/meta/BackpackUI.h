#pragma once

#include <vector>

#include "core/data/records/UD_Material.h"
#include "engine/ui/ScrollView.h"
#include "framework/RootUI.h"

namespace orvo {

// Every material the player holds, as a grid of icons with their counts, four to a row. A tap
// opens the material panel in its holding form, from which a held box can be opened; the grid
// is built again whenever a screen opened from here reports back.
class BackpackUI : public RootUI {
 public:
  static constexpr int kColumns = 4;
  static constexpr float kCellStep = 200;

  static BackpackUI* create() { return engine::create<BackpackUI>(); }
  BackpackUI() : RootUI(PressEffect::Off) {}

  bool initUI(const std::string&) override { return RootUI::initUI("ui/BackpackUI.csb"); }
  void onEnter() override;
  void onTEnd(Widget* widget) override;
  // Passes the report on, then builds the grid again.
  void updateUIData(int message, int argument) override;
  virtual void onMaterialTouch(engine::Ref* sender, engine::TouchPhase type);

  void updateScrollView();
  // A cell: its backdrop, holding the touchable icon "Icon" with the count "num".
  Node* createMaterialBtn(const UD_Material& material, int index);
  static void updateMaterialBtn(Node* cell, const UD_Material& material);

  const std::vector<UD_Material>& getMaterials() const { return _materials; }

 private:
  void showMaterialInfo(int j);
  std::vector<UD_Material> _materials;
};

}  // namespace orvo
