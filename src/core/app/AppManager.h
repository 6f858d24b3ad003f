#pragma once

// Kept as they are, though they look wrong: `getVisibaleSize` and `setVisibaleSize`, and the
// window title "QuenGames" of the view made when the engine has none.

#include <string>

#include "core/app/RootObject.h"
#include "core/app/ViewRatio.h"
#include "core/data/Constants.h"
#include "engine/app/Device.h"
#include "engine/math/Geometry.h"

namespace orvo {

// The application shell: sets the view and the managers up, and hands them the life-cycle events.
class AppManager final : public Singleton<AppManager> {
 public:
  // The title of the view made when the engine has none: the game's name on a desktop window.
  static constexpr const char* kWindowTitle = "QuenGames";

  void onCreate();
  // Shows the start-up loading scene.
  void onStart();
  void onPause();
  void onResume();
  // Saves everything (once loading has completed) and ends the director.
  void onFinish();
  // Releases the managers of the unload (ManagerRegistry).
  static void end();

  // The pattern with its "%s" replaced by the language code, which is always "en".
  std::string getGlobalization(const std::string& pattern) const;

  const engine::Size& getVisibaleSize() const { return _visibleSize; }
  void setVisibaleSize(const engine::Size& size) { _visibleSize = size; }
  engine::Language getLanguage() const { return _language; }
  void setLanguage(engine::Language language) { _language = language; }
  const ViewRatio& getViewRatio() const { return _viewRatio; }
  void setRatioSize(const engine::Size& ratio) { _viewRatio.size = ratio; }

 private:
  void setUpView();

  engine::Size _visibleSize = DESIGN_SIZE;
  ViewRatio _viewRatio;
  engine::Language _language = engine::Device::getInstance().getLanguage();
};

}  // namespace orvo
