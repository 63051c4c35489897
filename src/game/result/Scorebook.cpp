/*
 * Keeps the match as one growing list of balls plus a sheet per innings that marks where its balls
 * begin. BeginMatch sets the sides and reserves room, BeginInnings opens a sheet, and Record
 * appends to the last sheet, so an innings must be opened before its balls arrive. Changes to the
 * match, an innings or a ball raise the revision that readers compare.
 */
#include "result/Scorebook.h"

#include "core/Tags.h"
#include "platform/Platform.h"

namespace cricket {

void Scorebook::BeginMatch(Competition competition, int firstTeam, int secondTeam) {
  competition_ = competition;
  teams_ = {firstTeam, secondTeam};
  // Room for every ball a whole match is likely to bring, so recording one never waits.
  const bool limited = info().maxOvers > 0;
  const std::size_t innings = limited ? 2 : 4;
  // Fifty overs a side reserve 2 x 300 = 600 balls; without an over limit it is 4 x 800 = 3200.
  // This is capacity only: a longer match still records, but the vector reallocates.
  const std::size_t balls = limited ? static_cast<std::size_t>(info().maxOvers) * 6 : 800;
  deliveries_.reserve(innings * balls);
  innings_.reserve(innings);
  ++revision_;
}

void Scorebook::BeginInnings(int number, int battingSide,
                             const std::array<std::string_view, 11>& batters,
                             const std::array<std::string_view, 6>& bowlers) {
  for (const InningsSheet& sheet : innings_) {
    // A repeat leaves the first call's names and the revision as they were.
    if (sheet.number == number) return;
  }
  // The names are written once, straight into the new sheet.
  InningsSheet& sheet = innings_.emplace_back();
  sheet.number = number;
  sheet.battingSide = battingSide;
  for (std::size_t i = 0; i < batters.size(); ++i) sheet.batters[i] = batters[i];
  for (std::size_t i = 0; i < bowlers.size(); ++i) sheet.bowlers[i] = bowlers[i];
  // The count so far is the index of the next ball: after 120 balls, this innings starts at 120.
  sheet.firstDelivery = deliveries_.size();
  ++revision_;
}

void Scorebook::Record(const Delivery& ball, const DiceThrow& dice) {
  if (innings_.empty()) return;
  lastDice_ = dice;
  Record(ball);
}

void Scorebook::Record(const Delivery& ball) {
  if (innings_.empty()) return;
  deliveries_.push_back(ball);
  InningsSheet& sheet = innings_.back();
  ++sheet.balls;
  sheet.runs += ball.runs;
  ++sheet.pairBalls;
  sheet.pairRuns += ball.runs;
  // The wicket ball stays in the innings totals, but the new pair starts from zero.
  if (ball.wicket) {
    ++sheet.wickets;
    sheet.pairRuns = 0;
    sheet.pairBalls = 0;
  }
  ++revision_;
}

std::string_view Scorebook::teamName(int side) const {
  // Checked first because team() indexes its array without a bounds check.
  if (side < 0 || side > 1) return {};
  const int index = team(side);
  if (index < 0 || index >= kTeamsPerCompetition) return {};
  return info().displayNames[static_cast<std::size_t>(index)];
}

// The span points into the vector, so a later Record that reallocates it leaves the span dangling.
std::span<const Delivery> Scorebook::DeliveriesOf(int number) const {
  for (std::size_t i = 0; i < innings_.size(); ++i) {
    if (innings_[i].number != number) continue;
    const std::size_t first = innings_[i].firstDelivery;
    const std::size_t end =
        i + 1 < innings_.size() ? innings_[i + 1].firstDelivery : deliveries_.size();
    return std::span<const Delivery>(deliveries_).subspan(first, end - first);
  }
  return {};
}

void Scorebook::WriteFields(platform::FieldWriter& out) const {
  out.Text("competition", info().name);
  out.Text("firstTeam", teamName(0));
  out.Text("secondTeam", teamName(1));
  out.Int("innings", static_cast<int>(innings_.size()));
  out.Int("deliveries", static_cast<int>(deliveries_.size()));
  out.Int("revision", static_cast<int>(revision_));
}

const Scorebook* FindScorebook(const platform::Platform& platform) {
  return FindScorebookToWrite(platform);
}

Scorebook* FindScorebookToWrite(const platform::Platform& platform) {
  const platform::GameObject* winner = platform.FindWithTag(tagid::kWinner);
  return winner != nullptr ? winner->GetComponent<Scorebook>() : nullptr;
}

}  // namespace cricket
