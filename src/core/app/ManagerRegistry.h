#pragma once

namespace orvo {

// When a manager is let go of.
enum class ManagerLifetime {
  // At unload (AppManager::end), in the order listed.
  Unload,
  // With the process. On the phone that is never; a host that starts another game in the
  // same process releases these too.
  Process,
};

// The one list of the game's managers (Singleton classes), filled by the library's start-up
// code, and their one release, used by the shell and the host alike. GL thread only.
class ManagerRegistry {
 public:
  // Lists T after the others of its lifetime; a class that is listed already keeps its place.
  template <typename T>
  static void add(ManagerLifetime lifetime) {
    add(lifetime, &T::destroyInstance);
  }
  // Releases and frees, in listed order, every listed manager that exists: those of Unload,
  // and with Process those of Process after them.
  static void release(ManagerLifetime lifetime);

 private:
  using Destroy = void (*)();
  static void add(ManagerLifetime lifetime, Destroy destroy);
};

}  // namespace orvo
