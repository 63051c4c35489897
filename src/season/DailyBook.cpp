/*
 * Keeps the player's daily results as a list sorted by date, plus at most one match still open,
 * and turns both into JSON text and back. Read builds the book only from values it has checked,
 * and Holds, Enter and streak rely on the strict date order that Read enforces and Enter keeps. A
 * date in the list is final: Enter and Open leave it alone, and entering a date clears the open
 * match of that date. Counts and runs are not stored but worked out by streak.
 */
#include "season/DailyBook.h"

#include <algorithm>
#include <array>

#include "session/SavedValue.h"

namespace season {

namespace {

using Json = nlohmann::ordered_json;

// Goes up whenever a book of an older build could no longer be read as the same streak.
constexpr int kBookFormat = 1;
constexpr std::string_view kBookKind = "dicecricket daily";
// Matches kOutcomeOf index by index, since Word gives a place in this list. InPlay is in neither,
// so a day that is read is a decided one.
constexpr std::array<std::string_view, 3> kOutcomes{"won", "lost", "tied"};
constexpr std::array<DailyOutcome, 3> kOutcomeOf{DailyOutcome::Won, DailyOutcome::Lost,
                                                 DailyOutcome::Tied};
constexpr std::size_t kLongestWord = 32;

[[noreturn]] void Refuse(const std::string& why) {
  throw DailyBookError("the match of the day's streak cannot be read: " + why);
}

CalendarDate DateFrom(const session::SavedValue& value) {
  const std::string text = value.Text(kLongestWord);
  const std::optional<CalendarDate> date = ParseDate(text);
  if (!date) value.Refuse("is not a date");
  return *date;
}

}  // namespace

void DailyBook::CheckSize(std::size_t bytes) {
  if (bytes > kMostBytes) {
    Refuse("it is larger than any streak's file (over " + std::to_string(kMostBytes) + " bytes)");
  }
}

DailyBook DailyBook::Read(std::string_view text) {
  CheckSize(text.size());
  nlohmann::json json;
  try {
    json = nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception&) {
    Refuse("it is not JSON");
  }
  // Faults found by SavedValue arrive as SaveRefusal and leave as DailyBookError, so a caller has
  // one type to catch; what Refuse throws in here passes the handler untouched.
  try {
    const session::SavedValue book(json, "it");
    if (!book.Has("kind") || !book["kind"].json().is_string() ||
        book["kind"].json().get_ref<const std::string&>() != kBookKind) {
      Refuse("it is not a streak of the match of the day");
    }
    const long long format = book["format"].Whole(0, INT32_MAX);
    if (format != kBookFormat) {
      Refuse("it was written by a build of another format (" + std::to_string(format) +
             "; this build reads " + std::to_string(kBookFormat) + ")");
    }
    DailyBook read;
    for (const session::SavedValue& day : book["days"].Items(kMostDays, "day")) {
      const std::vector<session::SavedValue> parts = day.Items(2, "part");
      if (parts.size() != 2) day.Refuse("is not a date and its result");
      const DailyDay entry{
          DateFrom(parts[0].Named("the date of " + day.name())),
          kOutcomeOf[parts[1].Named("the result of " + day.name()).Word(kOutcomes)]};
      // Strictly later, so a repeated date is refused as well as one out of order; the binary
      // searches need this.
      if (!read.days_.empty() && !(read.days_.back().date < entry.date)) {
        day.Refuse("is not after the day before it");
      }
      read.days_.push_back(entry);
    }
    const session::SavedValue open = book["open"];
    if (!open.IsNull()) {
      const CalendarDate date = DateFrom(open["date"].Named("the date of its \"open\""));
      if (read.Holds(date)) open.Refuse("is of a day already played");
      read.open_ = OpenDaily{
          date, open["actions"].Named("the actions of its \"open\"").Text(kLongestActions)};
    }
    return read;
  } catch (const session::SaveRefusal& e) {
    Refuse(e.what());
  }
}

std::string DailyBook::Text() const {
  Json days = Json::array();
  for (const DailyDay& day : days_)
    days.push_back(Json::array({DateText(day.date), NameOf(day.outcome)}));
  Json book{{"kind", kBookKind}, {"format", kBookFormat}, {"days", std::move(days)}};
  book["open"] =
      open_ ? Json{{"date", DateText(open_->date)}, {"actions", open_->actions}} : Json(nullptr);
  return book.dump() + "\n";
}

bool DailyBook::Holds(const CalendarDate& date) const {
  // Only the date is compared; Won merely fills the value searched for.
  return std::binary_search(days_.begin(), days_.end(), DailyDay{date, DailyOutcome::Won},
                            [](const DailyDay& a, const DailyDay& b) { return a.date < b.date; });
}

bool DailyBook::Enter(const CalendarDate& date, DailyOutcome outcome) {
  if (outcome == DailyOutcome::InPlay || Holds(date)) return false;
  // Inserting at the first date not earlier keeps the list sorted even when an older day is
  // entered after a newer one.
  const auto at =
      std::lower_bound(days_.begin(), days_.end(), date,
                       [](const DailyDay& day, const CalendarDate& d) { return day.date < d; });
  days_.insert(at, DailyDay{date, outcome});
  if (days_.size() > kMostDays) days_.erase(days_.begin());
  if (open_ && open_->date == date) open_.reset();
  return true;
}

void DailyBook::Open(const CalendarDate& date, std::string actions) {
  // A day already decided stays closed when its match is played again.
  if (Holds(date)) return;
  open_ = OpenDaily{date, std::move(actions)};
}

// One pass, oldest first. Days 1, 2 and 4 won and day 5 lost give won runs of 1, 2, 1, 0 and
// played runs of 1, 2, 1, 2, so wonRun ends at 0, bestWonRun at 2 and playedRun at 2.
DailyStreak DailyBook::streak() const {
  DailyStreak streak;
  streak.played = static_cast<int>(days_.size());
  int run = 0;  // the days won in a row so far, oldest first
  for (std::size_t i = 0; i < days_.size(); ++i) {
    const bool follows = i > 0 && DayNumber(days_[i].date) == DayNumber(days_[i - 1].date) + 1;
    const bool won = days_[i].outcome == DailyOutcome::Won;
    if (won) ++streak.won;
    run = won ? (follows ? run + 1 : 1) : 0;
    streak.bestWonRun = std::max(streak.bestWonRun, run);
    streak.playedRun = follows ? streak.playedRun + 1 : 1;
  }
  streak.wonRun = run;
  return streak;
}

std::string StreakText(const DailyStreak& streak) {
  return "Played " + std::to_string(streak.played) + ", won " + std::to_string(streak.won) +
         "; in a row: " + std::to_string(streak.playedRun) + " played, " +
         std::to_string(streak.wonRun) + " won (best " + std::to_string(streak.bestWonRun) + ")";
}

nlohmann::ordered_json StreakJson(const DailyStreak& streak) {
  return {{"played", streak.played},
          {"won", streak.won},
          {"playedRun", streak.playedRun},
          {"wonRun", streak.wonRun},
          {"bestWonRun", streak.bestWonRun}};
}

}  // namespace season
