package org.glhost.cpp;

final class AppActivity {
  static native void jniEnd();

  static void ExitGame() { TestApp.note("exit"); }
}
