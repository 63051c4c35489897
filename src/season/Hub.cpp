/*
 * Maps each season step to its fixed word, with "hub" for a value outside the enum.
 */
#include "season/Hub.h"

namespace season {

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
