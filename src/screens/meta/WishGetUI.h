#pragma once

#include <vector>

#include "core/data/records/UD_Material.h"
#include "framework/RootUI.h"

namespace orvo {

enum WISH_KIND : int {
  WISH_GOLD_ONE,
  WISH_GOLD_TEN,
  WISH_GEM_ONE,
  WISH_GEM_TEN,
  WISH_BOX = 4,  // + the box kind, 0 to 2
  WISH_KIND_COUNT = 7,
};

// One wish draw or the opening of one box. Its opener has paid already, so the draws are made
// and granted as soon as it is told its kind; the effect that follows only shows them, and the
// results can be confirmed once they are shown. Closed, it reports MSG_CLOSED; a box also
// reports it when its results appear.
class WishGetUI : public RootUI {
 public:
  // Null when the set-up fails or the kind is unknown; nothing is granted then.
  static WishGetUI* create(int kind) { return createWith<WishGetUI>(kind); }
  WishGetUI() : RootUI(PressEffect::Off) {}

  bool initUI(const std::string&) override { return RootUI::initUI("ui/WishGetUI.csb"); }
  // Makes and grants the draws; false for an unknown kind.
  virtual bool onInit(int kind);
  // The ends of the wish effect and of the box's opening.
  virtual void wishEnd();
  virtual void boxEnd();
  // Flies the result icons into rows of four.
  virtual void initGet();
  void onOutCallback() override;
  void onInCallback() override;
  void onTEnd(Widget* widget) override;

  int getKind() const { return _kind; }
  bool isBox() const { return _kind >= WISH_BOX; }
  // In order of first appearance, equal results merged; a box's gems come first.
  const std::vector<UD_Material>& getResults() const { return _results; }
  bool isResultShown() const { return _resultShown; }

  static Node* createMaterialBtn(const UD_Material& material, int i);

 private:
  void drawPiece(int typeRange, int idRange, int source);
  void showResult(const char* particle, float scale);

  int _kind = -1;
  std::vector<UD_Material> _results;
  bool _resultShown = false;
};

}  // namespace orvo
