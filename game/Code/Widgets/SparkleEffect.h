#ifndef KRV_WIDGETS_SPARKLE_EFFECT_H
#define KRV_WIDGETS_SPARKLE_EFFECT_H

#include <vector>

#include "Actions/ActionListener.h"
#include "Color.h"
#include "Widgets/Widget.h"

class Texture;
class TinyAction;

// One glint of a sparkle effect.
struct Sparkle {
  int elapsed = 0;            // ms into its life
  Texture* image = nullptr;   // not owned
  Color colour;               // its alpha byte is the glint's alpha
  int x = 0;
  int y = 0;
};

// Small glints that become active one after another at random places of an area and fade
// in and out: continuously, or in bursts (wait, sparkle, fade out, start over). Owned,
// drawn and updated by its renderer inside the element's translation, so the glints are
// placed relative to the element; it never joins a widget manager.
class SparkleEffect : public Widget, public kge::ActionListener {
 public:
  // A span below 1 is taken as 1 (a glint then stays on that edge).
  SparkleEffect(int x, int y, int spanWidth, int spanHeight, bool inBursts, int spawnInterval);
  ~SparkleEffect() override;

  // Makes count glints, each on one of the textures picked at random. Null textures are
  // skipped; with none left there are no glints and the effect never runs.
  void init(int count, bool randomColours, const std::vector<Texture*>& textures);

  void update(int dt, ScreenBase* owner) override;
  void render(Graphics* graphics, ScreenBase* owner) override;
  // The burst cycle: 0 start, 1 stop respawning, 2 start over from the first glint.
  void actionFinished(int actionId) override;

  bool isRunning() const { return running_; }
  bool isRespawning() const { return respawn_; }
  bool isAllSpawned() const { return allSpawned_; }
  int getSpanWidth() const { return spanWidth_; }
  int getSpanHeight() const { return spanHeight_; }
  const std::vector<Sparkle*>& getSparkles() const { return sparkles_; }
  const std::vector<Sparkle*>& getActive() const { return active_; }
  // The running delay of the burst cycle; null when not in bursts.
  const TinyAction* getCycleTimer() const { return cycleTimer_; }

 private:
  void placeAtRandom(Sparkle* sparkle);
  void startCycleTimer(int delayMs, int id);

  int spanWidth_;
  int spanHeight_;
  int next_ = -1;  // index of the last glint made active
  int lifetime_ = 2000;
  int spawnInterval_;
  int perSpawn_ = 1;
  int spawnTimer_ = 0;
  bool inBursts_;
  bool allSpawned_ = false;
  bool running_ = false;
  bool randomColours_ = false;
  bool respawn_ = false;
  std::vector<Sparkle*> sparkles_;  // owned, in creation order
  TinyAction* cycleTimer_ = nullptr;  // owned
  std::vector<Sparkle*> active_;     // not owned: made active so far, in order
};

#endif
