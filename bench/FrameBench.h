#ifndef KGE_BENCH_FRAME_BENCH_H
#define KGE_BENCH_FRAME_BENCH_H

#include <functional>
#include <string>
#include <vector>

#include "Stats.h"

class Graphics;
class MainThreadSampler;
class SDLGameApp;

// What one kind of frame costs, measured in rounds side by side with the empty frame.
struct FrameFigures {
  Stats frameMs;        // wall time of the whole frame, buffer swap included
  Stats emptyMs;        // the clear + swap frame measured in the same rounds
  Stats ratio;          // frame / empty frame, per round
  Stats workMs;         // the main thread's CPU time in updating and drawing
  double textShare = 0; // of that work, inside the bitmap font's text drawing
  double coverage = 0;  // fragments drawn in one frame / window pixels (0 when unknown)
};

// Runs frames of the application's real loop (no sleep: the frame budget is not waited
// out) and clear + swap frames through its graphics, one of each in turn, so that load
// from elsewhere on the machine hits both alike.
class FrameBench {
 public:
  FrameBench(SDLGameApp& app, MainThreadSampler* sampler, int rounds, int framesPerBlock);

  // Loop passes until the stack settles (transitions, fades).
  void settle(int frames);
  // Every screen off the stack and deleted.
  void clearStack();
  // The screens on the stack now against the empty frame.
  FrameFigures measureStack();
  // Frames of several kinds in turn, each cleared and swapped, its drawing step timed as
  // main-thread work; an empty step is the empty frame. Per kind: frame wall time and work.
  using DrawStep = std::function<void(Graphics* graphics)>;
  void measureTurns(const std::vector<DrawStep>& steps, std::vector<Stats>* frameMs, std::vector<Stats>* workMs);
  // Fragments one pass of the loop draws, per window pixel: how many times over the
  // rasteriser fills the window. 0 without occlusion queries.
  double coverageOfOneFrame();
  // Wall time per frame of `frames` clear + swap frames.
  double emptyFrameMs(int frames);
  // Wall time per frame of `frames` passes of the loop; the main thread's work in
  // updating and drawing is added to *workMs per frame.
  double loopFrameMs(int frames, double* workMs);

 private:
  // The frame observer that times the main thread's work (and lets the sampler count).
  void observeWork();

  SDLGameApp& app_;
  MainThreadSampler* sampler_;  // not owned; may be null or not running
  int rounds_;
  int framesPerBlock_;
  double workStart_ = 0.0;
  double workSum_ = 0.0;
};

#endif
