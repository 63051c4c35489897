/*
 * Hands frames, keys, clicks and drawing to whichever screen is up: the season or the record book
 * when one is open, else the menu's game. The two are opened only from a bare menu, so they are
 * never open together, and the game beneath stands still meanwhile. Drawing the menu notes where
 * its extra entries landed, and later keys and clicks are matched against those notes.
 */
#include "terminal/TerminalShell.h"

#include <cctype>
#include <string>

#include "season/RecordStore.h"
#include "season/RecordsView.h"
#include "terminal/RecordsScreen.h"
#include "terminal/SeasonFlow.h"
#include "terminal/Text.h"

namespace terminal {

namespace {
// The entries as the menu draws its own choices, one under the other.
struct Entry {
  // Lower case: EntryKey also accepts its capital.
  int key;
  const char* text;
};
// In drawing order, so when only one more row is free the season gets it.
constexpr Entry kEntries[] = {{TerminalShell::kSeasonKey, "[s] Season"},
                              {TerminalShell::kRecordsKey, "[r] Records"}};

bool IsBlank(const Canvas& canvas, int row) { return canvas.Line(row).empty(); }
}  // namespace

TerminalShell::TerminalShell(std::uint64_t seed, session::Settings settings, bool season,
                             std::optional<NewSeason> start)
    : game_(seed, std::move(settings)), seed_(seed), seasonSeed_(seed) {
  // The stop check can't have been set yet, so this load runs with an empty one.
  if (season) OpenSeason(start);
}

// Defined here, where SeasonFlow and RecordsScreen are complete types; the header only declares
// them, and unique_ptr needs the whole type to delete it.
TerminalShell::~TerminalShell() = default;

// The look is kept here too, for a season or record book opened later.
void TerminalShell::SetLook(bool colours, bool unicode) {
  colours_ = colours;
  unicode_ = unicode;
  game_.controls().state().colours = colours;
  game_.controls().state().unicode = unicode;
  if (season_) season_->SetLook(colours, unicode);
}

Outcome TerminalShell::OpenSeason(std::optional<NewSeason> start) {
  season_ = std::make_unique<SeasonFlow>(season::SeasonStore(), start, seasonSeed_,
                                         LiveForecast::Run::OnWorker, stopRequested_);
  if (season_->Stopped()) return Outcome::Quit;
  season_->SetLook(colours_, unicode_);
  return Outcome::Acted;
}

Outcome TerminalShell::OpenRecords() {
  const season::SeasonStore store(season::kRecordBookName, season::kRecordBookFile);
  season::LoadedBook loaded = season::LoadBook(store);
  std::string notice = std::move(loaded.notice);
  if (!notice.empty()) notice[0] = static_cast<char>(std::toupper(notice[0]));
  records_ = std::make_unique<RecordsScreen>(season::ViewOf(loaded.book), std::move(notice),
                                             colours_, unicode_);
  return Outcome::Moved;
}

void TerminalShell::FollowSeason() {
  if (season_ && season_->Left()) {
    // Read before the reset, which destroys the flow that holds it.
    seasonSeed_ = season_->nextSeed();
    season_.reset();
    // The game's revision stood still while it was covered, so its own Changed() could say no and
    // leave the closed screen showing.
    redraw_ = true;
  }
  if (records_ && records_->Closed()) {
    records_.reset();
    redraw_ = true;
  }
}

void TerminalShell::RunFrame() {
  if (records_) return;
  if (season_) {
    season_->RunFrame();
  } else {
    game_.RunFrame();
  }
}

bool TerminalShell::EntryOffered() {
  const ViewState& state = game_.controls().state();
  return !season_ && !records_ && game_.AtMenu() && state.question.empty() &&
         state.openList.empty();
}

// Looks only among the entries drawn: where none had room, 's' and 'r' go on to the game's
// controls.
std::optional<int> TerminalShell::EntryKey(const Key& key) const {
  if (key.kind != KeyKind::Char) return std::nullopt;
  for (const Hit& entry : entries_) {
    if (key.ch == entry.option || key.ch == std::toupper(entry.option)) return entry.option;
  }
  return std::nullopt;
}

std::optional<int> TerminalShell::EntryAt(int row, int col) const {
  for (const Hit& entry : entries_) {
    // The end column is outside: "[s] Season" is 10 columns wide, so drawn at column 4 it answers
    // to columns 4 to 13.
    if (entry.row == row && col >= entry.col && col < entry.col + entry.width) return entry.option;
  }
  return std::nullopt;
}

Outcome TerminalShell::OpenEntry(int key) {
  // Every key but the records one opens the season, so a further entry needs a branch of its own.
  // The empty start has the saved season offered.
  return key == kRecordsKey ? OpenRecords() : OpenSeason({});
}

Outcome TerminalShell::OnKey(const Key& key) {
  if (season_ || records_) {
    const Outcome outcome = season_ ? season_->OnKey(key) : records_->OnKey(key);
    // Comes after the outcome is taken, as it may destroy the screen that gave it.
    FollowSeason();
    return outcome;
  }
  if (EntryOffered()) {
    if (const std::optional<int> entry = EntryKey(key)) return OpenEntry(*entry);
  }
  return game_.controls().OnKey(key);
}

Outcome TerminalShell::OnClick(int row, int col) {
  if (season_ || records_) {
    const Outcome outcome = season_ ? season_->OnClick(row, col) : records_->OnClick(row, col);
    FollowSeason();
    return outcome;
  }
  if (EntryOffered()) {
    if (const std::optional<int> entry = EntryAt(row, col)) return OpenEntry(*entry);
  }
  return game_.controls().OnClick(row, col);
}

Outcome TerminalShell::OnWheel(KeyKind way) {
  if (records_) return records_->OnWheel(way);
  if (season_) return season_->OnWheel(way);
  return game_.controls().OnWheel(way);
}

bool TerminalShell::Changed() const {
  if (redraw_) return true;
  if (records_) return records_->Changed();
  return season_ ? season_->Changed() : game_.Changed();
}

void TerminalShell::Draw(Canvas& canvas) {
  redraw_ = false;
  if (records_) {
    records_->Draw(canvas);
    return;
  }
  if (season_) {
    season_->Draw(canvas);
    return;
  }
  game_.Draw(canvas);
  // Cleared on each menu draw, so an entry that no longer fits can't be clicked where it used to
  // be. The game draws first because DrawEntries looks for the rows it left blank.
  entries_.clear();
  if (EntryOffered()) DrawEntries(canvas);
}

void TerminalShell::DrawEntries(Canvas& canvas) {
  // Nothing on the screen that asks for a larger terminal.
  if (canvas.rows() < kMinRows || canvas.cols() < kMinCols) return;
  // Below the last row the menu drew, a blank row between each, above the bottom row.
  const int bottom = canvas.rows() - 1;
  int last = -1;
  for (int row = 0; row < bottom; ++row) {
    if (!IsBlank(canvas, row)) last = row;
  }
  if (last < 0) return;
  // In the column the menu's last choice starts at.
  const std::string above = canvas.Line(last);
  // Only spaces come before it, so the byte offset is also the column.
  const int col = static_cast<int>(above.find_first_not_of(' '));
  for (const Entry& entry : kEntries) {
    // The blank row is given up when space runs short. With `bottom` 23 and the menu ending on row
    // 19, the entries take rows 21 and 22; ending on row 20, the first takes row 22 and the second
    // is left out.
    const int row = last + 2 < bottom ? last + 2 : last + 1;
    if (row >= bottom || !IsBlank(canvas, row)) return;
    canvas.Write(row, col, entry.text);
    entries_.push_back(Hit{row, col, Columns(entry.text), HitKind::Key, {}, entry.key});
    last = row;
  }
}

}  // namespace terminal
