/*
 * Gives tests of the whole game a repeatable start: fixed launch options, and saved entries
 * written before the launch.
 */
#include "support/GameRun.h"

#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "engine/app/Shutdown.h"
#include "engine/files/FileUtils.h"
#include "engine/storage/KeyValueStore.h"
#include "support/TestPaths.h"

namespace testsupport {

host::HostOptions gameRunOptions(const std::string& dataFolder) {
  // Changes the time zone for the whole process; tzset() makes the C library read the new value.
  setenv("TZ", "UTC", 1);
  tzset();
  host::HostOptions options;
  options.assets = assetsDir();
  options.data = dataFolder;
  options.frame = {1080, 1920};
  options.seed = 1;
  options.clock = kTestNoon;
  return options;
}

void storeBeforehand(const std::string& dataFolder, const std::map<std::string, std::string>& entries) {
  std::filesystem::create_directories(dataFolder);
  // Set before the first setString(), so that the entries go to this folder.
  engine::FileUtils::getInstance().setWritablePath(dataFolder);
  for (const auto& [key, value] : entries) engine::KeyValueStore::getInstance().setString(key, value);
  engine::shutdown();
}

}  // namespace testsupport
