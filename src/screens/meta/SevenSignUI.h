#pragma once

#include <vector>

#include "core/data/records/UD_Material.h"
#include "framework/RootUI.h"

namespace orvo {

// The seven-day sign-in: the awards of the cycle's days, the days received, and today's award,
// taken once a day by tapping today or "GetBtn". The seventh day adds three bonus awards.
class SevenSignUI : public RootUI {
 public:
  static SevenSignUI* create() { return engine::create<SevenSignUI>(); }

  bool initUI(const std::string&) override { return RootUI::initUI("ui/SevenSignUI.csb"); }
  void onEnter() override;
  void onTEnd(Widget* widget) override;

  // Shows the days and the bonus awards, and what a claim now would pay.
  virtual void initMenuBtn();
  virtual void onDayTouch(engine::Ref* sender, engine::TouchPhase type);
  static void updateAward(Node* node, const UD_Material& award);
  // Takes today's award, once; false when it has been taken already.
  bool getSevenSign();

  const std::vector<UD_Material>& getPendingAwards() const { return _pendingAwards; }

 private:
  // Today's award, with the bonus awards on the last day of the cycle; empty once taken.
  static std::vector<UD_Material> todaysAwards();

  std::vector<UD_Material> _pendingAwards;
};

}  // namespace orvo
