package org.glhost.cpp;

final class RemoteManager {
  static native void nativeFetchCallback(String json);

  static void jniFetchRemoteConfig() { TestApp.note("fetch"); }
}
