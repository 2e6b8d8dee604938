#ifndef KRV_WIDGETS_SPELL_FIRE_BALL_H
#define KRV_WIDGETS_SPELL_FIRE_BALL_H

#include <vector>

#include "Actions/ActionListener.h"
#include "Point.h"
#include "Widgets/ParticleEmmiter.h"

namespace kge {
class ParalelAction;
}

// A cloud of sparkles that follows a point flying in a straight line to a target, and a
// burst of sparkles where it arrives. Not a screen widget: the owner updates and draws it
// in screen coordinates while it shows.
class SpellFireBall : public ParticleEmmiter, public kge::ActionListener {
 public:
  enum FlightState { IDLE = -1, FLYING = 0, ARRIVED = 1 };
  enum ActionId { FLIGHT = 0, CANCEL = 1 };

  // With the world location's sparkle texture.
  explicit SpellFireBall(const int& count);
  ~SpellFireBall() override;

  void update(int dt, ScreenBase* owner) override;
  void render(Graphics* graphics, ScreenBase* owner) override;
  // The trail particles, then as many burst particles around the target.
  void spawnParticles(const EmitterParticle& templateParticle) override;

  virtual void setActive(const bool& active) { active_ = active; }
  virtual void setStartPosition(const int& x, const int& y);
  virtual void setTargetPosition(const int& x, const int& y);
  // Stops any flight and flies from the start position to the target, 3.5 ms per pixel.
  virtual void startFlight(const Point& target);
  virtual void resetParticle(EmitterParticle* particle);
  virtual void resetAllParticles();
  virtual void setUnusedValue(const int& value) { unusedValue_ = value; }
  virtual void onArrived() {}
  virtual void stopFlight(const int& actionId);
  virtual void scatterBurstParticles();

  void actionFinished(int actionId) override;

  int getFlightState() const { return flightState_; }
  float getBallX() const { return ballX_; }
  float getBallY() const { return ballY_; }
  float getTargetX() const { return targetX_; }
  float getTargetY() const { return targetY_; }
  const std::vector<EmitterParticle*>& getBurstParticles() const { return burstParticles_; }
  // trunc(distance x 3.5) ms.
  static int flightTimeMs(float fromX, float fromY, float toX, float toY);

 private:
  int flightState_ = IDLE;
  float ballX_ = 0.0f;
  float ballY_ = 0.0f;
  float targetX_ = 0.0f;
  float targetY_ = 0.0f;
  int unusedValue_ = 0;
  std::vector<kge::ParalelAction*> flightActions_;  // owned, kept until destruction
  std::vector<EmitterParticle*> burstParticles_;    // owned
};

#endif
