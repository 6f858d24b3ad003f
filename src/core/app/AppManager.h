#pragma once

#include <string>

#include "core/app/RootObject.h"
#include "core/data/Constants.h"
#include "engine/app/Device.h"
#include "engine/math/Geometry.h"

// The application shell: sets the view and the managers up, and hands them the life-cycle events.
class AppManager final : public orvo::Singleton<AppManager> {
 public:
  void onCreate();
  // Shows the start-up loading scene.
  void onStart();
  void onPause();
  void onResume();
  // Saves everything (once loading has completed) and ends the director.
  void onFinish();
  // Releases the managers at unload.
  static void end();

  // The pattern with its "%s" replaced by the language code, which is always "en".
  std::string getGlobalization(const std::string& pattern) const;

  const engine::Size& getVisibaleSize() const { return _visibleSize; }
  void setVisibaleSize(const engine::Size& size) { _visibleSize = size; }
  engine::Language getLanguage() const { return _language; }
  void setLanguage(engine::Language language) { _language = language; }

 private:
  void setUpView();

  engine::Size _visibleSize = orvo::DESIGN_SIZE;
  engine::Language _language = engine::Device::getInstance().getLanguage();
};
