#include "terminal/TerminalShell.h"

#include <string>

#include "terminal/SeasonFlow.h"
#include "terminal/Text.h"

namespace terminal {

namespace {
// The entry as the menu draws its own choices.
const std::string kEntryText = "[s] Season";

bool IsBlank(const Canvas& canvas, int row) { return canvas.Line(row).empty(); }
}  // namespace

TerminalShell::TerminalShell(std::uint64_t seed, session::Settings settings, bool season,
                             std::optional<NewSeason> start)
    : game_(seed, std::move(settings)), seed_(seed), seasonSeed_(seed) {
  if (season) OpenSeason(start);
}

TerminalShell::~TerminalShell() = default;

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

void TerminalShell::FollowSeason() {
  if (season_ && season_->Left()) {
    seasonSeed_ = season_->nextSeed();
    season_.reset();
    redraw_ = true;
  }
}

void TerminalShell::RunFrame() {
  if (season_) {
    season_->RunFrame();
  } else {
    game_.RunFrame();
  }
}

bool TerminalShell::EntryOffered() {
  const ViewState& state = game_.controls().state();
  return !season_ && game_.AtMenu() && state.question.empty() && state.openList.empty();
}

Outcome TerminalShell::OnKey(const Key& key) {
  if (season_) {
    const Outcome outcome = season_->OnKey(key);
    FollowSeason();
    return outcome;
  }
  if (EntryOffered() && entry_ && key.kind == KeyKind::Char &&
      (key.ch == kSeasonKey || key.ch == 'S')) {
    return OpenSeason({});
  }
  return game_.controls().OnKey(key);
}

Outcome TerminalShell::OnClick(int row, int col) {
  if (season_) {
    const Outcome outcome = season_->OnClick(row, col);
    FollowSeason();
    return outcome;
  }
  if (EntryOffered() && entry_ && entry_->row == row && col >= entry_->col &&
      col < entry_->col + entry_->width) {
    return OpenSeason({});
  }
  return game_.controls().OnClick(row, col);
}

Outcome TerminalShell::OnWheel(KeyKind way) {
  if (season_) return season_->OnWheel(way);
  return game_.controls().OnWheel(way);
}

bool TerminalShell::Changed() const {
  if (redraw_) return true;
  return season_ ? season_->Changed() : game_.Changed();
}

void TerminalShell::Draw(Canvas& canvas) {
  redraw_ = false;
  if (season_) {
    season_->Draw(canvas);
    return;
  }
  game_.Draw(canvas);
  entry_.reset();
  if (EntryOffered()) DrawEntry(canvas);
}

void TerminalShell::DrawEntry(Canvas& canvas) {
  // Nothing on the screen that asks for a larger terminal.
  if (canvas.rows() < kMinRows || canvas.cols() < kMinCols) return;
  // Below the last row the menu drew, a blank row between, above the bottom row.
  const int bottom = canvas.rows() - 1;
  int last = -1;
  for (int row = 0; row < bottom; ++row) {
    if (!IsBlank(canvas, row)) last = row;
  }
  if (last < 0) return;
  int row = last + 2 < bottom ? last + 2 : last + 1;
  if (row >= bottom || !IsBlank(canvas, row)) return;
  // In the column the menu's last choice starts at.
  const std::string above = canvas.Line(last);
  const int col = static_cast<int>(above.find_first_not_of(' '));
  canvas.Write(row, col, kEntryText);
  entry_ = Hit{row, col, Columns(kEntryText), HitKind::Key, {}, kSeasonKey};
}

}  // namespace terminal
