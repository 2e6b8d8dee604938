/*
 * Times frames by stepping the application's loop by hand and reading the wall and thread CPU
 * clocks around each step. A frame observer splits a pass: it opens the work interval at the
 * update point and closes it at the following one, adding the difference to workSum_, which
 * loopFrameMs clears and reads. measureStack combines that with empty frames and the sampler's
 * counts, while coverageOfOneFrame installs its own observer for a GPU query and then puts the
 * timing one back. measureTurns bypasses the loop and drives the graphics directly.
 */
#include "FrameBench.h"

#include <GL/gl.h>
#include <GL/glext.h>
#include <SDL/SDL.h>

#include "Clock.h"
#include "GLGraphics.h"
#include "MainThreadSampler.h"
#include "SDLGameApp.h"

FrameBench::FrameBench(SDLGameApp& app, MainThreadSampler* sampler, int rounds, int framesPerBlock)
    : app_(app), sampler_(sampler), rounds_(rounds), framesPerBlock_(framesPerBlock) {
  app_.setSleepFunction([](uint32_t) {});
  observeWork();
}

void FrameBench::observeWork() {
  app_.setFrameObserver([this](SDLGameApp::FramePoint point) {
    // Checked at each point, so a null or stopped sampler leaves just the CPU timing.
    const bool sampling = sampler_ && sampler_->isRunning();
    if (point == SDLGameApp::FRAME_UPDATE) {
      workStart_ = threadCpuMs();
      if (sampling) sampler_->setCounting(true);
    } else {
      if (sampling) sampler_->setCounting(false);
      workSum_ += threadCpuMs() - workStart_;
    }
  });
}

void FrameBench::settle(int frames) {
  for (int i = 0; i < frames; ++i) app_.runFrame();
}

void FrameBench::clearStack() {
  while (app_.topScreen()) app_.popScreenNow();
  // The popped screens are deleted at the end of a loop pass.
  app_.runFrame();
}

double FrameBench::coverageOfOneFrame() {
  using GenQueries = void (*)(GLsizei, GLuint*);
  using DeleteQueries = void (*)(GLsizei, const GLuint*);
  using BeginQuery = void (*)(GLenum, GLuint);
  using EndQuery = void (*)(GLenum);
  using GetQueryObject = void (*)(GLuint, GLenum, GLuint*);
  auto gen = reinterpret_cast<GenQueries>(SDL_GL_GetProcAddress("glGenQueries"));
  auto remove = reinterpret_cast<DeleteQueries>(SDL_GL_GetProcAddress("glDeleteQueries"));
  auto begin = reinterpret_cast<BeginQuery>(SDL_GL_GetProcAddress("glBeginQuery"));
  auto end = reinterpret_cast<EndQuery>(SDL_GL_GetProcAddress("glEndQuery"));
  auto result = reinterpret_cast<GetQueryObject>(SDL_GL_GetProcAddress("glGetQueryObjectuiv"));
  // The query entry points are looked up at run time; if one is absent the result is 0 and the
  // observer has not been touched yet.
  if (!gen || !remove || !begin || !end || !result) return 0.0;
  GLuint query = 0;
  gen(1, &query);
  app_.setFrameObserver([&](SDLGameApp::FramePoint point) {
    if (point == SDLGameApp::FRAME_UPDATE) begin(GL_SAMPLES_PASSED, query);
    else end(GL_SAMPLES_PASSED);
  });
  app_.runFrame();
  GLuint samples = 0;
  // Asking for GL_QUERY_RESULT waits until the GPU has finished the query, so the count is
  // complete.
  result(query, GL_QUERY_RESULT, &samples);
  remove(1, &query);
  // Puts the work timer back; without it later loopFrameMs calls would report no work and would
  // keep using the deleted query.
  observeWork();
  // For example, 2,098,176 samples in a 1366 x 768 window (1,049,088 pixels) give 2.0.
  return static_cast<double>(samples) / (static_cast<double>(app_.getWidth()) * app_.getHeight());
}

double FrameBench::emptyFrameMs(int frames) {
  GLGraphics* graphics = app_.getGraphics();
  const double start = wallMs();
  for (int i = 0; i < frames; ++i) {
    graphics->loadIdentity();
    graphics->clear();
    graphics->swapBuffers();
  }
  return (wallMs() - start) / frames;
}

double FrameBench::loopFrameMs(int frames, double* workMs) {
  // The observer also adds up work during settle and earlier passes, so the sum starts from zero
  // here.
  workSum_ = 0.0;
  const double start = wallMs();
  for (int i = 0; i < frames; ++i) app_.runFrame();
  const double perFrame = (wallMs() - start) / frames;
  if (workMs) *workMs = workSum_ / frames;
  return perFrame;
}

FrameFigures FrameBench::measureStack() {
  FrameFigures figures;
  if (sampler_) sampler_->reset();
  for (int round = 0; round < rounds_; ++round) {
    // Single frames in turn: a burst of load elsewhere lands on both kinds alike.
    double empty = 0.0, frame = 0.0, work = 0.0;
    for (int i = 0; i < framesPerBlock_; ++i) {
      empty += emptyFrameMs(1);
      double frameWork = 0.0;
      frame += loopFrameMs(1, &frameWork);
      work += frameWork;
    }
    empty /= framesPerBlock_;
    frame /= framesPerBlock_;
    figures.emptyMs.add(empty);
    figures.frameMs.add(frame);
    // Ratio of this round's averages: 6 ms against 2 ms adds 3.0.
    figures.ratio.add(frame / empty);
    figures.workMs.add(work / framesPerBlock_);
  }
  if (sampler_ && sampler_->isRunning()) figures.textShare = sampler_->shareInside("9AngelFont8drawText");
  figures.coverage = coverageOfOneFrame();
  return figures;
}

void FrameBench::measureTurns(const std::vector<DrawStep>& steps, std::vector<Stats>* frameMs,
                              std::vector<Stats>* workMs) {
  GLGraphics* graphics = app_.getGraphics();
  frameMs->assign(steps.size(), Stats());
  workMs->assign(steps.size(), Stats());
  for (int round = 0; round < rounds_; ++round) {
    std::vector<double> wall(steps.size(), 0.0), work(steps.size(), 0.0);
    for (int i = 0; i < framesPerBlock_; ++i) {
      for (size_t kind = 0; kind < steps.size(); ++kind) {
        const double start = wallMs();
        graphics->loadIdentity();
        graphics->clear();
        // The work clock excludes the clear before it and the swap after it; the wall clock
        // includes both.
        const double workStart = threadCpuMs();
        if (steps[kind]) steps[kind](graphics);
        work[kind] += threadCpuMs() - workStart;
        graphics->swapBuffers();
        wall[kind] += wallMs() - start;
      }
    }
    for (size_t kind = 0; kind < steps.size(); ++kind) {
      (*frameMs)[kind].add(wall[kind] / framesPerBlock_);
      (*workMs)[kind].add(work[kind] / framesPerBlock_);
    }
  }
}
