#pragma once

#include <string>

namespace testsupport {

// The project's assets folder.
inline std::string assetsDir() { return ORVO_SOURCE_DIR "/assets"; }
// Files written by other programs; tests that read them skip when it is absent.
inline std::string testdataDir() { return ORVO_TESTDATA_DIR; }

// A fresh empty folder, removed with the object.
class TempDir {
 public:
  // Under the system's temporary folder, or under `parent`.
  explicit TempDir(const std::string& parent = "");
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& path() const { return _path; }
  std::string operator/(const std::string& name) const { return _path + "/" + name; }
  // Writes a file, making its folders; answers its full path.
  std::string write(const std::string& name, const std::string& content) const;

 private:
  std::string _path;
};

}  // namespace testsupport
