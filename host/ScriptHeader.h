#pragma once

#include <map>
#include <string>
#include <vector>

namespace host {

// What a script's header lines ask of its run, so that the script plays the same game wherever
// it is played from:
//   #! OPTIONS     host options, read before those of the command line
//   #= KEY VALUE   an entry stored before the game starts (the tutorial seeded as done, say)
// Header lines may stand anywhere in the script; every other "#" line is a comment.
struct ScriptHeader {
  // Throws HostError for a script that cannot be read or a header line that cannot be used.
  static ScriptHeader read(const std::string& path);

  std::vector<std::string> options;
  std::map<std::string, std::string> entries;
};

}  // namespace host
