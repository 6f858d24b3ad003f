#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/jni/JavaBridge.h"
#include "platform/jni/JavaResults.h"

namespace java {

// Stands in for the app's Java part where there is no JVM. It records every call and answers
// every request half a second later, the way it was last told to. Told to give no answer, it
// leaves videos or purchases unanswered, as a Java part would whose ad service or store dialog
// has died.
class DesktopJavaPart final : public JavaPart {
 public:
  static constexpr float kAnswerSeconds = 0.5f;

  struct Call {
    std::string classPath;
    std::string method;
    Arguments arguments;
  };
  // Empty: no answer.
  using Answer = std::optional<int>;
  struct Answers {
    Answer video = VIDEO_WATCHED;
    // Nothing is bought unless someone says so.
    Answer purchase = PAY_CANCELLED;
    std::string remoteConfig = "{}";
  };

  explicit DesktopJavaPart(Answers answers) : _answers(std::move(answers)) {}

  bool call(const Method& method, const Arguments& arguments) override;
  const std::vector<Call>& getCalls() const { return _calls; }
  // For a game that plays on for long: what was recorded so far is let go of.
  void forgetCalls() { _calls.clear(); }

  // Each reports to the game now, which settles an open request, and is the answer from then
  // on. No answer reports nothing, and an open request then waits for ever.
  void reportVideo(Answer result);
  void reportPurchase(const std::string& productId, Answer result, const std::string& message);
  void reportRemoteConfig(const std::string& json);

 private:
  void answerVideo() const;
  void answerPurchase(const std::string& productId) const;

  Answers _answers;
  // Result and message by product id.
  std::map<std::string, std::pair<Answer, std::string>> _purchases;
  std::vector<Call> _calls;
};

}  // namespace java
