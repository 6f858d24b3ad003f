#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/jni/JavaBridge.h"
#include "platform/jni/JavaResults.h"

namespace java {

// Stands in for the app's Java part where there is no JVM. It records every call and answers
// every request half a second later, the way it was last told to.
class DesktopJavaPart final : public JavaPart {
 public:
  static constexpr float kAnswerSeconds = 0.5f;

  struct Call {
    std::string classPath;
    std::string method;
    Arguments arguments;
  };
  struct Answers {
    int video = VIDEO_WATCHED;
    // Nothing is bought unless someone says so.
    int purchase = PAY_CANCELLED;
    std::string remoteConfig = "{}";
  };

  explicit DesktopJavaPart(Answers answers) : _answers(std::move(answers)) {}

  bool call(const Method& method, const Arguments& arguments) override;
  const std::vector<Call>& getCalls() const { return _calls; }

  // Each reports to the game now, which settles an open request, and is the answer from then on.
  void reportVideo(int result);
  void reportPurchase(const std::string& productId, int result, const std::string& message);
  void reportRemoteConfig(const std::string& json);

 private:
  void answerPurchase(const std::string& productId) const;

  Answers _answers;
  // Result and message by product id.
  std::map<std::string, std::pair<int, std::string>> _purchases;
  std::vector<Call> _calls;
};

}  // namespace java
