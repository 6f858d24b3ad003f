#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Instance.h"

namespace engine {

enum class Language { English = 0, Chinese = 1 };

// What the game asks of the phone itself; the platform that starts the game fills it in.
class Device {
 public:
  static Device& getInstance() { return Instance<Device>::get(); }

  Language getLanguage() const { return _language; }
  void setLanguage(Language language) { _language = language; }

  // Logs and records the address and hands it to the opener, if there is one. No shell is involved.
  void openURL(const std::string& url);
  void setURLOpener(std::function<void(const std::string&)> opener) { _opener = std::move(opener); }
  const std::vector<std::string>& getOpenedURLs() const { return _openedURLs; }

 private:
  Language _language = Language::English;
  std::function<void(const std::string&)> _opener;
  std::vector<std::string> _openedURLs;
};

}  // namespace engine
