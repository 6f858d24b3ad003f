#pragma once

namespace engine {

// Holds the one T of the process. It is made on first use and never destroyed by
// static destruction, so code that runs at process exit can still rely on it.
template <typename T>
class Instance {
 public:
  static T& get() {
    if (!_instance) _instance = new T();
    return *_instance;
  }
  // Destroys the instance; the next get() makes a fresh one.
  static void reset() {
    T* old = _instance;
    _instance = nullptr;
    delete old;
  }

 private:
  static inline T* _instance = nullptr;
};

}  // namespace engine
