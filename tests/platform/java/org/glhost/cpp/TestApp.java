package org.glhost.cpp;

/** What the native test drives: loads the library, keeps the calls it makes, and fires its natives. */
final class TestApp {
  private static final StringBuilder calls = new StringBuilder();
  static String product;

  static synchronized void note(String call) {
    call.codePoints().forEach(c -> calls.append(c < 128 ? Character.toString(c) : "<" + Integer.toHexString(c) + ">"));
    calls.append(';');
  }

  static synchronized String takeCalls(String unused) {
    String taken = calls.toString();
    calls.setLength(0);
    return taken;
  }

  static String load(String library) {
    System.load(library);
    return null;
  }

  static String fire(String event) throws Exception {
    Runnable call = switch (event) {
      case "video" -> () -> AdsManager.nativeVideoCallback(2);
      case "inter" -> () -> AdsManager.nativeInterCallback(7);
      case "banner" -> AdsManager::nativeUpdateBanner;
      case "remote" -> () -> RemoteManager.nativeFetchCallback("{\"🚀\": 1, \"times_trigger\": 4}");
      case "nullRemote" -> () -> RemoteManager.nativeFetchCallback(null);
      case "declined" -> () -> IapManager.nativePurchaseCallback(product, 0, "余额 🚀");
      case "boughtWithNullMessage" -> () -> IapManager.nativePurchaseCallback(product, 1, null);
      case "end" -> AppActivity::jniEnd;
      default -> throw new IllegalArgumentException(event);
    };
    var task = new java.util.concurrent.FutureTask<String>(call, null);
    new Thread(task).start();
    return task.get();
  }
}
