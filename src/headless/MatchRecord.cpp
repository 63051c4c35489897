#include "headless/MatchRecord.h"

#include "cards/Batter.h"
#include "cards/Bowler.h"
#include "headless/MatchPlayer.h"
#include "innings/ODIScoring.h"
#include "innings/Scoring.h"
#include "innings/TestScoring.h"
#include "match/Tags.h"
#include "platform/Platform.h"

namespace headless {

namespace {

constexpr int kAllOut = 10;

// The innings controller in charge of the scoreboard, or nothing.
const cricket::InningsController* ControllerInCharge(const platform::Platform& p) {
  const platform::GameObject* scorer = p.FindWithTag(cricket::tag::kScorer);
  if (scorer == nullptr) return nullptr;
  const cricket::InningsController* candidates[] = {scorer->GetComponent<cricket::Scoring>(),
                                                    scorer->GetComponent<cricket::TestScoring>(),
                                                    scorer->GetComponent<cricket::ODIScoring>()};
  for (const cricket::InningsController* candidate : candidates) {
    if (candidate != nullptr && candidate->InCharge()) return candidate;
  }
  return nullptr;
}

}  // namespace

bool BetterScore(const Performance& a, const Performance& b) {
  if (b.innings == 0) return a.innings != 0;
  if (a.runs != b.runs) return a.runs > b.runs;
  return a.balls < b.balls;
}

bool BetterBowling(const Performance& a, const Performance& b) {
  if (b.innings == 0) return a.innings != 0;
  if (a.wickets != b.wickets) return a.wickets > b.wickets;
  return a.runs < b.runs;
}

void MatchRecord::AddInnings(const InningsEnd& end) {
  if (inningsPlayed >= static_cast<int>(innings.size())) return;
  const int batting = end.innings % 2 == 1 ? 0 : 1;
  InningsTotal& total = innings[static_cast<std::size_t>(inningsPlayed++)];
  total.side = batting;
  if (const cricket::InningsController* c = ControllerInCharge(end.platform)) {
    total.runs = c->totalRuns;
    total.wickets = c->wickets;
    total.balls = c->startBowler ? 0 : c->oversBowled * 6 + 6 - c->ballsLeft;
  }
  for (const platform::GameObject* object : end.platform.Objects()) {
    if (const auto* batter = object->GetComponent<cricket::Batter>()) {
      const Performance line{batter->batterName, batting, end.innings, batter->runs,
                             batter->ballsFaced, 0};
      if (BetterScore(line, topScore)) topScore = line;
    } else if (const auto* bowler = object->GetComponent<cricket::Bowler>()) {
      const Performance line{bowler->bowlerName,  1 - batting, end.innings,
                             bowler->runsAgainst, 0,           bowler->wickets};
      if (BetterBowling(line, bestBowling)) bestBowling = line;
    }
  }
}

void MatchRecord::Finish(cricket::Competition competition, bool finished) {
  outcome = Outcome::NoResult;
  if (!finished || inningsPlayed == 0) return;
  const bool test = competition == cricket::Competition::Test;
  std::array<int, 2> runs{};
  for (int i = 0; i < inningsPlayed; ++i) {
    const InningsTotal& total = innings[static_cast<std::size_t>(i)];
    runs[static_cast<std::size_t>(total.side)] += total.runs;
  }
  const InningsTotal& last = innings[static_cast<std::size_t>(inningsPlayed - 1)];
  if (runs[0] == runs[1]) {
    outcome = Outcome::Tie;
  } else if (runs[0] > runs[1]) {
    // The side batting first wins by defending its runs.
    outcome = Outcome::FirstTeam;
    kind = WinKind::ByRuns;
    margin = runs[0] - runs[1];
  } else if (test && last.side == 1 && last.balls == 0) {
    // Ahead before the fourth innings bowled a ball: the second team batted only once.
    outcome = Outcome::SecondTeam;
    kind = WinKind::ByInnings;
    margin = runs[1] - runs[0];
  } else {
    outcome = Outcome::SecondTeam;
    kind = WinKind::ByWickets;
    margin = kAllOut - last.wickets;
  }
}

}  // namespace headless
