/*
 * Logs, registers the game's types and then loads the application, so that the registrations are
 * in place before it starts.
 */
#include "library/StartHook.h"

#include "core/app/GameApplication.h"
#include "engine/base/Log.h"
#include "library/GameRegistrations.h"

#ifdef __ANDROID__
#include <android/log.h>
#endif

void orvo_app_start() {
#ifdef __ANDROID__
  __android_log_write(ANDROID_LOG_DEBUG, "main", __func__);
#else
  engine::log("D/main: %s", __func__);
#endif
  orvo::registerGame();
  orvo::GameApplication::load();
}
