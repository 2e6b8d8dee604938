/*
 * Straight-line easing: 250 of 1000 gives 0.25; total must be non-zero.
 */
#include "Actions/TinyDuration.h"

float linearEasing(float elapsed, float total, float parameter) {
  (void)parameter;
  return elapsed / total;
}
