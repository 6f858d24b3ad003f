/*
 * Owns the single application object and forwards its hooks to AppManager, whose managers are
 * released when that object dies.
 */
#include "core/app/GameApplication.h"

#include <memory>

#include "core/app/AppManager.h"

namespace orvo {

namespace {

std::unique_ptr<GameApplication> gApplication;

}  // namespace

// The new object is built before the old one is deleted, so the old one's destructor releases the
// managers after the new constructor has run.
void GameApplication::load() { gApplication = std::make_unique<GameApplication>(); }
void GameApplication::unload() { gApplication.reset(); }
engine::Application* GameApplication::current() { return gApplication.get(); }

GameApplication::~GameApplication() { AppManager::end(); }

bool GameApplication::onLaunched() {
  AppManager::getInstance()->onCreate();
  return true;
}

void GameApplication::onBackground() { AppManager::getInstance()->onPause(); }
void GameApplication::onForeground() { AppManager::getInstance()->onResume(); }

}  // namespace orvo
