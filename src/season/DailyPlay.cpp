/*
 * Runs one turn at a date's match and decides what the book learns from it. The constructor
 * replays the book's open match or starts afresh at the handover, then Keep follows each action
 * through the listener and AfterFrames catches a result reached between actions. Both stop at
 * counts_ and entered_, so a replay or shared match never writes to the book, and an entered one
 * is not entered again.
 */
#include "season/DailyPlay.h"

namespace season {

// counts_ must ask book_, since the parameter has been moved from by then; book_ is declared
// before counts_, so it is ready.
DailyPlay::DailyPlay(const CalendarDate& date, DailyBook book,
                     std::function<void(const std::string&)> keep, session::Session::Log log)
    : date_(date), book_(std::move(book)), keep_(std::move(keep)), counts_(!book_.Holds(date)) {
  if (counts_ && book_.open() && book_.open()->date == date) {
    try {
      match_ = DailyMatch::Replayed(date, book_.open()->actions, log);
      resumed_ = true;
    } catch (const DailyError& e) {
      notice_ = "The match of the day begun on this date could not be resumed (" +
                std::string(e.what()) + "): it starts again from the handover";
    }
  }
  if (!match_) match_ = std::make_unique<DailyMatch>(date, log);
  if (!counts_) {
    notice_ = "The match of the day " + DateText(date) +
              " is played already: this one is a replay and counts for nothing";
  }
  // Attached only after the replay, so that replayed actions do not reach Keep.
  match_->OnAction([this] { Keep(); });
  // A match resumed decided (a crash before it was entered) enters the book now.
  AfterFrames();
}

// date_ is declared before match_, so it is read before shared is moved away. counts_ stays false
// and no listener is attached.
DailyPlay::DailyPlay(std::unique_ptr<DailyMatch> shared, DailyBook book)
    : date_(shared->setup().date),
      book_(std::move(book)),
      match_(std::move(shared)),
      shared_(true),
      notice_("A match of the day as it was shared, played again: it counts for nothing") {}

std::unique_ptr<DailyPlay> DailyPlay::Shared(const DailyLink& link, DailyBook book,
                                             session::Session::Log log) {
  return std::unique_ptr<DailyPlay>(
      new DailyPlay(DailyMatch::Replayed(link.date, link.actions, log), std::move(book)));
}

// The listener holds a bare this, so it is detached before the members go.
DailyPlay::~DailyPlay() { match_->OnAction({}); }

void DailyPlay::AfterFrames() {
  // The deciding ball can fall while frames run, when the listener is not called.
  if (counts_ && !entered_ && match_->outcome() != DailyOutcome::InPlay) Keep();
}

void DailyPlay::Keep() {
  if (!counts_ || entered_) return;
  const DailyOutcome outcome = match_->outcome();
  if (outcome != DailyOutcome::InPlay) {
    entered_ = book_.Enter(date_, outcome);
  } else {
    // The packed actions run from the handover, not from the last save.
    book_.Open(date_, match_->PackedActions());
  }
  if (keep_) keep_(book_.Text());
}

std::string DailyPlay::OpeningStreakText() const {
  const DailyStreak streak = book_.streak();
  return streak.played == 0 ? std::string("Your first match of the day") : StreakText(streak);
}

std::string DailyPlay::ResultStreakText() const {
  const std::string streak = StreakText(book_.streak());
  return counts_ ? streak : "A replay: it counts for nothing. " + streak;
}

nlohmann::ordered_json DailyPlay::Json(std::string_view pageAddress) const {
  return {{"counts", counts_},
          {"resumed", resumed_},
          {"shared", shared_},
          {"notice", notice_},
          {"entered", entered_},
          {"streak", StreakJson(book_.streak())},
          {"texts",
           {{"situation", match_->SituationText()},
            {"captaining", match_->CaptainingText()},
            {"openingStreak", OpeningStreakText()},
            {"resultStreak", ResultStreakText()}}},
          {"match", match_->Json(pageAddress)}};
}

}  // namespace season
