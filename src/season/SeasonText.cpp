/*
 * Turns a played season into the plain text the command prints, and supplies the small wordings
 * (names, scores, results, replay commands) it is built from. WriteSeason sets the order: groups,
 * league matches, tables, qualifiers, play-offs, champions, leaders. It goes through the matches
 * twice, so that the play-offs come below the tables that decide who is in them. Scores put
 * wickets before runs throughout, and teams are passed around as indexes that become names only
 * when written.
 */
#include "season/SeasonText.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <ostream>

#include "platform/FixedDecimal.h"
#include "platform/Format.h"
#include "session/QuickMatch.h"

namespace season {

namespace {

using platform::Format;

// Every innings a side played, joined: "10/250 (80.2) & 4/201 (60.0)".
std::string ScoresOf(const MatchResult& match, int team) {
  std::string text;
  for (const InningsScore& innings : match.innings) {
    // Innings keep the order of the match's list, so a side that batted twice has its first score
    // first.
    if (innings.team != team) continue;
    if (!text.empty()) text += " & ";
    text += ScoreText(innings.runs, innings.wickets, innings.balls);
  }
  return text.empty() ? "did not bat" : text;
}

std::string SideText(session::Competition competition, const MatchResult& match, int team) {
  return TeamName(competition, team) + " " + ScoresOf(match, team);
}

// Shows the last pair alone, the super over that settled the match, as in "1/12 (1.0) v 0/9
// (1.0)". There must be at least one pair, since back() on an empty list is undefined; ResultLine
// checks this before calling.
std::string SuperOverScores(const MatchResult& match) {
  const SuperOverPair& last = match.superOvers.back();
  std::string text;
  for (const SuperOverInnings& over : last) {
    if (!text.empty()) text += " v ";
    text += ScoreText(over.runs, over.wickets, static_cast<int>(over.balls.size()));
  }
  return text;
}

// Where the sides of a play-off go next, by its stage: the winner, then the loser (empty for
// out).
struct Path {
  Stage stage;
  const char* winner;
  const char* loser;
};
// League and group matches have no row here, and WritePath writes nothing for a stage it does not
// find.
constexpr std::array<Path, 8> kPaths{{
    {Stage::Qualifier1, "to the final", "to Qualifier 2"},
    {Stage::Eliminator, "to Qualifier 2", ""},
    {Stage::Qualifier2, "to the final", ""},
    {Stage::Qualifier, "to the final", "to the Challenger"},
    {Stage::Knockout, "to the Challenger", ""},
    {Stage::Challenger, "to the final", ""},
    {Stage::SemiFinal, "to the final", ""},
    {Stage::Final, "champions", ""},
}};

void WritePath(session::Competition competition, const MatchResult& match, std::ostream& out) {
  for (const Path& path : kPaths) {
    if (path.stage != match.fixture.stage) continue;
    // Tested before any name is looked up, because both the winner and the loser are dereferenced
    // below. A match without a winner is worded as a shared title whatever its stage, so it is
    // meant for a final.
    if (!match.winner) {
      out << "      -> joint champions\n";
      return;
    }
    out << "      -> " << TeamName(competition, *match.winner) << ' ' << path.winner;
    if (*path.loser != '\0') {
      out << "; " << TeamName(competition, *match.Loser()) << ' ' << path.loser;
    }
    out << '\n';
  }
}

void WriteMatch(session::Competition competition, const MatchResult& match, std::ostream& out) {
  const Fixture& f = match.fixture;
  out << Format("  %2d  ", f.number);
  if (f.group != 0) out << "Group " << f.group << ": ";
  out << TeamName(competition, f.home) << " v " << TeamName(competition, f.away) << ": "
      << ResultLine(competition, match) << '\n'
      << "      toss: " << TeamName(competition, match.TossWinner()) << ", "
      << (match.tossBat ? "bat" : "field") << "; replay: " << ReplayLine(competition, match)
      << '\n';
}

void WriteTable(session::Competition competition, const LeagueTable& table, std::ostream& out) {
  const PointsRules& rules = table.rules();
  // Group 0 marks the single league table; otherwise the group is a letter that can be printed as
  // it is.
  if (table.group() != 0) {
    out << "\nGroup " << table.group() << '\n';
  } else {
    out << "\nTable after the league\n";
  }
  // The widths here match those of the row format below, so a column changed in one must be
  // changed in the other. The last heading follows the same byPercentage flag that RateText uses
  // to choose the figure.
  out << Format("  %3s  %-14s %3s %3s %3s %3s %4s %8s\n", "Pos", "Team", "P", "W", "L", "T", "Pts",
                rules.byPercentage ? "PCT" : "NRR");
  // The position is the place in Ranked's order, counted from 1, so sides level on points still
  // get different numbers.
  int position = 0;
  for (const TableRow& row : table.Ranked()) {
    const std::string rate = RateText(row, rules);
    out << Format("  %3d  %-14s %3d %3d %3d %3d %4d %8s\n", ++position,
                  TeamName(competition, row.team).c_str(), row.played, row.won, row.lost, row.tied,
                  row.points, rate.c_str());
  }
  out << "  " << TieBreakText(rules) << '\n';
}

void WriteLeaders(const SeasonResult& season, std::ostream& out) {
  const Leaders leaders = LeadersOf(season);
  // `figure` turns a leader into the text of the value column, which lets one layout serve lists
  // with different figures. The string it returns lives until the end of the whole output
  // expression, so taking c_str() from it is valid.
  const auto write = [&](const char* title, const std::vector<Leader>& list, auto figure) {
    out << "\n" << title << '\n';
    for (const Leader& leader : list) {
      // Match numbers start at 1, so match 1 is matches[0]. This holds only while season.matches
      // is in number order without gaps.
      const MatchResult& match = season.matches[static_cast<std::size_t>(leader.match - 1)];
      out << Format("  %-22s %-14s %8s  match %2d: ", leader.player.c_str(),
                    TeamName(season.competition, leader.team).c_str(), figure(leader).c_str(),
                    leader.match)
          << ReplayLine(season.competition, match) << '\n';
    }
  };
  const auto number = [](const Leader& l) { return std::to_string(l.value); };
  write("Most runs", leaders.runs, number);
  write("Most wickets", leaders.wickets, number);
  // A value of 104 with second 58 is written "104* (58)" when not out, and "104 (58)" otherwise.
  write("Highest score", leaders.highestScore, [](const Leader& l) {
    return Format("%d%s (%d)", l.value, l.notOut ? "*" : "", l.second);
  });
  write("Best bowling", leaders.bestBowling,
        [](const Leader& l) { return Format("%d/%d", l.value, l.second); });
  write("Most sixes", leaders.sixes, number);
}

}  // namespace

std::string CompetitionWord(session::Competition competition) {
  std::string word(session::InfoOf(competition).name);
  // The cast to unsigned char comes first because tolower is undefined for negative values other
  // than EOF, and plain char may be signed.
  for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return word;
}

// `team` must be a valid index into the competition's display names; it is not checked here, and a
// negative one would become a huge index.
std::string TeamName(session::Competition competition, int team) {
  return std::string(session::InfoOf(competition).displayNames[static_cast<std::size_t>(team)]);
}

std::string ReplayLine(session::Competition competition, const MatchResult& match) {
  // Spaces are taken out so that each side stays a single word of the command: "New Zealand"
  // becomes "NewZealand".
  const auto word = [&](int team) {
    std::string name = TeamName(competition, team);
    name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
    return name;
  };
  if (match.playerCaptained) return {};
  // The sides go in batting order, not home and away. The captains' words are joined on without a
  // space in between.
  return "dicecricket sim " + CompetitionWord(competition) + " " + word(match.batFirst) + " " +
         word(match.batSecond) + " --seed " + std::to_string(match.seed) +
         session::CaptainWords(match.captains);
}

std::string RateText(const TableRow& row, const PointsRules& rules) {
  // The share is a fraction, so 0.625 is shown as a percentage of 62.5 with two decimals; the net
  // run rate is passed on unscaled.
  return rules.byPercentage ? platform::FixedDecimal<2>(PointsShare(row, rules).Value() * 100.0)
                            : SignedThreeDecimals(NetRunRate(row).Value());
}

// The arguments come runs first but the text has wickets first. The figure after the point is
// left-over balls, not tenths: 250 runs, 10 wickets and 482 balls give 482 / 6 = 80 and 482 % 6 =
// 2, so "10/250 (80.2)".
std::string ScoreText(int runs, int wickets, int balls) {
  return std::to_string(wickets) + "/" + std::to_string(runs) + " (" + std::to_string(balls / 6) +
         "." + std::to_string(balls % 6) + ")";
}

std::string TossLine(session::Competition competition, const MatchResult& match) {
  return TeamName(competition, match.TossWinner()) + " won the toss and chose to " +
         (match.tossBat ? "bat" : "field");
}

// There are three endings: no winner is a plain tie, a winner with super overs is a tie plus how
// it was settled, and the rest name the winner first with the card's margin. Both kinds of tie
// list the sides in batting order.
std::string ResultLine(session::Competition competition, const MatchResult& match) {
  if (!match.winner) {
    return SideText(competition, match, match.batFirst) + " tied with " +
           SideText(competition, match, match.batSecond);
  }
  const int winner = *match.winner;
  const int loser = *match.Loser();
  if (!match.superOvers.empty()) {
    return SideText(competition, match, match.batFirst) + " tied with " +
           SideText(competition, match, match.batSecond) + "; " + TeamName(competition, winner) +
           " won the super over (" + SuperOverScores(match) + ")";
  }
  return SideText(competition, match, winner) + " beat " + SideText(competition, match, loser) +
         " " + match.card.by;
}

std::string MarginText(session::Competition competition, const MatchResult& match) {
  if (!match.winner) return "Match tied";
  // Super overs are looked at before the card, whose margin is used only when the match was won
  // without them.
  if (!match.superOvers.empty())
    return TeamName(competition, *match.winner) + " won the super over";
  return match.card.margin;
}

void WriteSeason(const SeasonResult& season, std::ostream& out) {
  const session::Competition competition = season.competition;
  out << session::InfoOf(competition).name << " season (seed " << season.seed << ")\n";
  if (competition == session::Competition::ODI) {
    for (std::size_t g = 0; g < season.groups.size(); ++g) {
      // Groups have no stored letter here: index 0 is written as A and index 1 as B.
      out << "Group " << static_cast<char>('A' + g) << ":";
      const char* gap = " ";
      for (int team : season.groups[g]) {
        out << gap << TeamName(competition, team);
        gap = ", ";
      }
      out << '\n';
    }
  }
  out << "\nFixtures\n";
  for (const MatchResult& match : season.matches) {
    if (match.fixture.stage == Stage::League || match.fixture.stage == Stage::Group) {
      WriteMatch(competition, match, out);
    }
  }
  for (const LeagueTable& table : season.tables) WriteTable(competition, table, out);
  out << "\nPlay-offs\n  Qualified:";
  // The ODI's are the groups' first two, A1, B1, A2, B2; elsewhere the table's top sides.
  const bool groups = competition == session::Competition::ODI;
  for (std::size_t i = 0; i < season.playoffTeams.size(); ++i) {
    out << (i == 0 ? " " : ", ");
    if (groups) {
      // The list alternates between the groups: i = 2 gives 'A' + 0 and 2 / 2 + 1, so "A2", and i
      // = 3 gives "B2". The cast is needed because 'A' + i % 2 is a number and would print as one.
      out << static_cast<char>('A' + i % 2) << i / 2 + 1;
    } else {
      out << i + 1;
    }
    out << ' ' << TeamName(competition, season.playoffTeams[i]);
  }
  out << '\n';
  for (const MatchResult& match : season.matches) {
    const Stage stage = match.fixture.stage;
    if (stage == Stage::League || stage == Stage::Group) continue;
    out << "  " << StageTitle(stage) << '\n';
    WriteMatch(competition, match, out);
    WritePath(competition, match, out);
  }
  out << '\n';
  // Any count other than one reads the first two entries, so a shared title must come with two
  // champions in the list.
  if (season.champions.size() == 1) {
    out << "Champion: " << TeamName(competition, season.champions[0]) << '\n';
  } else {
    out << "Joint champions: " << TeamName(competition, season.champions[0]) << " and "
        << TeamName(competition, season.champions[1]) << '\n';
  }
  WriteLeaders(season, out);
}

}  // namespace season
