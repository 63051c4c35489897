/*
 * Takes the player through the match of the day on three screens: an intro, the match itself and a
 * result. On the intro and result screens, keys and clicks pick from a short list of choices. On
 * the match screen they go to the controls, which send presses and selections back to this object
 * as their door, and from there to the game. Leaving the match returns to the intro while play is
 * undecided and to the result after that. A dirty flag and the revisions noted at the last draw
 * tell when to draw again.
 */
#include "terminal/DailyFlow.h"

#include <algorithm>

#include "platform/Widgets.h"
#include "season/DailyStore.h"
#include "session/Session.h"
#include "terminal/ControlKeys.h"
#include "terminal/DrawContext.h"
#include "terminal/ScreenFrame.h"
#include "terminal/Text.h"

namespace terminal {

namespace {

constexpr int kMaxContentWidth = 100;
// The board's button back to the mode menu: here it leaves the board.
constexpr std::string_view kMenuButton = "back";
// These must be lower case, since typed letters are lowered before they are compared.
constexpr int kPlayKey = 'p';
constexpr int kBoardKey = 'b';
constexpr int kReplayKey = 'r';
constexpr int kQuitKey = 'q';

bool IsChar(const Key& key, int ch) {
  return key.kind == KeyKind::Char && keys::Lower(key.ch) == ch;
}

}  // namespace

DailyFlow::DailyFlow(const season::CalendarDate& date, season::SeasonStore store,
                     std::string pageAddress, LiveForecast::Run forecasts)
    : date_(date),
      store_(std::move(store)),
      pageAddress_(std::move(pageAddress)),
      forecast_(forecasts) {
  Open();
}

DailyFlow::~DailyFlow() = default;

// Starts the day's play from the stored book, both at construction and for a replay. Emptying
// `match_` also makes the next ShowMatch build controls for the new game.
void DailyFlow::Open() {
  // The board goes before the match it shows.
  match_.reset();
  // The seat was built on the old play's game, so it goes before `play_` is replaced below.
  seat_.reset();
  season::LoadedDailyBook loaded = season::LoadDailyBook(store_);
  play_ = std::make_unique<season::DailyPlay>(
      date_, std::move(loaded.book), [this](const std::string& text) {
        std::string error;
        // The write comes first in the test, so every save is still tried after one has failed;
        // `saveFailed_` only silences the message, and Open does not reset it.
        if (store_.Write(text, error) || saveFailed_) return;
        // Said once, where the player is looking; play goes on.
        saveFailed_ = true;
        (match_ ? match_->state() : state_).status = Sentence(error + "; play goes on");
        dirty_ = true;
      });
  notice_ = Sentence(loaded.notice.empty() ? play_->notice() : loaded.notice);
  if (!loaded.notice.empty() && !play_->notice().empty())
    notice_ += " " + Sentence(play_->notice());
  screen_ = Screen::Intro;
  focus_ = 0;
  saidDecided_ = false;
  dirty_ = true;
}

// Covers controls that already exist; ones made later copy the look from `state_` in ShowMatch.
void DailyFlow::SetLook(bool colours, bool unicode) {
  state_.colours = colours;
  state_.unicode = unicode;
  if (match_) {
    match_->state().colours = colours;
    match_->state().unicode = unicode;
  }
  dirty_ = true;
}

void DailyFlow::ShowMatch() {
  session::Session& game = play_->match().game();
  // Controls are made on the first showing only, so going to the intro and back keeps their state.
  if (!match_) {
    seat_ = std::make_unique<CaptainSeat>(game, forecast_, /*offersSetting=*/false);
    match_ = std::make_unique<Controls>(game.scene(), static_cast<ControlsDoor&>(*this));
    // `forecast_` outlives a replay's change of game, so it is restarted whenever new controls are
    // made.
    forecast_.Restart();
    match_->state().colours = state_.colours;
    match_->state().unicode = state_.unicode;
    match_->state().note = "match of the day " + season::DateText(date_);
    match_->state().quitQuestion = play_->counts()
                                       ? "Quit? The match of the day is kept where it is"
                                       : "Quit? This replay is not kept";
    match_->state().leaveQuestion = "Leave the board? The match waits where it is";
  }
  screen_ = Screen::Match;
  dirty_ = true;
}

// While a replay's match gives no line of its own, the line kept from the match before it stands
// in.
std::string DailyFlow::ShareLine() const {
  const std::string line = play_->match().ShareLine(pageAddress_);
  return line.empty() ? lastShare_ : line;
}

// Frames run on the match screen alone, so the game stands still behind the intro and the result.
void DailyFlow::RunFrame() {
  if (screen_ != Screen::Match) return;
  session::Session& game = play_->match().game();
  game.RunFrames(1);
  play_->AfterFrames();
  forecast_.Update(game);
  if (!saidDecided_ && play_->match().outcome() != season::DailyOutcome::InPlay) {
    saidDecided_ = true;
    match_->state().status = "The match is decided: m shows your share line and streak";
    dirty_ = true;
  }
}

void DailyFlow::WorkForecasts() {
  if (screen_ == Screen::Match) forecast_.WorkByHand(play_->match().game());
}

bool DailyFlow::Changed() const {
  if (dirty_) return true;
  return screen_ == Screen::Match &&
         (play_->match().game().revision() != drawn_ || forecast_.wormRevision() != drawnWorm_ ||
          match_->CaptainChanged());
}

// Draw and OnChoiceKey both take their list from here, so `focus_` means the same choice in each.
std::vector<sheet::Choice> DailyFlow::Choices() const {
  if (screen_ == Screen::Result) {
    return {{kBoardKey, "The board"}, {kReplayKey, "Replay from the handover"}, {kQuitKey, "Quit"}};
  }
  const bool begun = !play_->match().journal().empty() || play_->resumed();
  return {{kPlayKey, begun ? "Continue" : "Play"}, {kQuitKey, "Quit"}};
}

void DailyFlow::Draw(Canvas& canvas) {
  dirty_ = false;
  if (screen_ == Screen::Match) {
    match_->state().forecastWorm = forecast_.worm();
    match_->Draw(canvas);
    drawn_ = play_->match().game().revision();
    drawnWorm_ = forecast_.wormRevision();
    return;
  }
  canvas.Clear();
  hits_.clear();
  tooSmall_ = canvas.rows() < kMinRows || canvas.cols() < kMinCols;
  if (tooSmall_) {
    view::DrawTooSmall(canvas, state_.question);
    return;
  }
  // A copy, so the key line and note set for this drawing do not stay in `state_`.
  ViewState state = state_;
  view::DrawContext context(state, canvas);
  // At 120 columns the width is 100 and the left margin 10; at 80 they are 78 and 1.
  context.width = std::min(canvas.cols() - 2, kMaxContentWidth);
  context.left = (canvas.cols() - context.width) / 2;
  state.keys = {{"Tab/arrows: move"}, {"Enter: press"}, {"q: quit", kQuitKey}};
  state.note = "match of the day " + season::DateText(date_);

  const season::DailyMatch& match = play_->match();
  std::vector<std::string> lines;
  const auto add = [&](const std::string& text) {
    for (std::string& line : Wrap(text, context.width)) lines.push_back(std::move(line));
  };
  std::string title = "Match of the day, " + season::DateText(date_);
  if (screen_ == Screen::Intro) {
    add(match.SituationText());
    add(match.HandoverText() + ".");
    lines.emplace_back();
    add(match.CaptainingText());
    lines.emplace_back();
    add(play_->OpeningStreakText());
    if (!notice_.empty()) add(notice_);
  } else {
    const season::DailyOutcome outcome = match.outcome();
    title += outcome == season::DailyOutcome::Won    ? ": you won"
             : outcome == season::DailyOutcome::Lost ? ": you lost"
                                                     : ": a tie";
    add(match.ResultText() + "  [" + match.BallsText() + "]");
    add(play_->ResultStreakText());
    lines.emplace_back();
    add("Share it (printed again, whole, as you quit):");
    add(ShareLine());
  }
  sheet::DrawChoices(context, title, lines, Choices(), focus_);
  view::DrawBottomRow(context, {});
  hits_ = std::move(context.map.hits);
}

// Ctrl-C is tested before the match sees the key, so it quits without the controls' question.
Outcome DailyFlow::OnKey(const Key& key) {
  dirty_ = true;
  if (IsInterrupt(key)) return Outcome::Quit;
  if (screen_ == Screen::Match) return AfterMatchInput(match_->OnKey(key));
  if (IsChar(key, kQuitKey)) return Outcome::Quit;
  if (tooSmall_) return Outcome::Ignored;  // only q counts on the request for a larger screen
  state_.status.clear();
  return OnChoiceKey(key);
}

Outcome DailyFlow::OnChoiceKey(const Key& key) {
  const std::vector<sheet::Choice> choices = Choices();
  const int count = static_cast<int>(choices.size());
  int chosen = 0;
  switch (key.kind) {
    case KeyKind::Tab:
    case KeyKind::Down:
    case KeyKind::Right:
      focus_ = (focus_ + 1) % count;
      return Outcome::Moved;
    case KeyKind::BackTab:
    case KeyKind::Up:
    case KeyKind::Left:
      // Adding `count` first keeps the remainder from going negative: from 0 of 3 choices, (0 + 3
      // - 1) % 3 gives 2, the last.
      focus_ = (focus_ + count - 1) % count;
      return Outcome::Moved;
    case KeyKind::Enter:
      chosen = choices[static_cast<std::size_t>(std::clamp(focus_, 0, count - 1))].key;
      break;
    // Space presses the focused choice, as Enter does. A letter is taken whether listed or not, so
    // the tests below also check the screen.
    case KeyKind::Char:
      chosen = key.ch == ' ' ? choices[static_cast<std::size_t>(focus_)].key : keys::Lower(key.ch);
      break;
    default:
      break;
  }
  if (chosen == kQuitKey) return Outcome::Quit;
  if (chosen == kPlayKey && screen_ == Screen::Intro) {
    ShowMatch();
    return Outcome::Acted;
  }
  if (chosen == kBoardKey && screen_ == Screen::Result) {
    ShowMatch();
    return Outcome::Moved;
  }
  if (chosen == kReplayKey && screen_ == Screen::Result) {
    // Must come before Open, which discards the match this line is made from.
    lastShare_ = ShareLine();
    Open();
    return Outcome::Acted;
  }
  return Ignore(keys::KeyName(key) + " does nothing here; the keys are in [ ]");
}

// Every key or click given to the controls ends here. If it pressed the back button, the controls'
// own outcome is replaced by Moved and the screen changes; `match_` stays, ready to be shown
// again.
Outcome DailyFlow::AfterMatchInput(Outcome outcome) {
  if (!leaveMatch_) return outcome;
  leaveMatch_ = false;
  screen_ =
      play_->match().outcome() == season::DailyOutcome::InPlay ? Screen::Intro : Screen::Result;
  focus_ = 0;
  dirty_ = true;
  return Outcome::Moved;
}

Outcome DailyFlow::OnClick(int row, int col) {
  dirty_ = true;
  if (screen_ == Screen::Match) return AfterMatchInput(match_->OnClick(row, col));
  if (tooSmall_) return Outcome::Ignored;
  // Searched from the last hit added, so a later one wins where two overlap. A hit at column 10 of
  // width 5 covers columns 10 to 14.
  for (auto it = hits_.rbegin(); it != hits_.rend(); ++it) {
    if (it->row != row || col < it->col || col >= it->col + it->width) continue;
    if (it->kind == HitKind::Key) {
      // A click on a choice becomes its key, so both take the same path.
      return OnKey(it->option == keys::kEscape ? Key{KeyKind::Escape}
                                               : Key{KeyKind::Char, it->option});
    }
  }
  return Outcome::Ignored;
}

Outcome DailyFlow::OnWheel(KeyKind way) {
  if (screen_ == Screen::Match) return match_->OnWheel(way);
  return Outcome::Ignored;
}

Outcome DailyFlow::Ignore(std::string message) {
  state_.status = std::move(message);
  dirty_ = true;
  return Outcome::Ignored;
}

// Runs inside the controls' handling of a key or click. The back button is known by its name and
// never reaches the game.
void DailyFlow::Press(const platform::Button& button) {
  if (button.name() != kMenuButton) {
    play_->match().game().Press(button);
    return;
  }
  // Handled once the controls are done with the key.
  leaveMatch_ = true;
}

void DailyFlow::Select(const platform::Dropdown& dropdown, int option) {
  play_->match().game().Select(dropdown, option);
}
// The game is looked up through `play_` at each call, because a replay puts a new play there.
bool DailyFlow::CanPlayOut() const { return play_->match().game().CanPlayOut(); }
bool DailyFlow::StartPlayOut() { return play_->match().game().StartPlayOut(); }
bool DailyFlow::PlayingOut() const { return play_->match().game().PlayingOut(); }
void DailyFlow::StopPlayOut() { play_->match().game().StopPlayOut(); }

}  // namespace terminal
