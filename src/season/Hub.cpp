/*
 * Turns a chance and a season step into the short texts the hub shows, from the value alone and
 * with no state kept.
 */
#include "season/Hub.h"

#include <cmath>

namespace season {

std::string ChanceText(double chance) {
  if (chance <= 0) return "0%";
  if (chance >= 1) return "100%";
  const long percent = std::lround(chance * 100);
  // 0.004 rounds to 0 and reads "<1%"; 0.996 rounds to 100 and reads ">99%".
  if (percent < 1) return "<1%";
  if (percent > 99) return ">99%";
  return std::to_string(percent) + "%";
}

std::string StepWord(Step step) {
  switch (step) {
    case Step::Hub:
      return "hub";
    case Step::Toss:
      return "toss";
    case Step::Playing:
      return "playing";
    case Step::SuperOver:
      return "superOver";
    case Step::Finished:
      return "finished";
  }
  return "hub";
}

}  // namespace season
