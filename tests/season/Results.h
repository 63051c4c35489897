#pragma once

#include <optional>
#include <vector>

#include "season/MatchResult.h"

namespace seasontest {

// A played match made up by hand: home v away, home batting first.
inline season::MatchResult Result(int home, int away, std::optional<int> winner,
                                  std::vector<season::InningsScore> innings = {},
                                  season::Stage stage = season::Stage::League) {
  season::MatchResult match;
  match.fixture = {1, stage, 0, home, away};
  match.batFirst = home;
  match.batSecond = away;
  match.winner = winner;
  match.innings = std::move(innings);
  return match;
}

}  // namespace seasontest
