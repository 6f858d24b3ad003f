package org.glhost.cpp;

final class StatsManager {
  static void jniStatsLevelState(int event, int level) { TestApp.note("levelState " + event + " " + level); }
  static void jniStatsIapPurchase(String product, int level) { TestApp.note("iapPurchase " + product + " " + level); }
  static void jniStatsIapFailed(String product, String message) { TestApp.note("iapFailed " + product + " " + message); }
  static void jniStatsIapSuccess(String product, int level) { TestApp.note("iapSuccess " + product + " " + level); }
  static void jniStatsVideo(int result, String placement) { TestApp.note("video " + result + " " + placement); }
}
