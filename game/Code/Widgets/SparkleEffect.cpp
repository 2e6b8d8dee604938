/*
 * Keeps a fixed pool of glints and activates them one by one, fading each by the share of its
 * lifetime that has passed. init fills the pool and either starts at once or leaves the start to a
 * timer. In burst mode that timer and actionFinished steer update through running_ and respawn_.
 * Active glints are borrowed from the pool, so clearing the active list deletes nothing.
 */
#include "Widgets/SparkleEffect.h"

#include <cstdlib>

#include "Actions/TinyActionDelay.h"
#include "Graphics.h"
#include "RandomGenerator.h"

namespace {

// Red, then green, then blue, each 0 to 254.
Color randomColour(uint8_t alpha) {
  // Separate statements fix the order of the rand() calls; as constructor arguments they could be
  // evaluated in any order.
  const int red = std::rand() % 255;
  const int green = std::rand() % 255;
  const int blue = std::rand() % 255;
  return Color(static_cast<uint8_t>(red), static_cast<uint8_t>(green), static_cast<uint8_t>(blue), alpha);
}

}  // namespace

SparkleEffect::SparkleEffect(int x, int y, int spanWidth, int spanHeight, bool inBursts, int spawnInterval)
    : spanWidth_(spanWidth < 1 ? 1 : spanWidth),
      spanHeight_(spanHeight < 1 ? 1 : spanHeight),
      spawnInterval_(spawnInterval),
      inBursts_(inBursts) {
  setRect(x, y, 0, 0);
}

SparkleEffect::~SparkleEffect() {
  delete cycleTimer_;
  for (Sparkle* sparkle : sparkles_) delete sparkle;
}

void SparkleEffect::placeAtRandom(Sparkle* sparkle) {
  RandomGenerator* random = RandomGenerator::getSingleton();
  sparkle->x = random->getRandomInRange(0, spanWidth_);
  sparkle->y = random->getRandomInRange(0, spanHeight_);
}

void SparkleEffect::init(int count, bool randomColours, const std::vector<Texture*>& textures) {
  std::vector<Texture*> images;
  for (Texture* texture : textures) {
    if (texture) images.push_back(texture);
  }
  // running_ stays false here, which makes both update and render return early.
  if (images.empty()) return;
  randomColours_ = randomColours;
  RandomGenerator* random = RandomGenerator::getSingleton();
  for (int i = 0; i < count; ++i) {
    Sparkle* sparkle = new Sparkle();
    sparkle->image = images[random->getRandomInRange(0, static_cast<int>(images.size()))];
    // Alpha starts at 0, so a newly active glint is invisible until update raises it.
    sparkle->colour = randomColours_ ? randomColour(0) : Color(255, 255, 255, 0);
    placeAtRandom(sparkle);
    sparkles_.push_back(sparkle);
  }
  if (!inBursts_) {
    running_ = true;
    respawn_ = true;
    return;
  }
  // The first burst starts after 1000 to 3999 ms.
  startCycleTimer(1000 + std::rand() % 3000, 0);
}

void SparkleEffect::startCycleTimer(int delayMs, int id) {
  if (cycleTimer_) {
    cycleTimer_->stop();
    delete cycleTimer_;
  }
  cycleTimer_ = new TinyActionDelay(TinyDuration(delayMs));
  cycleTimer_->start(this, id);
}

// The ids run 0, 1, 2, 1, 2 and so on, each step arming the timer for the next. A glint active at
// step 1 lives at most another 2000 ms, well within the wait of at least 5000 ms before step 2.
void SparkleEffect::actionFinished(int actionId) {
  // The finished delay is deleted by startCycleTimer; it touches nothing after telling us.
  switch (actionId) {
    case 0:
      running_ = true;
      respawn_ = true;
      startCycleTimer(4000 + std::rand() % 2000, 1);
      break;
    case 1:
      respawn_ = false;
      startCycleTimer(5000 + std::rand() % 2000, 2);
      break;
    case 2:
      respawn_ = true;
      allSpawned_ = false;
      spawnTimer_ = 0;
      // update increments next_ before using it, so -1 makes glint 0 the next one. Glints whose
      // elapsed is past their lifetime are re-placed and zeroed by update, since respawn_ is set
      // again.
      next_ = -1;
      active_.clear();
      startCycleTimer(4000 + std::rand() % 2000, 1);
      break;
    default:
      break;
  }
}

void SparkleEffect::update(int dt, ScreenBase* owner) {
  (void)owner;
  if (cycleTimer_ && cycleTimer_->isRunning()) cycleTimer_->update(dt);
  if (!running_) return;
  for (Sparkle* sparkle : active_) {
    sparkle->elapsed += dt;
    // The alpha rises over the first half and falls over the second: with a lifetime of 2000, both
    // 500 ms (t 0.25) and 1500 ms (t 0.75) give 127.
    const float t = static_cast<float>(sparkle->elapsed) / static_cast<float>(lifetime_);
    if (t > 1.0f && respawn_) {
      placeAtRandom(sparkle);
      sparkle->elapsed = 0;
      if (randomColours_) sparkle->colour = randomColour(0);
      sparkle->colour.a = 0;
    } else if (t < 0.5f) {
      sparkle->colour.a = static_cast<uint8_t>(static_cast<int>(t * 510.0f));
    } else if (t > 0.5f && t < 1.0f) {
      sparkle->colour.a = static_cast<uint8_t>(static_cast<int>((2.0f - 2.0f * t) * 255.0f));
    }
  }
  if (allSpawned_) return;
  // The timer restarts from 0 and drops any excess, so an interval of 100 with steps of 30 ms
  // spawns every 120 ms. New glints are added after the ageing loop and start ageing in the next
  // update.
  spawnTimer_ += dt;
  if (spawnTimer_ < spawnInterval_) return;
  spawnTimer_ = 0;
  for (int i = 0; i < perSpawn_; ++i) {
    ++next_;
    if (next_ >= static_cast<int>(sparkles_.size())) {
      allSpawned_ = true;
      break;
    }
    active_.push_back(sparkles_[next_]);
  }
}

void SparkleEffect::render(Graphics* graphics, ScreenBase* owner) {
  (void)owner;
  if (!running_ || !graphics) return;
  for (const Sparkle* sparkle : active_) {
    graphics->drawTexture(sparkle->x, sparkle->y, sparkle->image, sparkle->colour);
  }
}
