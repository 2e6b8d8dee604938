/*
 * Checks the particle registry with patches that log their updates and their deletion. The engine
 * is one shared object, so patches left behind by a test would carry over into the next; each test
 * here ends with it empty.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Animation/ParticleEngine.h"
#include "Animation/ParticlePatch.h"

namespace {

struct PatchLog {
  std::vector<int> updates;  // patch tags in update order
  std::vector<int> deleted;
};

class TaggedPatch : public ParticlePatch {
 public:
  TaggedPatch(int tag, PatchLog* log) : tag_(tag), log_(log) {}
  // Writes to the log, so the log has to outlive the patch. The test below clears the engine
  // before its local log goes away.
  ~TaggedPatch() override { log_->deleted.push_back(tag_); }
  void update(int dt) override {
    (void)dt;
    log_->updates.push_back(tag_);
  }

 private:
  int tag_;
  PatchLog* log_;
};

}  // namespace

TEST(ParticleEngine, emptyRegistryStepsAndClearsWithoutEffect) {
  ParticleEngine* engine = ParticleEngine::getSingleton();
  EXPECT_EQ(engine, ParticleEngine::getSingleton());
  engine->update(16);
  engine->clear();
  EXPECT_TRUE(engine->empty());
}

TEST(ParticleEngine, updatesInKeyOrderAndClearEmptiesTheMap) {
  PatchLog log;
  ParticleEngine* engine = ParticleEngine::getSingleton();
  engine->addPatch(5, new TaggedPatch(5, &log));
  engine->addPatch(-2, new TaggedPatch(-2, &log));
  engine->addPatch(3, new TaggedPatch(3, &log));
  engine->update(16);
  EXPECT_EQ(log.updates, (std::vector<int>{-2, 3, 5}));
  // Key 3 now holds the patch tagged 30, so the log shows 3 as deleted. The clear below then frees
  // -2, 30 and 5, which makes four.
  engine->addPatch(3, new TaggedPatch(30, &log));  // replaces and deletes the old one
  EXPECT_EQ(log.deleted, (std::vector<int>{3}));
  engine->clear();
  EXPECT_TRUE(engine->empty());
  EXPECT_EQ(log.deleted.size(), 4u);
  // A second clear and a later step touch nothing that was deleted.
  engine->clear();
  log.updates.clear();
  engine->update(16);
  EXPECT_TRUE(log.updates.empty());
  EXPECT_EQ(log.deleted.size(), 4u);
}
