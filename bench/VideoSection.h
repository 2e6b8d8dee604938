#ifndef KGE_BENCH_VIDEO_SECTION_H
#define KGE_BENCH_VIDEO_SECTION_H

#include <string>

// The video kit's decoding (Theora decode and colour conversion, one thread) in each
// output mode against ffmpeg decoding the same clip with one thread into its own picture
// format: CPU time of `loops` passes over the clip, side by side in each round. Prints
// kit speed / ffmpeg speed.
void benchVideo(const std::string& clip, int rounds, int loops);

#endif
