/*
 * Clears the shared log sink before each test and expects no errors in it at the end, unless
 * tookError has cleared them.
 */
#include "support/LoggedTest.h"

#include "engine/base/Log.h"

namespace testsupport {

using engine::LogSink;

LoggedTest::LoggedTest() { LogSink::getInstance().clear(); }

// Runs after a derived fixture's destructor, so errors logged there count too.
LoggedTest::~LoggedTest() { EXPECT_EQ(LogSink::getInstance().errors(), std::vector<std::string>()); }

bool LoggedTest::tookError(const std::string& text) {
  bool found = false;
  for (const std::string& error : LogSink::getInstance().errors())
    found |= error.find(text) != std::string::npos;
  LogSink::getInstance().clear();
  return found;
}

}  // namespace testsupport
