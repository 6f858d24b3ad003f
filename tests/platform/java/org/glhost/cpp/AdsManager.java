package org.glhost.cpp;

final class AdsManager {
  private static int timesAsked;

  static native void nativeVideoCallback(int result);
  static native void nativeInterCallback(int result);
  static native void nativeUpdateBanner();

  static void jniShowVideoAd() { TestApp.note("showVideo"); }
  static void jniShowInterAd() { TestApp.note("showInter"); }
  static void jniShowBannerAd() { TestApp.note("showBanner"); }
  static void jniHideBannerAd() { TestApp.note("hideBanner"); }
  /** Ready from the second time of asking. */
  static boolean jniIsVideoReady() { return ++timesAsked > 1; }

  static boolean throwing() { throw new IllegalStateException("on purpose"); }
}
