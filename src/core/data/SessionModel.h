#pragma once

namespace orvo {

// What the session and the tutorial ask of the battle model in play, or of the hangar's
// showcase. The battle's models implement it.
class SessionModel {
 public:
  virtual void changePlane(int plane) = 0;
  // The hero's remaining HP in percent.
  virtual int getPlaneHPRate() const = 0;
  // Lets the player drag the plane while the battle is paused.
  virtual void resumeEvent() = 0;

 protected:
  ~SessionModel() = default;
};

}  // namespace orvo
