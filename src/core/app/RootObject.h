#pragma once

namespace orvo {

// Base of every manager. Managers are deleted through their concrete class.
class RootObject {
 public:
  virtual bool init() { return true; }
  virtual void onRelease() {}

 protected:
  ~RootObject() = default;
};

// Gives the manager class T its one instance, kept in `_gInstance`: the way every manager of
// the game is made and reached. ManagerRegistry lists them for their release. GL thread only.
template <typename T>
class Singleton : public RootObject {
 public:
  // Makes the instance on first use; null when its init() fails.
  static T* getInstance() {
    if (_gInstance) return _gInstance;
    // Stored before init(), which may itself reach the manager.
    _gInstance = new T();
    if (!_gInstance->init()) discard();
    return _gInstance;
  }

  static bool hasInstance() { return _gInstance != nullptr; }

  // Releases and frees the instance, if there is one.
  static void destroyInstance() {
    if (!_gInstance) return;
    _gInstance->onRelease();
    discard();
  }

 protected:
  ~Singleton() = default;

 private:
  static void discard() {
    delete _gInstance;
    _gInstance = nullptr;
  }

  static inline T* _gInstance = nullptr;
};

}  // namespace orvo
