#pragma once

#include <functional>
#include <string>

namespace orvo {

// How long the game waits for the Java part to answer a request that covers the screen (a
// rewarded video, a purchase): kSeconds of the app in the foreground, counted from the request
// and counted again from the start whenever the app comes back from the background, where a
// video or a store dialog may have kept it. The Java part can fail to answer at all: an ad
// service that dies, a store dialog killed with the app in the background.
class AnswerDeadline {
 public:
  static constexpr float kSeconds = 60;

  // The timer's name among the timers that no scene change cancels.
  explicit AnswerDeadline(std::string timerName) : _timerName(std::move(timerName)) {}
  ~AnswerDeadline() { stop(); }
  AnswerDeadline(const AnswerDeadline&) = delete;
  AnswerDeadline& operator=(const AnswerDeadline&) = delete;

  // Calls giveUp once the wait is over, unless stop() comes first.
  void start(std::function<void()> giveUp);
  // The app is back in the foreground: a wait in progress starts over.
  void restart();
  void stop();

 private:
  void schedule();

  std::string _timerName;
  std::function<void()> _giveUp;
};

}  // namespace orvo
