/*
 * Compares CPU time for decoding one clip, in process through the Theora kit and in a forked
 * ffmpeg child. Each round runs ffmpeg once and then the kit in both output modes, and a ratio
 * uses the reference from its own round. The kit is timed by this thread's CPU clock and ffmpeg by
 * the child's resource usage, so waiting counts in neither. If ffmpeg fails, the kit's times are
 * still printed.
 */
#include "VideoSection.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "Clock.h"
#include "Stats.h"
#include "Theora/TheoraStreamDecoder.h"
#include "Theora/TheoraVideoClip.h"
#include "Theora/TheoraVideoFrame.h"

namespace {

// CPU milliseconds the kit spends decoding and converting every frame `loops` times.
double kitCpuMs(TheoraStreamDecoder& decoder, int outputMode, int loops, int* frames) {
  TheoraVideoFrame frame(decoder.getWidth(), decoder.getHeight(), decoder.getWidth());
  *frames = 0;
  const double start = threadCpuMs();
  for (int loop = 0; loop < loops; ++loop) {
    // The previous pass ran until no frame was left, so each pass has to start again from the
    // beginning.
    decoder.rewind();
    while (decoder.decodeFrame(frame, outputMode)) ++*frames;
  }
  return threadCpuMs() - start;
}

// CPU milliseconds (user + system) of ffmpeg decoding the clip `loops` times into raw
// pixels of the format; negative when it cannot run.
double ffmpegCpuMs(const std::string& clip, const char* pixelFormat, int loops) {
  // -stream_loop counts the repeats after the first pass: 8 loops need 7.
  const std::string extraLoops = std::to_string(loops - 1);
  const pid_t child = fork();
  if (child < 0) return -1.0;
  if (child == 0) {
    execlp("ffmpeg", "ffmpeg", "-nostdin", "-v", "error", "-threads", "1", "-stream_loop", extraLoops.c_str(),
           "-i", clip.c_str(), "-an", "-threads", "1", "-f", "rawvideo", "-pix_fmt", pixelFormat, "-y",
           "/dev/null", static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  rusage usage;
  // A child that could not start ffmpeg exits with 127 and so also gives -1.
  if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1.0;
  return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
         (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

}  // namespace

void benchVideo(const std::string& clip, int rounds, int loops) {
  struct Mode {
    const char* name;
    int outputMode;
  };
  const Mode modes[2] = {{"RGB", THEORA_OUTPUT_RGB}, {"Y'CbCr", THEORA_OUTPUT_YCBCR}};
  try {
    TheoraStreamDecoder decoder(clip);
    // Leaves audio work out, matching ffmpeg's -an.
    decoder.setAudioEnabled(false);
    // Playing time of all passes: 300 frames at 25 per second, 8 times, are 96 seconds.
    const double seconds = decoder.getNumFrames() / decoder.getFps() * loops;
    Stats kitMs[2], ratio[2], ffmpegMs;
    int frames = 0;
    for (int round = 0; round < rounds; ++round) {
      // The reference: ffmpeg's own decoder writing the pictures as it decodes them.
      const double reference = ffmpegCpuMs(clip, "yuv420p", loops);
      if (reference > 0.0) ffmpegMs.add(reference);
      for (int mode = 0; mode < 2; ++mode) {
        const double kit = kitCpuMs(decoder, modes[mode].outputMode, loops, &frames);
        kitMs[mode].add(kit);
        // Less time means more speed, so the reference goes on top: 900 ms against the kit's 600
        // ms gives 1.5, the kit being faster.
        if (reference > 0.0) ratio[mode].add(reference / kit);
      }
    }
    std::printf("bench: %-34s %s ms CPU for %d frames of %dx%d\n", "video ffmpeg -threads 1",
                ffmpegMs.format(1).c_str(), frames, decoder.getWidth(), decoder.getHeight());
    for (int mode = 0; mode < 2; ++mode) {
      std::printf("bench: video kit %-30s %s ms CPU (%.0f x real time); kit / ffmpeg speed %s x\n",
                  modes[mode].name, kitMs[mode].format(1).c_str(), seconds * 1e3 / kitMs[mode].median(),
                  ratio[mode].empty() ? "(no ffmpeg)" : ratio[mode].format(2).c_str());
    }
  } catch (const std::exception& error) {
    std::printf("bench: video clip %s does not open: %s\n", clip.c_str(), error.what());
  }
}
