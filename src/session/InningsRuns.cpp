#include "session/InningsRuns.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <mutex>

#include "core/BallChances.h"
#include "core/Choices.h"
#include "session/Refusal.h"

namespace session {

namespace {

constexpr int kMostWickets = cricket::kWicketsPerInnings;
constexpr std::size_t kRows = kMostWickets + 1;  // 0 to 10 wickets in hand
// A chance smaller than this is none: left out of the tables, it changes no chance they give
// by as much as one in 10^15.
constexpr double kNegligible = 1e-18;

// The scoring outcomes of a ball in the order the ball chances list them, and their runs.
constexpr std::array<cricket::Outcome, 6> kScoring{cricket::Outcome::Dot,  cricket::Outcome::One,
                                                   cricket::Outcome::Two,  cricket::Outcome::Three,
                                                   cricket::Outcome::Four, cricket::Outcome::Six};

// What one ball comes to: the chance of each scoring outcome and of a wicket.
struct BallOdds {
  std::array<double, kScoring.size()> runs{};
  double wicket = 0;
  bool operator==(const BallOdds&) const = default;
};

// A ball rolled with the dice of a pair of choices; without dots when `dotsCount` is false,
// each chance then divided exactly from the faces' counts, so that two choices that differ
// only in their dots give the very same numbers.
BallOdds OddsOf(Format format, Intent intent, Plan plan, bool dotsCount) {
  const cricket::BallChances chances = cricket::ChancesOf(cricket::kChoiceDice.Of(
      static_cast<cricket::Format>(format), static_cast<cricket::Intent>(intent),
      static_cast<cricket::Plan>(plan)));
  const auto count = [&](cricket::Outcome outcome) {
    return chances.counts[static_cast<std::size_t>(outcome)];
  };
  const std::uint64_t total =
      dotsCount ? chances.denominator : chances.denominator - count(cricket::Outcome::Dot);
  const auto share = [&](cricket::Outcome outcome) {
    return static_cast<double>(count(outcome)) / static_cast<double>(total);
  };
  BallOdds odds;
  for (std::size_t k = dotsCount ? 0 : 1; k < kScoring.size(); ++k)
    odds.runs[k] = share(kScoring[k]);
  odds.wicket = share(cricket::Outcome::Wicket);
  return odds;
}

// The rows of one pair of choices, each a run of chances from its first total, kept in one
// block of floats.
class RowStore {
 public:
  // Keeps the chances of `row` from `lo` to `hi` (both kept).
  void Keep(std::size_t at, const double* row, int lo, int hi) {
    rows_[at] = {lo, static_cast<std::uint32_t>(chances_.size()),
                 static_cast<std::uint32_t>(hi - lo + 1)};
    chances_.insert(chances_.end(), row + lo, row + hi + 1);
  }
  RunsChances Row(std::size_t at) const {
    const Place& place = rows_[at];
    return {place.first, std::span<const float>(chances_).subspan(place.offset, place.size)};
  }
  // Room for `rows` rows and about `chances` chances in all.
  void Reserve(std::size_t rows, std::size_t chances) {
    rows_.resize(rows);
    chances_.reserve(chances);
  }
  // Gives back the room not taken.
  void Close() { chances_.shrink_to_fit(); }
  std::size_t Size() const { return chances_.size(); }

