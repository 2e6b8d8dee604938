#ifndef KGE_BENCH_BENCH_SCREEN_H
#define KGE_BENCH_BENCH_SCREEN_H

#include <functional>
#include <utility>

#include "ScreenBase.h"

// A screen with nothing of its own but an optional drawing step over its widgets; the
// benchmark fills it with widgets or draws sprites straight from the step.
class BenchScreen : public ScreenBase {
 public:
  using DrawStep = std::function<void(Graphics* graphics)>;

  explicit BenchScreen(DrawStep draw = DrawStep()) : ScreenBase("BenchScreen"), draw_(std::move(draw)) {}
  void loadResources() override {}
  void init() override {}
  void renderOverWidgets(Graphics* graphics) override {
    if (draw_) draw_(graphics);
  }

 private:
  DrawStep draw_;
};

#endif
