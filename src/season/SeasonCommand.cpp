/*
 * Runs the season command: it checks the options, then either plays one season and prints or
 * exports it, or plays many and reports each team's odds. The many-season path gathers an
 * OddsTally through PlaySeasons and hands it to WriteOdds, to the tally output, or to both.
 * Refused options return 2 before any season is played; a failure while playing or exporting a
 * single season returns 1.
 */
#include "season/SeasonCommand.h"

#include <cstdio>
#include <ostream>
#include <thread>

#include "platform/Format.h"
#include "platform/ProgressLine.h"
#include "platform/Proportion.h"
#include "platform/ShownWord.h"
#include "season/OddsTallyFile.h"
#include "season/SeasonExport.h"
#include "season/SeasonJson.h"
#include "season/SeasonOdds.h"
#include "season/SeasonText.h"
#include "session/Cricsheet.h"
#include "session/MatchPlayer.h"
#include "session/Seed.h"
#include "session/TallyOutput.h"

namespace season {

namespace {

using platform::Format;

// Shares are fractions, shown as percentages: 0.125 with bounds 0.08 and 0.19 gives " 12.5% (
// 8.0- 19.0)". The fixed widths keep the columns of WriteOdds aligned.
std::string PercentText(const platform::Proportion& p) {
  return Format("%5.1f%% (%5.1f-%5.1f)", p.share * 100, p.low * 100, p.high * 100);
}

// Up to 999.99 each figure takes six characters, so the whole text is 22 wide, exactly the column
// WriteOdds gives it.
std::string MeanText(const Mean& m) {
  return Format("%6.2f (%6.2f-%6.2f)", m.value, m.low, m.high);
}

// All three figures are percentages from 0 to 100, not fractions.
nlohmann::ordered_json ProportionJson(const platform::Proportion& p) {
  return {{"percent", p.share * 100}, {"low", p.low * 100}, {"high", p.high * 100}};
}

nlohmann::ordered_json MeanJson(const Mean& m) {
  return {{"mean", m.value}, {"low", m.low}, {"high", m.high}};
}

// The standard library reports 0 cores when it cannot tell; one thread is used then. Otherwise the
// count is capped at the limit that --threads also has.
int DefaultThreads() {
  const unsigned cores = std::thread::hardware_concurrency();
  return cores == 0 ? 1 : static_cast<int>(std::min<unsigned>(cores, kMostSeasonThreads));
}

}  // namespace

// Writes one line of JSON or a text table from the same figures. The index of a team in the tally
// is its team number, which TeamName turns into a name.
void WriteOdds(session::Competition competition, std::uint64_t seed, std::uint64_t first,
               const OddsTally& tally, bool json, std::ostream& out) {
  const std::uint64_t n = tally.seasons;
  if (json) {
    nlohmann::ordered_json teams = nlohmann::ordered_json::array();
    for (std::size_t t = 0; t < tally.teams.size(); ++t) {
      const TeamOdds& odds = tally.teams[t];
      teams.push_back({{"team", TeamName(competition, static_cast<int>(t))},
                       {"title", ProportionJson(platform::Wilson(odds.titles, n))},
                       {"playoffs", ProportionJson(platform::Wilson(odds.playoffs, n))},
                       {"points", MeanJson(MeanOf(odds.points, odds.pointsSquared, n))},
                       {"position", MeanJson(MeanOf(odds.position, odds.positionSquared, n))}});
    }
    // The seed is written as a string because many JSON readers hold numbers as doubles, which are
    // exact only up to 2^53, while a seed has 64 bits.
    nlohmann::ordered_json odds{{"competition", CompetitionWord(competition)},
                                {"seed", std::to_string(seed)}};
    if (first != 0) odds["first"] = first;
    odds["seasons"] = n;
    odds["teams"] = std::move(teams);
    out << odds.dump() << '\n';
    return;
  }
  out << session::InfoOf(competition).name << ": " << n << " seasons (seed " << seed << ")\n";
  // The range includes both ends: first 100 with 50 seasons reads "Seasons 100 to 149".
  if (first != 0) {
    out << "Seasons " << first << " to " << first + n - 1 << " of the run (--first " << first
        << ")\n";
  }
  out << '\n'
      << Format("  %-14s %-22s %-22s %-22s %s\n", "", "title % (95%)", "play-offs % (95%)",
                "points (95%)", "position (95%)");
  for (std::size_t t = 0; t < tally.teams.size(); ++t) {
    const TeamOdds& odds = tally.teams[t];
    out << Format("  %-14s %-22s %-22s %-22s %s\n",
                  TeamName(competition, static_cast<int>(t)).c_str(),
                  PercentText(platform::Wilson(odds.titles, n)).c_str(),
                  PercentText(platform::Wilson(odds.playoffs, n)).c_str(),
                  MeanText(MeanOf(odds.points, odds.pointsSquared, n)).c_str(),
                  MeanText(MeanOf(odds.position, odds.positionSquared, n)).c_str());
  }
}

int RunSeasonCommand(std::string_view competitionWord, const SeasonCommandOptions& options,
                     std::ostream& out, std::ostream& err) {
  const auto competition = session::ParseCompetition(competitionWord);
  if (!competition) {
    err << "dicecricket: unknown competition '" << platform::ShownWord(competitionWord)
        << "'; choose test, odi, bbl or ipl\n";
    return 2;
  }
  // Without a given seed a fresh one is drawn once, and everything below uses that same value.
  const std::uint64_t seed = options.seed ? *options.seed : session::FreshSeed();

  if (options.seasons) {
    if (*options.seasons < 1 || *options.seasons > kMostSeasons) {
      err << "dicecricket: --seasons must be from 1 to " << kMostSeasons << '\n';
      return 2;
    }
    if (options.threads && (*options.threads < 1 || *options.threads > kMostSeasonThreads)) {
      err << "dicecricket: --threads must be from 1 to " << kMostSeasonThreads << '\n';
      return 2;
    }
    if (options.cricsheetDir) {
      err << "dicecricket: --cricsheet writes one season; leave out --seasons\n";
      return 2;
    }
    // The range check above makes this cast to unsigned harmless for the count.
    const auto count = static_cast<std::uint64_t>(*options.seasons);
    const auto first = static_cast<std::uint64_t>(options.first.value_or(0));
    session::TallyOutput tallyOut(options.tally);
    // Asked before the seasons are played, so a refused tally costs no playing time.
    if (const std::string refusal = tallyOut.Refusal("seasons", first, count); !refusal.empty()) {
      err << "dicecricket: " << refusal << '\n';
      return 2;
    }
    std::optional<platform::ProgressLine> progress;
    if (options.showProgress) progress.emplace(err, count, "seasons");
    // The progress callback refers to the local above, which outlives this call. Without progress
    // a null function is passed.
    const OddsTally tally =
        PlaySeasons(*competition, seed, count, options.threads.value_or(DefaultThreads()), first,
                    progress ? std::function<void(std::uint64_t)>(
                                   [&progress](std::uint64_t done) { progress->Show(done); })
                             : nullptr);
    // The progress line is cleared before the report is written, so the two don't mix on a
    // terminal.
    if (progress) progress->Clear();
    if (!tallyOut.replacesReport()) WriteOdds(*competition, seed, first, tally, options.json, out);
    const session::ShardStamp stamp{"seasons",        options.build, *competition, {},
                                    {"dice", "dice"}, seed,          first,        count};
    return tallyOut.Finish(stamp, TallyJson(tally), out, err);
  }
  // These options have no meaning for a single season. Only the first one found is named: with
  // both --first and --tally given, the message names --first.
  if (options.threads || options.first || options.tally) {
    err << "dicecricket: "
        << (options.threads ? "--threads"
            : options.first ? "--first"
                            : "--tally")
        << " goes with --seasons\n";
    return 2;
  }

  // Everything that can be found wrong with the export is found before the season is played.
  SeasonOptions play;
  if (options.cricsheetDir) {
    std::string error;
    const std::optional<std::string> date = session::ExportDate(error);
    if (date) play = CricsheetOptions(*date);
    // Without a date the folder check is skipped, so the error still holds the date's message.
    if (!date || !CheckExportFolder(*options.cricsheetDir, error)) {
      err << "dicecricket: " << error << '\n';
      return 2;
    }
  }
  SeasonResult season;
  // Nothing has been written to `out` yet, so a season that fails leaves only the message on
  // `err`.
  try {
    session::MatchPlayer player;
    season = PlaySeason(player, *competition, seed, play);
  } catch (const std::runtime_error& e) {
    err << "dicecricket: " << e.what() << '\n';
    return 1;
  }
  // The export comes before the report: if it fails, the command returns 1 and prints no season.
  if (options.cricsheetDir) {
    std::string error;
    if (!ExportSeason(season, *options.cricsheetDir, error)) {
      err << "dicecricket: " << error << '\n';
      return 1;
    }
  }
  if (options.json) {
    out << SeasonJson(season).dump() << '\n';
  } else {
    WriteSeason(season, out);
  }
  return 0;
}

}  // namespace season
