#ifndef KGE_BENCH_GAME_SECTIONS_H
#define KGE_BENCH_GAME_SECTIONS_H

#include <vector>

class FrameBench;
class MyApp;

// The measurements that run inside the real game's window (the sample content).
namespace GameSections {

// A new player with a fresh restore point, current from now on.
void startPlayer(MyApp& app, FrameBench& bench);
// Each journey location shown alone on the stack, against the empty frame; prints one
// line each and the busiest at the end.
void scenes(FrameBench& bench, const std::vector<int>& locationIds);
// `labels` text labels of `glyphs` glyphs against the empty frame.
void text(FrameBench& bench, int labels, int glyphs);
// `count` sprites as image widgets against the same sprites drawn by the screen itself.
void widgets(FrameBench& bench, int count);

}  // namespace GameSections

#endif
