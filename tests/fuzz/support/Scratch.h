#pragma once

#include <string>

namespace fuzzsupport {

// Writes the input to a file of that name in the process's own scratch folder and answers its
// full path. The readers take file names, and a full path is read as it is.
std::string writeScratch(const std::string& name, const std::string& content);

// The scratch folder, made on first use and removed at exit.
const std::string& scratchFolder();

}  // namespace fuzzsupport
