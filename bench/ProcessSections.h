#ifndef KGE_BENCH_PROCESS_SECTIONS_H
#define KGE_BENCH_PROCESS_SECTIONS_H

#include <string>
#include <vector>

// The measurements that need a process of their own.
namespace ProcessSections {

// This program started again as the game (`--first-frame <fd>`): from before the start
// to the first frame drawn, each time with an empty save folder.
void startUp(const std::string& self, int rounds);
// The child side: the game's own start-up; writes the monotonic clock and the process's
// CPU time (ms) to fd at the first frame drawn and ends the process.
int runUntilFirstFrame(int fd);
// Peak resident memory of each harness scenario run (one save folder for the whole list,
// in order, as a player's run); prints each and the highest.
void peakMemory(const std::string& harness, const std::vector<std::string>& scenarios);

}  // namespace ProcessSections

#endif