 private:
  struct Place {
    int first = 0;
    std::uint32_t offset = 0;
    std::uint32_t size = 0;
  };
  std::vector<Place> rows_;
  std::vector<float> chances_;
};

// Raises `lo` and lowers `hi` past the negligible chances at either end, setting them to none.
void Trim(double* row, int& lo, int& hi) {
  while (lo < hi && row[lo] < kNegligible) row[lo++] = 0;
  while (hi > lo && row[hi] < kNegligible) row[hi--] = 0;
}

// One row being worked out: its chances by total, after kMostRuns totals below nothing
// that never have any (so that a ball's runs can be looked back over without a check), and
// the totals from `lo` to `hi` that have any.
constexpr int kMostRuns = 6;
struct WorkRow {
  std::vector<double> padded;
  int lo = 0;
  int hi = 0;
  double* chances() { return padded.data() + kMostRuns; }
  const double* chances() const { return padded.data() + kMostRuns; }
};

// A limited-overs innings with one pair of choices, by balls left and wickets in hand: each
// state's runs are those of the ball bowled from it and of the state it leads to, worked out
// from no balls left upwards, one ball at a time, over the totals each state can reach.
class LimitedOversTable {
 public:
  LimitedOversTable(const BallOdds& odds, int balls) {
    const int width = kMostRuns * balls + 1;
    // Every row of a state with b balls left has at most 6b + 1 totals.
    const auto rows = static_cast<std::size_t>(balls + 1) * kRows;
    store_.Reserve(rows, rows * static_cast<std::size_t>(width + 1) / 2);
    std::array<WorkRow, kRows> before, now;
    for (std::size_t w = 0; w < kRows; ++w) {
      for (WorkRow* row : {&before[w], &now[w]}) {
        row->padded.assign(static_cast<std::size_t>(width) + kMostRuns, 0.0);
        row->chances()[0] = 1;  // no balls left, or none in hand: no more runs
      }
    }
    std::vector<double> none(1, 1.0);
    for (int b = 0; b <= balls; ++b) {
      store_.Keep(At(b, 0), none.data(), 0, 0);
      for (std::size_t w = 1; w < kRows; ++w) {
        if (b == 0) {
          store_.Keep(At(b, w), none.data(), 0, 0);
          continue;
        }
        const WorkRow& stays = before[w];    // the ball scores, or is a dot
        const WorkRow& out = before[w - 1];  // the ball takes a wicket
        WorkRow& row = now[w];
        double* to = row.chances();
        std::fill(to + row.lo, to + row.hi + 1, 0.0);
        row.lo = std::min(stays.lo, out.lo);
        row.hi = std::min(width - 1, std::max(stays.hi + kMostRuns, out.hi));
        const double* s = stays.chances();
        const double* o = out.chances();
        // Every run count but 5, which no face scores.
        const auto& p = odds.runs;
        for (int x = row.lo; x <= row.hi; ++x) {
          to[x] = odds.wicket * o[x] + p[0] * s[x] + p[1] * s[x - 1] + p[2] * s[x - 2] +
                  p[3] * s[x - 3] + p[4] * s[x - 4] + p[5] * s[x - 6];
        }
        Trim(to, row.lo, row.hi);
        store_.Keep(At(b, w), to, row.lo, row.hi);
      }
      std::swap(before, now);
    }
    store_.Close();
  }

  RunsChances Row(int ballsLeft, int wicketsInHand) const {
    return store_.Row(At(ballsLeft, static_cast<std::size_t>(wicketsInHand)));
  }
  std::size_t Size() const { return store_.Size(); }

 private:
  static std::size_t At(int balls, std::size_t wickets) {
    return static_cast<std::size_t>(balls) * kRows + wickets;
  }
  RowStore store_;
};

// A Test innings with one pair of choices, by wickets in hand. Only the balls that score or
// take a wicket matter: the chance of each total with w wickets in hand is that of a wicket
// now and the total with one fewer, or of the runs of a scoring ball and the rest with w,
// worked out from fewer wickets up and from the lowest total up.
class TestTable {
 public:
  explicit TestTable(const BallOdds& odds) {
    store_.Reserve(kRows, 0);
    std::vector<double> out{1.0};  // none in hand: no more runs
    int outHi = 0;
    store_.Keep(0, out.data(), 0, 0);
    for (std::size_t w = 1; w < kRows; ++w) {
      std::vector<double> row;
      int lastSeen = 0;  // the highest total so far with a chance that counts
      for (int x = 0;; ++x) {
        double chance = x <= outHi ? odds.wicket * out[x] : 0.0;
        for (std::size_t k = 1; k < kScoring.size(); ++k) {
          const int from = x - cricket::RunsOf(kScoring[k]);
          if (from >= 0) chance += odds.runs[k] * row[static_cast<std::size_t>(from)];
        }
        row.push_back(chance);
        if (chance >= kNegligible) lastSeen = x;
        // Past the totals of one wicket fewer, the chances only fall away: stop once six in a
        // row (the most runs a ball scores) count for nothing.
        if (x > outHi && x - lastSeen > 6) break;
      }
      int lo = 0;
      int hi = lastSeen;
      Trim(row.data(), lo, hi);
      store_.Keep(w, row.data(), lo, hi);
      row.resize(static_cast<std::size_t>(hi) + 1);
      out = std::move(row);
      outHi = hi;
    }
    allOut_ = std::move(out);
  }

