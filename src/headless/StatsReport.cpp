/*
 * Prints a finished stats run either as text for a terminal or as one JSON document. WriteText and
 * WriteJson read the same tally through shared helpers for team names, ways of winning, replay
 * commands and histogram bars, so the two forms agree on what they show. The report is only read.
 * In both, a distribution or best performance that holds nothing must be recognised before its
 * numbers are used, because an empty one answers 0 for its mean, percentiles and extremes.
 */
#include "headless/StatsReport.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <ostream>
#include <string>

#include <nlohmann/json.hpp>

#include "headless/StatsRun.h"
#include "platform/Format.h"
#include "platform/Ordinal.h"
#include "session/QuickMatch.h"

namespace headless {

namespace {

using platform::Format;

// Histogram tries wider and wider bars until no more than this many cover the totals.
constexpr int kMostBars = 16;
// Equal to the 40-column field that WriteHistogram pads the marks to; change both together or the
// counts after the bars fall out of line.
constexpr std::uint64_t kLongestBar = 40;

// A side is 0 or 1 within the fixture, while team1 and team2 are positions in the competition's
// list of names, so a side has to go through the fixture first.
std::string TeamName(const StatsReport& report, int side) {
  const session::CompetitionInfo& info = session::InfoOf(report.fixture.competition);
  const int team = side == 0 ? report.fixture.team1 : report.fixture.team2;
  return std::string(info.displayNames[static_cast<std::size_t>(team)]);
}

// The side batting in an innings: the first team in the 1st and 3rd.
int BattingSide(int innings) { return innings % 2 == 1 ? 0 : 1; }

// Follows "by" in the text labels and stands as the "by" value in the JSON, so a change of wording
// reaches both. ByInnings takes the default branch, as would a kind added later.
const char* KindWord(WinKind kind) {
  switch (kind) {
    case WinKind::ByRuns:
      return "runs";
    case WinKind::ByWickets:
      return "wickets";
    default:
      return "an innings";
  }
}

// Only a margin of 1 is singular: 1 gives "1 run" and 12 gives "12 runs". An innings win counts
// its margin in runs, as in "an innings and 12 runs".
std::string MarginText(WinKind kind, int margin) {
  switch (kind) {
    case WinKind::ByRuns:
      return Format("%d run%s", margin, margin == 1 ? "" : "s");
    case WinKind::ByWickets:
      return Format("%d wicket%s", margin, margin == 1 ? "" : "s");
    default:
      return Format("an innings and %d run%s", margin, margin == 1 ? "" : "s");
  }
}

// The `sim` command that replays match `index` of the run.
std::string ReplayCommand(const StatsReport& report, std::uint64_t index) {
  const session::CompetitionInfo& info = session::InfoOf(report.fixture.competition);
  std::string competition(info.name);
  // The lambda takes an unsigned char because std::tolower is undefined for negative values other
  // than EOF, which a plain char can hold.
  std::transform(competition.begin(), competition.end(), competition.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  // The seed printed is the one derived for this match, not the run's own. PlayMatches derives it
  // the same way from the same index, which is what lets a single match be replayed alone. The
  // captains' words are added because the match was played under them.
  return Format("dicecricket sim %s %d %d --seed %llu", competition.c_str(), report.fixture.team1,
                report.fixture.team2,
                static_cast<unsigned long long>(DerivedSeed(report.fixture.seed, index))) +
         session::CaptainWords(report.fixture.captains);
}

std::uint64_t Outcomes(const Tally& tally, Outcome outcome) {
  return tally.outcomes[static_cast<std::size_t>(outcome)];
}

// Shares are of all matches played, ties and matches without a result included, so the two teams'
// shares need not add up to 100%.
void WriteOutcomes(const StatsReport& report, std::ostream& out) {
  const Tally& t = report.tally;
  out << Format("  %-24s %8s %7s   %s\n", "", "matches", "%", "95% interval");
  const auto row = [&](const std::string& label, std::uint64_t n) {
    // The proportion comes back in fractions of 1 and is scaled for printing: 25 wins in 100
    // matches show a share of 25.0%.
    const Proportion p = Wilson(n, t.matches);
    out << Format("  %-24s %8llu %6.1f%%   %5.1f%% - %5.1f%%\n", label.c_str(),
                  static_cast<unsigned long long>(n), 100 * p.share, 100 * p.low, 100 * p.high);
  };
  row(TeamName(report, 0) + " won", Outcomes(t, Outcome::FirstTeam));
  row(TeamName(report, 1) + " won", Outcomes(t, Outcome::SecondTeam));
  row("Tied", Outcomes(t, Outcome::Tie));
  // This row appears only when it has something to count; the JSON form writes its noResult entry
  // even at zero.
  if (Outcomes(t, Outcome::NoResult) != 0) row("No result", Outcomes(t, Outcome::NoResult));
}

// Each row describes only the matches that reached that innings. If 100 matches were played and 60
// had a fourth innings, the mean in the fourth row is over those 60.
void WriteTotals(const StatsReport& report, std::ostream& out) {
  out << Format("\n  %-24s %7s %7s %6s %6s %7s %8s\n", "Innings totals", "mean", "median", "10th",
                "90th", "lowest", "highest");
  for (int i = 1; i <= 4; ++i) {
    const Distribution& d = report.tally.totals[static_cast<std::size_t>(i - 1)];
    // An innings that no match reached has no row, rather than a row of zeros.
    if (d.count() == 0) continue;
    const std::string label = platform::Ordinal(i) + ": " + TeamName(report, BattingSide(i));
    out << Format("  %-24s %7.1f %7d %6d %6d %7d %8d\n", label.c_str(), d.Mean(), d.Percentile(50),
                  d.Percentile(10), d.Percentile(90), d.Lowest(), d.Highest());
  }
}

// The typical margin is the median by nearest rank, so it is a margin that really occurred: for
// wins by 10, 20, 30 and 40 runs it is 20, not 25.
void WriteWins(const StatsReport& report, std::ostream& out) {
  out << Format("\n  %-24s %8s   %s\n", "How the wins came", "matches", "typical margin");
  for (int side = 0; side < 2; ++side) {
    for (WinKind kind : {WinKind::ByRuns, WinKind::ByWickets, WinKind::ByInnings}) {
      const Distribution& d =
          report.tally.margins[static_cast<std::size_t>(side)][static_cast<std::size_t>(kind)];
      // Without this check a way of winning that never happened would be listed with a margin of
      // 0.
      if (d.count() == 0) continue;
      const std::string label = TeamName(report, side) + " by " + KindWord(kind);
      out << Format("  %-24s %8llu   %s\n", label.c_str(),
                    static_cast<unsigned long long>(d.count()),
                    MarginText(kind, d.Percentile(50)).c_str());
    }
  }
}

void WriteBest(const StatsReport& report, std::ostream& out) {
  const Tally& t = report.tally;
  out << '\n';
  // An innings number of 0 marks a performance that was never set, since real innings count from
  // 1. The same test guards the bowling line below.
  if (t.topScore.innings != 0) {
    out << Format("  Highest score: %d (%d balls), %s (%s), %s innings\n", t.topScore.runs,
                  t.topScore.balls, t.topScore.name.c_str(),
                  TeamName(report, t.topScore.side).c_str(),
                  platform::Ordinal(t.topScore.innings).c_str())
        << "    replay: " << ReplayCommand(report, t.topScoreMatch) << '\n';
  }
  if (t.bestBowling.innings != 0) {
    out << Format("  Best bowling: %d/%d, %s (%s), %s innings\n", t.bestBowling.wickets,
                  t.bestBowling.runs, t.bestBowling.name.c_str(),
                  TeamName(report, t.bestBowling.side).c_str(),
                  platform::Ordinal(t.bestBowling.innings).c_str())
        << "    replay: " << ReplayCommand(report, t.bestBowlingMatch) << '\n';
  }
}

// Draws the first innings alone, which side 0 bats in, so the heading can name one team.
void WriteHistogram(const StatsReport& report, std::ostream& out) {
  const std::vector<HistogramBar> bars = Histogram(report.tally.totals[0]);
  // Past this point at least one bar holds a match, so the largest count found below is not 0 and
  // can be divided by.
  if (bars.empty()) return;
  std::uint64_t most = 0;
  for (const HistogramBar& bar : bars) most = std::max(most, bar.matches);
  out << "\n  First-innings totals (" << TeamName(report, 0) << ")\n";
  // Lengths are relative to the fullest bar. With a largest count of 200, a bar of 50 matches gets
  // 50 * 40 / 200 = 10 marks, and a bar of 3 works out at 0 and is raised to 1. Multiplying before
  // dividing matters, as 50 / 200 would already be 0 in whole numbers.
  for (const HistogramBar& bar : bars) {
    // Any match at all shows as at least one mark.
    const std::uint64_t length =
        bar.matches == 0 ? 0 : std::max<std::uint64_t>(1, bar.matches * kLongestBar / most);
    // Bars one run wide are labelled with the single total instead of a range such as "87-87".
    const std::string range =
        bar.from == bar.to ? std::to_string(bar.from) : Format("%d-%d", bar.from, bar.to);
    out << Format("  %9s | %-40s %llu\n", range.c_str(), std::string(length, '#').c_str(),
                  static_cast<unsigned long long>(bar.matches));
  }
}

// The caller must have checked that the performance is set. The order of the assignments is the
// order of the keys in the output, because ordered_json keeps insertion order.
nlohmann::ordered_json PerformanceJson(const StatsReport& report, const Performance& p,
                                       std::uint64_t match, bool bowling) {
  nlohmann::ordered_json j;
  j["name"] = p.name;
  j["team"] = TeamName(report, p.side);
  j["innings"] = p.innings;
  if (bowling) {
    j["wickets"] = p.wickets;
    j["runs"] = p.runs;
  } else {
    j["runs"] = p.runs;
    j["balls"] = p.balls;
  }
  // Numbered from 1 for the reader, while the seed and the replay command use the index from 0:
  // index 41 is written as match 42 with the seed derived from 41.
  j["match"] = match + 1;
  j["seed"] = DerivedSeed(report.fixture.seed, match);
  j["replay"] = ReplayCommand(report, match);
  return j;
}

}  // namespace

// Bars start at multiples of their width, and empty ones between the lowest and highest totals are
// kept, so gaps in the totals stay visible.
std::vector<HistogramBar> Histogram(const Distribution& totals) {
  std::vector<HistogramBar> bars;
  if (totals.count() == 0) return bars;
  const int lowest = totals.Lowest();
  const int highest = totals.Highest();
  int width = 1;
  // Takes the first step that needs few enough bars. For totals from 87 to 412, a step of 20 needs
  // 20 - 4 + 1 = 17 bars, one too many, and 25 needs 16 - 3 + 1 = 14, so the width is 25.
  for (int step : {1, 2, 5, 10, 20, 25, 50, 100, 200, 250, 500, 1000, 2000, 5000}) {
    width = step;
    if ((highest / step - lowest / step + 1) <= kMostBars) break;
  }
  // Rounds the lowest total down to a multiple of the width: 87 with a width of 25 starts at 75,
  // and the last bar is 400-424. Totals are never negative here, because a Distribution counts
  // from 0, so the division does round down.
  for (int from = lowest / width * width; from <= highest; from += width) {
    bars.push_back({from, from + width - 1, totals.CountBetween(from, from + width - 1)});
  }
  return bars;
}

void WriteText(const StatsReport& report, std::ostream& out) {
  const Tally& t = report.tally;
  const session::CompetitionInfo& info = session::InfoOf(report.fixture.competition);
  out << info.name << ": " << TeamName(report, 0) << " v " << TeamName(report, 1) << ", "
      << t.matches << " matches (seed " << report.fixture.seed << ")\n";
  if (report.first != 0) {
    // The last number is inclusive and comes from the matches asked for, not those played: 500
    // matches from 1000 read "Matches 1000 to 1499" even if the run stopped early.
    out << "Matches " << report.first << " to " << report.first + report.matchesAsked - 1
        << " of the run (--first " << report.first << ")\n";
  }
  if (session::HasCaptains(report.fixture)) {
    out << "Captains: " << TeamName(report, 0) << " " << session::NameOf(report.fixture.captains[0])
        << ", " << TeamName(report, 1) << " " << session::NameOf(report.fixture.captains[1])
        << '\n';
  }
  if (report.stoppedEarly) {
    out << "Stopped early: " << t.matches << " of " << report.matchesAsked << " matches played\n";
  }
  // A run stopped before its first match ends with the heading lines; the sections below would
  // have no matches to take shares of.
  if (t.matches == 0) return;
  out << '\n';
  WriteOutcomes(report, out);
  WriteTotals(report, out);
  WriteWins(report, out);
  WriteBest(report, out);
  WriteHistogram(report, out);
}

void WriteJson(const StatsReport& report, std::ostream& out) {
  const Tally& t = report.tally;
  nlohmann::ordered_json j;
  j["competition"] = session::InfoOf(report.fixture.competition).name;
  // Two plain strings in braces become a JSON array; the library builds an object only when every
  // element is a pair that starts with a string.
  j["teams"] = {TeamName(report, 0), TeamName(report, 1)};
  j["seed"] = report.fixture.seed;
  if (report.first != 0) j["first"] = report.first;
  if (session::HasCaptains(report.fixture)) {
    j["captains"] = {std::string(session::NameOf(report.fixture.captains[0])),
                     std::string(session::NameOf(report.fixture.captains[1]))};
  }
  j["matchesAsked"] = report.matchesAsked;
  j["matches"] = t.matches;
  j["stoppedEarly"] = report.stoppedEarly;
  // Shares and bounds stay fractions of 1 here, unlike the percentages of the text form.
  const auto share = [&t](std::uint64_t n) {
    const Proportion p = Wilson(n, t.matches);
    return nlohmann::ordered_json{
        {"matches", n}, {"share", p.share}, {"low", p.low}, {"high", p.high}};
  };
  j["results"] = {{"firstTeamWon", share(Outcomes(t, Outcome::FirstTeam))},
                  {"secondTeamWon", share(Outcomes(t, Outcome::SecondTeam))},
                  {"tied", share(Outcomes(t, Outcome::Tie))},
                  {"noResult", share(Outcomes(t, Outcome::NoResult))}};
  // Made an array before anything is added, so that a run without innings gives [] and not null.
  // The wins and the histogram below do the same.
  j["innings"] = nlohmann::ordered_json::array();
  for (int i = 1; i <= 4; ++i) {
    const Distribution& d = t.totals[static_cast<std::size_t>(i - 1)];
    // Skipped innings leave no gap marker, so a reader must go by each entry's "innings" number
    // and not by its place in the list.
    if (d.count() == 0) continue;
    j["innings"].push_back({{"innings", i},
                            {"batting", TeamName(report, BattingSide(i))},
                            {"matches", d.count()},
                            {"mean", d.Mean()},
                            {"median", d.Percentile(50)},
                            {"p10", d.Percentile(10)},
                            {"p90", d.Percentile(90)},
                            {"lowest", d.Lowest()},
                            {"highest", d.Highest()}});
  }
  j["wins"] = nlohmann::ordered_json::array();
  for (int side = 0; side < 2; ++side) {
    for (WinKind kind : {WinKind::ByRuns, WinKind::ByWickets, WinKind::ByInnings}) {
      const Distribution& d =
          t.margins[static_cast<std::size_t>(side)][static_cast<std::size_t>(kind)];
      if (d.count() == 0) continue;
      j["wins"].push_back({{"team", TeamName(report, side)},
                           {"by", KindWord(kind)},
                           {"matches", d.count()},
                           {"typicalMargin", d.Percentile(50)}});
    }
  }
  // A default-constructed value is JSON null, so the key is present even when no performance was
  // recorded.
  j["highestScore"] = t.topScore.innings == 0
                          ? nlohmann::ordered_json()
                          : PerformanceJson(report, t.topScore, t.topScoreMatch, false);
  j["bestBowling"] = t.bestBowling.innings == 0
                         ? nlohmann::ordered_json()
                         : PerformanceJson(report, t.bestBowling, t.bestBowlingMatch, true);
  j["firstInningsTotals"] = nlohmann::ordered_json::array();
  for (const HistogramBar& bar : Histogram(t.totals[0])) {
    j["firstInningsTotals"].push_back(
        {{"from", bar.from}, {"to", bar.to}, {"matches", bar.matches}});
  }
  out << j.dump(2) << '\n';
}

}  // namespace headless
