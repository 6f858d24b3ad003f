/*
 * Keeps the URL on record whether or not an opener is set.
 */
#include "engine/app/Device.h"

#include "engine/base/Log.h"

namespace engine {

void Device::openURL(const std::string& url) {
  log("open URL %s", url.c_str());
  _openedURLs.push_back(url);
  if (_opener) _opener(url);
}

}  // namespace engine