  RunsChances Row(int wicketsInHand) const {
    return store_.Row(static_cast<std::size_t>(wicketsInHand));
  }
  // A whole innings' chances, from nothing, in full precision.
  const std::vector<double>& WholeInnings() const { return allOut_; }
  std::size_t Size() const { return store_.Size(); }

 private:
  RowStore store_;
  std::vector<double> allOut_;
};

// A table worked out on first use, by whichever thread asks first.
template <class Table>
struct Lazy {
  std::once_flag once;
  std::unique_ptr<const Table> table;

  template <class Make>
  const Table& Get(Make&& make) {
    std::call_once(once, [&] { table = std::make_unique<const Table>(make()); });
    return *table;
  }
};

std::size_t PairIndex(Intent intent, Plan plan) {
  return static_cast<std::size_t>(intent) * kOptions + static_cast<std::size_t>(plan);
}

// Two choices whose balls that count are the same (a Test's intents only add dots) share the
// Normal intent's table, so their rows are the very same.
const TestTable& TestTableOf(Intent intent, Plan plan) {
  const BallOdds odds = OddsOf(Format::Test, intent, plan, /*dotsCount=*/false);
  if (intent != Intent::Normal &&
      odds == OddsOf(Format::Test, Intent::Normal, plan, /*dotsCount=*/false)) {
    return TestTableOf(Intent::Normal, plan);
  }
  static std::array<Lazy<TestTable>, kOptions * kOptions> tables;
  return tables[PairIndex(intent, plan)].Get([&] { return TestTable(odds); });
}

// The chances of the difference of two independent leads: a lead of `add` less one of
// `take`, with chances below kNegligible left out at either end.
struct Spread {
  int first = 0;
  std::vector<double> chances;
};
Spread Less(const Spread& add, const Spread& take) {
  Spread spread;
  spread.first = add.first - (take.first + static_cast<int>(take.chances.size()) - 1);
  spread.chances.assign(add.chances.size() + take.chances.size() - 1, 0.0);
  const std::size_t last = take.chances.size() - 1;
  for (std::size_t t = 0; t < take.chances.size(); ++t) {
    const double chance = take.chances[t];
    double* to = spread.chances.data() + (last - t);
    for (std::size_t a = 0; a < add.chances.size(); ++a) to[a] += chance * add.chances[a];
  }
  std::size_t lo = 0;
  std::size_t hi = spread.chances.size() - 1;
  while (lo < hi && spread.chances[lo] < kNegligible) ++lo;
  while (hi > lo && spread.chances[hi] < kNegligible) --hi;
  spread.chances = {spread.chances.begin() + static_cast<std::ptrdiff_t>(lo),
                    spread.chances.begin() + static_cast<std::ptrdiff_t>(hi) + 1};
  spread.first += static_cast<int>(lo);
  return spread;
}

}  // namespace

double RunsChances::Of(int runs) const {
  const int at = runs - first;
  if (at < 0 || at >= static_cast<int>(chances.size())) return 0;
  return chances[static_cast<std::size_t>(at)];
}

double RunsChances::Below(int runs) const {
  const int end = std::clamp(runs - first, 0, static_cast<int>(chances.size()));
  double sum = 0;
  for (int k = 0; k < end; ++k) sum += chances[static_cast<std::size_t>(k)];
  return sum;
}

double RunsChances::AtLeast(int runs) const {
  const int size = static_cast<int>(chances.size());
  double sum = 0;
  for (int k = std::clamp(runs - first, 0, size); k < size; ++k) {
    sum += chances[static_cast<std::size_t>(k)];
  }
  return sum;
}

int TabledBalls(Format format) {
  return cricket::RulesOf(static_cast<cricket::Format>(format)).maxOvers * cricket::kBallsPerOver;
}

RunsChances LimitedOversRunsLeft(Format format, Intent intent, Plan plan, int ballsLeft,
                                 int wicketsInHand) {
  if (format == Format::Test || ballsLeft < 0 || ballsLeft > TabledBalls(format) ||
      wicketsInHand < 0 || wicketsInHand > kMostWickets) {
    throw Refusal("no limited-overs innings of that format in the tables");
  }
  static std::array<Lazy<LimitedOversTable>, 2 * kOptions * kOptions> tables;
  const std::size_t at =
      (format == Format::ODI ? kOptions * kOptions : 0) + PairIndex(intent, plan);
  const LimitedOversTable& table = tables[at].Get([&] {
    return LimitedOversTable(OddsOf(format, intent, plan, /*dotsCount=*/true), TabledBalls(format));
  });
  return table.Row(ballsLeft, wicketsInHand);
}

RunsChances TestRunsLeft(Intent intent, Plan plan, int wicketsInHand) {
  if (wicketsInHand < 0 || wicketsInHand > kMostWickets) {
    throw Refusal("a Test innings has 0 to 10 wickets in hand");
  }
  return TestTableOf(intent, plan).Row(wicketsInHand);
}

namespace {
template <class Chance>
std::vector<double> Cumulative(std::span<const Chance> chances) {
  std::vector<double> below(chances.size() + 1, 0.0);
  for (std::size_t k = 0; k < chances.size(); ++k) below[k + 1] = below[k] + chances[k];
  return below;
}
}  // namespace

LeadChances::LeadChances(int first, std::span<const double> chances)
    : first_(first), below_(Cumulative(chances)) {}

LeadChances::LeadChances(const RunsChances& runs)
    : first_(runs.first), below_(Cumulative(runs.chances)) {}

double LeadChances::Of(int lead) const {
  const int at = lead - first_;
  if (at < 0 || at + 1 >= static_cast<int>(below_.size())) return 0;
  const auto k = static_cast<std::size_t>(at);
  return below_[k + 1] - below_[k];
}

double LeadChances::Below(int lead) const {
  const int at = std::clamp(lead - first_, 0, static_cast<int>(below_.size()) - 1);
  return below_[static_cast<std::size_t>(at)];
}

double LeadChances::Above(int lead) const {
  const int at = std::clamp(lead + 1 - first_, 0, static_cast<int>(below_.size()) - 1);
  return below_.back() - below_[static_cast<std::size_t>(at)];
}

namespace {
using InningsToCome = std::array<std::unique_ptr<const LeadChances>, 4>;

// What the innings after each one add to the first side's lead, from a whole innings' chances.
// The first side bats the third innings, the second the second and the fourth.
InningsToCome WorkOutInningsToCome(const std::vector<double>& wholeInnings) {
  const Spread nothing{0, {1.0}};
  const Spread whole{0, wholeInnings};
  const Spread afterThird = Less(nothing, whole);
  const Spread afterSecond = Less(whole, whole);
  const Spread afterFirst = Less(afterSecond, whole);
  InningsToCome toCome;
  const std::array<const Spread*, 4> spreads{&afterFirst, &afterSecond, &afterThird, &nothing};
  for (std::size_t k = 0; k < spreads.size(); ++k) {
    toCome[k] = std::make_unique<const LeadChances>(spreads[k]->first, spreads[k]->chances);
  }
  return toCome;
}
}  // namespace

const LeadChances& TestInningsToCome(int innings) {
  if (innings < 1 || innings > 4) throw Refusal("a Test has innings 1 to 4");
  static const InningsToCome toCome =
      WorkOutInningsToCome(TestTableOf(Intent::Normal, Plan::Normal).WholeInnings());
  return *toCome[static_cast<std::size_t>(innings - 1)];
}

std::size_t TabulateAfresh(Format format, Intent intent, Plan plan) {
  if (format != Format::Test) {
    return LimitedOversTable(OddsOf(format, intent, plan, /*dotsCount=*/true), TabledBalls(format))
        .Size();
  }
  const TestTable table(OddsOf(format, intent, plan, /*dotsCount=*/false));
  const InningsToCome toCome = WorkOutInningsToCome(table.WholeInnings());
  return table.Size() + (toCome[0] != nullptr ? 1 : 0);
}

}  // namespace session
