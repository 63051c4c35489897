/*
 * Folds finished seasons into running records for each competition. Enter drives it: the season
 * goes on the list of seasons, then its matches feed the players' tallies, the short lists of best
 * days and totals, and the results of the player's side against its opponents. Players and
 * opponents are kept sorted and the best lists ordered and trimmed, so additions go through
 * PlayerOf, OpponentOf and Offer, which rely on that order to find the place. Fingerprint and
 * Holds let a caller tell whether a season is already listed before entering it.
 */
#include "season/RecordBook.h"

#include <algorithm>
#include <tuple>

#include "season/SeasonText.h"

namespace season {

namespace {

// Each gives one ordering a name of its own, so that Offer can take it as a plain function
// pointer.
bool BetterScore(const ScoreRecord& a, const ScoreRecord& b) { return IsBetter(a, b); }
bool BetterFigures(const FiguresRecord& a, const FiguresRecord& b) { return IsBetter(a, b); }
bool Higher(const TotalRecord& a, const TotalRecord& b) { return IsHigher(a, b); }
bool Lower(const TotalRecord& a, const TotalRecord& b) { return IsLower(a, b); }

// Level figures go to the earlier match, then (within a match) by the name and the side, as
// the season's leaders are split.
template <class Entry, class Better>
bool Ahead(const Entry& a, const Entry& b, Better better) {
  if (better(a, b)) return true;
  if (better(b, a)) return false;
  if (a.at.Before(b.at)) return true;
  if (b.at.Before(a.at)) return false;
  // A total has no player's name, so totals level in the same match are split by side alone.
  if constexpr (requires { a.name; }) {
    return std::tie(a.name, a.team) < std::tie(b.name, b.team);
  } else {
    return a.team < b.team;
  }
}

// Puts `entry` in the list at `at`: on the end, then swapped up to its place, which costs the
// page's module less than a vector insert of each kind.
template <class Entry>
typename std::vector<Entry>::iterator MovedUp(std::vector<Entry>& list,
                                              typename std::vector<Entry>::iterator at,
                                              Entry entry) {
  // Taken as an index before the push, which may reallocate the vector and leave `at` dangling.
  const auto place = at - list.begin();
  list.push_back(std::move(entry));
  for (auto i = list.end() - 1; i - list.begin() > place; --i) std::swap(*i, *(i - 1));
  return list.begin() + place;
}

// Keeps `entry` among the best kKept of the list, in order: one search for every kind of record.
template <class Entry>
void Offer(std::vector<Entry>& list, Entry entry, bool (*better)(const Entry&, const Entry&)) {
  // Offering 80 to 100, 90, 70, 60, 50 stops at index 2; it goes in there and 50 drops off the
  // end. An entry behind all five is turned away before the list is touched.
  std::size_t at = 0;
  while (at < list.size() && !Ahead(entry, list[at], better)) ++at;
  if (at >= RecordBook::kKept) return;
  MovedUp(list, list.begin() + static_cast<std::ptrdiff_t>(at), std::move(entry));
  if (list.size() > RecordBook::kKept) list.pop_back();
}

// Finds the player's record or makes an empty one in its sorted place. The reference points into
// the vector, so it holds only until the next call that adds a player.
PlayerRecord& PlayerOf(CompetitionRecord& book, int team, const std::string& name) {
  const auto key = [](const PlayerRecord& p) { return std::tie(p.team, p.name); };
  const auto at = std::lower_bound(
      book.players.begin(), book.players.end(), std::tie(team, name),
      [&](const PlayerRecord& p, const std::tuple<const int&, const std::string&>& wanted) {
        return key(p) < wanted;
      });
  // lower_bound gives the first record not before the wanted one, which may be another player's or
  // the end, so a match has to be confirmed.
  if (at != book.players.end() && at->team == team && at->name == name) return *at;
  PlayerRecord fresh;
  fresh.name = name;
  fresh.team = team;
  return *MovedUp(book.players, at, std::move(fresh));
}

OpponentRecord& OpponentOf(CompetitionRecord& book, int side, int opponent) {
  const auto at =
      std::find_if(book.opponents.begin(), book.opponents.end(), [&](const OpponentRecord& o) {
        return std::tie(o.side, o.opponent) >= std::tie(side, opponent);
      });
  // The search stops at the first pair not before the wanted one: either the pair itself or the
  // place where a new one, with all counts at zero, keeps the order.
  if (at != book.opponents.end() && at->side == side && at->opponent == opponent) return *at;
  return *MovedUp(book.opponents, at, OpponentRecord{side, opponent});
}

void EnterInnings(CompetitionRecord& book, const session::InningsCard& innings, int batting,
                  int bowling, const RecordMatch& at) {
  for (const session::BattingFigures& batter : innings.batting) {
    if (!batter.batted) continue;
    PlayerRecord& p = PlayerOf(book, batting, batter.name);
    // Read before the count goes up. A first innings of 0 does not beat the initial dayRuns of 0,
    // so without this its match would never be recorded.
    const bool first = p.innings == 0;
    ++p.innings;
    if (!batter.out) ++p.notOuts;
    p.runs += batter.runs;
    p.balls += batter.balls;
    p.sixes += batter.sixes;
    // Strictly more, so a later innings of the same score leaves the earlier day standing.
    if (first || batter.runs > p.dayRuns) {
      p.dayRuns = batter.runs;
      p.dayNotOut = !batter.out;
      p.runsDay = at;
    }
    // No test for the first innings here: without a six there is no day to record.
    if (batter.sixes > p.daySixes) {
      p.daySixes = batter.sixes;
      p.sixesDay = at;
    }
    Offer(book.highestScores,
          ScoreRecord{batter.name, batting, batter.runs, batter.balls, !batter.out, at},
          BetterScore);
  }
  for (const session::BowlingFigures& bowler : innings.bowling) {
    if (bowler.balls == 0) continue;
    PlayerRecord& p = PlayerOf(book, bowling, bowler.name);
    const bool first = p.ballsBowled == 0;
    p.wickets += bowler.wickets;
    p.ballsBowled += bowler.balls;
    p.runsConceded += bowler.runs;
    const FiguresRecord spell{bowler.name, bowling, bowler.wickets, bowler.runs, at};
    // A first spell of 0 for 30 would lose to the initial 0 for 0, hence the separate test for it.
    if (first || BetterFigures(spell, FiguresRecord{{}, 0, p.dayWickets, p.dayConceded, {}})) {
      p.dayWickets = bowler.wickets;
      p.dayConceded = bowler.runs;
      p.figuresDay = at;
    }
    Offer(book.bestFigures, spell, BetterFigures);
  }
}

std::vector<FinalRow> FinalTable(const SeasonResult& season) {
  std::vector<FinalRow> rows;
  for (const LeagueTable& table : season.tables) {
    // Positions start again at 1 in every table, so where the season has two groups each has its
    // own leader.
    int position = 0;
    for (const TableRow& row : table.Ranked()) {
      rows.push_back({++position, row.team, row.group, row.played, row.won, row.lost, row.tied,
                      row.points, RateText(row, table.rules())});
    }
  }
  return rows;
}

}  // namespace

const CompetitionRecord& RecordBook::Of(session::Competition competition) const {
  return competitions_[static_cast<std::size_t>(competition)];
}
// The writable counterpart of Of. Both index by the enum's value, so a competition's value must
// stay within the array of four.
CompetitionRecord& RecordBook::Kept(session::Competition competition) {
  return competitions_[static_cast<std::size_t>(competition)];
}

// The order and choice of what is mixed are part of the result: changing either gives the same
// season a new fingerprint, and Holds would no longer find it among seasons already listed.
std::string RecordBook::Fingerprint(const SeasonResult& season, int team) {
  // FNV-1a, 64 bits, over the season's words and numbers.
  std::uint64_t hash = 0xcbf29ce484222325ULL;
  const auto mix = [&hash](std::uint64_t value) {
    for (int byte = 0; byte < 8; ++byte) {
      // Bytes are taken by shifting, lowest first, so the result does not depend on the machine's
      // byte order.
      hash ^= (value >> (8 * byte)) & 0xff;
      hash *= 0x100000001b3ULL;
    }
  };
  mix(static_cast<std::uint64_t>(season.competition));
  mix(season.seed);
  mix(static_cast<std::uint64_t>(team));
  for (const MatchResult& match : season.matches) {
    mix(static_cast<std::uint64_t>(match.fixture.number));
    mix(match.seed);
    for (const InningsScore& innings : match.innings) {
      mix(static_cast<std::uint64_t>(innings.team));
      mix(static_cast<std::uint64_t>(innings.runs));
      mix(static_cast<std::uint64_t>(innings.wickets));
      mix(static_cast<std::uint64_t>(innings.balls));
    }
    // No winner is mixed as all ones, which no team index equals, so a tie differs from a win by
    // team 0.
    mix(match.winner ? static_cast<std::uint64_t>(*match.winner) : ~std::uint64_t{0});
  }
  // Sixteen lower-case hex digits, written by hand: the page's module carries no printf.
  std::string text(16, '0');
  // Filled from the right, four bits at a time, so a small hash keeps its leading zeros and the
  // text is sixteen characters long.
  for (auto digit = text.rbegin(); digit != text.rend(); ++digit, hash >>= 4) {
    *digit = "0123456789abcdef"[hash & 0xf];
  }
  return text;
}

// Looks only at the seasons still listed; one that has dropped off the front is no longer found.
bool RecordBook::Holds(const std::string& fingerprint) const {
  return std::any_of(seasons_.begin(), seasons_.end(),
                     [&](const SeasonRecord& s) { return s.fingerprint == fingerprint; });
}

// Holds is not asked here, so a season entered twice counts twice in every tally.
void RecordBook::Enter(const SeasonResult& season, int team, const std::string& finish) {
  // Raised first, because the new value is this season's number in the list and in every record
  // set below.
  ++played_;
  CompetitionRecord& book = Kept(season.competition);
  ++book.seasons;
  seasons_.push_back({played_, season.competition, season.seed, team, season.champions, finish,
                      FinalTable(season), Fingerprint(season, team)});
  // Only the listing is dropped; the tallies keep what that season added, and numbering goes on
  // from played_.
  if (seasons_.size() > kSeasonsListed) seasons_.pop_front();
  for (int champion : season.champions) ++book.titles[static_cast<std::size_t>(champion)];

  const PointsRules rules = RulesOf(season.competition);
  for (const MatchResult& match : season.matches) {
    const RecordMatch at{played_, match.fixture.number, match.seed, match.batFirst,
                         match.batSecond};
    const int sides[2] = {match.batFirst, match.batSecond};
    for (const session::InningsCard& innings : match.card.innings) {
      // battingSide picks the batting team from the batting order and the other one bowls: for 1,
      // sides[1] bats and sides[0] bowls.
      EnterInnings(book, innings, sides[innings.battingSide % 2],
                   sides[(innings.battingSide + 1) % 2], at);
    }
    for (const InningsScore& innings : match.innings) {
      const int against = innings.team == match.batFirst ? match.batSecond : match.batFirst;
      const TotalRecord total{innings.team,    against,       innings.runs,
                              innings.wickets, innings.balls, at};
      Offer(book.highestTotals, total, Higher);
      // Only an innings that ran its course is low: a chase won early is not.
      const bool completed =
          innings.wickets >= 10 || (rules.quotaBalls > 0 && innings.balls >= rules.quotaBalls);
      // With a quota of 120 balls, 150 for 6 off 120 counts and 150 for 6 off 110 does not. A
      // quota of 0 means no limit, and then only ten wickets complete an innings.
      if (completed) Offer(book.lowestTotals, total, Lower);
    }
    const Fixture& f = match.fixture;
    // Every match has fed the records above; from here on only those of the player's side count.
    if (f.home != team && f.away != team) continue;
    OpponentRecord& against = OpponentOf(book, team, f.home == team ? f.away : f.home);
    ++against.played;
    if (!match.winner) {
      ++against.tied;
    } else if (*match.winner == team) {
      ++against.won;
    } else {
      ++against.lost;
    }
  }
}

}  // namespace season
