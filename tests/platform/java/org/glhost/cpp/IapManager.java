package org.glhost.cpp;

final class IapManager {
  static native void nativePurchaseCallback(String product, int result, String message);

  static void jniOnPay(String product) {
    TestApp.product = product;
    TestApp.note("pay " + product);
  }

  static void jniUpdateVip() { TestApp.note("updateVip"); }
}
