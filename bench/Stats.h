#ifndef KGE_BENCH_STATS_H
#define KGE_BENCH_STATS_H

#include <string>
#include <vector>

// Repeated measurements of one figure: the median is what the report quotes, the lowest
// and highest say how much the machine's other work disturbed it.
class Stats {
 public:
  void add(double value) { values_.push_back(value); }
  bool empty() const { return values_.empty(); }
  double median() const;
  double min() const;
  double max() const;
  // "median (min-max)" with the given number of decimals.
  std::string format(int decimals) const;

 private:
  std::vector<double> values_;
};

#endif
