#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/app/AnswerDeadline.h"
#include "core/app/PayGoods.h"
#include "core/app/PayIds.h"
#include "core/app/RootObject.h"

namespace orvo {

// Store purchases, one at a time. The Java part does the billing; this class grants the goods.
class IapManager final : public Singleton<IapManager> {
 public:
  // Given the java::PAY_RESULT, after the goods have been granted.
  using Callback = std::function<void(int result)>;

  // Ignored while a purchase is pending. An unknown index only shows an error. Unanswered for
  // the AnswerDeadline, the purchase fails, and a later result for it is dropped.
  void onPay(int index, Callback callback);
  void onPay(const std::string& productId, Callback callback);
  // Only the first result for the pending product counts. A purchase bought is granted and saved
  // at once; the rest (the dialogs, the caller's answer) follows 0.2 s later.
  void onPayCallback(const std::string& productId, int result, const std::string& message);
  // Acts at once on a result that is waiting out that delay.
  void settleResult();
  bool isPurchasing() const { return !_pendingProduct.empty(); }

  // Grants the product's goods, lists them in the reward dialog and hides the banner. An unknown
  // product grants nothing.
  void obtainPayGoods(const std::string& productId);
  void obtainPayGoods(int index);
  void addPayMaterial(const UD_Material& material) { _goods.add(material); }

  // Empty for the VIP card and anything unknown.
  static std::string getPayKey(int index);
  static int getPayIndex(const std::string&) { return PAY_NONE; }
  void updateVip(bool vip);
  void jniUpdateVip();

  int getState() const { return _state; }
  void setState(int state) { _state = state; }
  void onInit() {}
  void onResume() { _deadline.restart(); }
  void onLog(const std::string&) {}

 private:
  struct Result {
    int code;
    std::string message;
  };

  // Grants and saves the goods of the product; their dialog waits.
  void creditPayGoods(const std::string& productId);

  Callback _callback;
  std::string _pendingProduct;
  std::optional<Result> _result;
  AnswerDeadline _deadline{"purchase request"};
  PayGoods _goods;
  int _state = -1;
};

}  // namespace orvo
