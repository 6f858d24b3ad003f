#pragma once

#include <vector>

#include "framework/RootUI.h"
#include "screens/campaign/PlanetNode.h"

namespace orvo {

// The planet map: the ten planets of the campaign on a carousel that turns by dragging or by
// tapping a planet. The planet in the front window opens its level list once the player has
// its stars: the map closes, stays underneath, and appears again when the list closes.
class MapUI : public RootUI {
 public:
  static constexpr int kPlanetCount = 10;

  static MapUI* create() { return engine::create<MapUI>(); }

  bool initUI(const std::string&) override { return RootUI::initUI("ui/MapUI.csb"); }
  void onEnter() override;
  void onUpdate(float) override {}
  void onTEnd(Widget* widget) override;
  void onOutCallback() override;
  // Opens the level list of the planet chosen when the close began.
  void onInCallback() override;

  virtual void initPlanets();
  virtual void onPlanetTouch(engine::Ref* sender, engine::TouchPhase type);
  // Closes the map to open the level list of that planet.
  void showLevelUI(int planet);
  // One step of the running snap.
  void adjustEnd(float dt);
  // Turns every planet and finds the one in the front window.
  void adjustScale(float delta);
  void stopAutoMove();
  // Starts a snap that brings the planet to the front, in place of any running one.
  void moveToPlanet(int index);
  static bool withinSelect(float angle) { return angle >= 302 && angle <= 338; }

  const std::vector<PlanetNode*>& getPlanets() const { return _planetList; }
  int getFrontIndex() const { return _frontIndex; }
  int getSnapStepsLeft() const { return _snapStepsLeft; }
  float getSnapStep() const { return _snapStep; }

 protected:
  // Drags on the map itself, where no planet takes the touch.
  bool onTouchBegan(const engine::Touch& touch) override;
  void onTouchMoved(const engine::Touch& touch) override;
  void onTouchEnded(const engine::Touch& touch) override;

 private:
  void updateFrontIndex();

  std::vector<PlanetNode*> _planetList;
  engine::Node* _planetRing = nullptr;
  int _frontIndex = 0;
  // The planet whose level list opens when the close has ended; it may have left the front by then.
  int _openIndex = 0;
  int _snapStepsLeft = 0;
  float _snapDelta = 0;
  float _snapStep = 0;
  int _planetCount = kPlanetCount;
};

}  // namespace orvo
