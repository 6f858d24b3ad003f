/*
 * Scans the script once, gathering options and stored entries in line order. Lines with neither
 * prefix are passed over; the first header line that cannot be used ends the read with its number.
 */
#include "host/ScriptHeader.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "host/HostOptions.h"

namespace host {

namespace {

// Options that would pick another script or another saved state, or wipe the player's: only
// the one who runs the host may give them.
bool onlyOnTheCommandLine(const std::string& option) {
  return option == "--script" || option == "--data" || option == "--fresh" || option == "--help";
}

}  // namespace

ScriptHeader ScriptHeader::read(const std::string& path) {
  std::ifstream file(path);
  // An ifstream may open a directory without error, and it would then pass for an empty script.
  if (!file || std::filesystem::is_directory(path))
    throw HostError(kExitScript, "the script \"" + path + "\" cannot be read");
  ScriptHeader header;
  std::string text;
  for (int number = 1; std::getline(file, text); ++number) {
    const auto fail = [&](const std::string& problem) {
      throw HostError(kExitScript, path + ": line " + std::to_string(number) + ": " + problem);
    };
    // With CRLF line ends the '\r' would otherwise stay at the end of an entry's value.
    if (!text.empty() && text.back() == '\r') text.pop_back();
    if (text.rfind("#! ", 0) == 0) {
      std::istringstream words(text.substr(3));
      for (std::string word; words >> word;) {
        if (onlyOnTheCommandLine(word)) fail(word + " cannot be given in a script's header");
        header.options.push_back(word);
      }
    } else if (text.rfind("#= ", 0) == 0) {
      std::istringstream entry(text.substr(3));
      std::string key, value;
      if (!(entry >> key)) fail("expected KEY VALUE after \"#=\"");
      // The value is the rest of the line, inner spaces included, or empty when only a key stands
      // there. A repeated key keeps its last value.
      std::getline(entry >> std::ws, value);
      header.entries[key] = value;
    }
  }
  return header;
}

}  // namespace host
