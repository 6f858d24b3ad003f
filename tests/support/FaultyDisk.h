#pragma once

#include <functional>

namespace testsupport {

// Puts a hook before every step by which SQLite changes files in this process, and at the start
// and the end of every statement it runs, so that a test can stop the process there or make the
// step fail as a full or broken disk would. While one exists it is SQLite's default file
// system, so the connections opened then use it; one at a time. Connections may outlive it:
// their steps then go through unhooked.
class FaultyDisk {
 public:
  enum class Step {
    Create,  // a file is opened with the right to create it
    Write,
    Truncate,
    Sync,
    Delete,
    Statement,      // a statement starts; the text is its SQL
    StatementDone,  // it has finished, whatever its outcome
  };
  // Answers SQLITE_OK to let the step happen, or the result code a file step fails with (a
  // statement's answer is not used). The text is the file's path or the statement's SQL.
  using Hook = std::function<int(Step step, const char* text)>;

  explicit FaultyDisk(Hook hook);
  ~FaultyDisk();
  FaultyDisk(const FaultyDisk&) = delete;
  FaultyDisk& operator=(const FaultyDisk&) = delete;

  static bool isFileStep(Step step) { return step < Step::Statement; }
};

}  // namespace testsupport
