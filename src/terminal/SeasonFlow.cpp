/*
 * Runs a season from its saved file to its last screen, around one campaign and the screen now
 * shown. The constructor loads the save and either begins, or asks about what it found; Begin and
 * ContinueSaved both end in Open, which ties saving to the campaign. Follow then reads the
 * campaign's step, picks the screen and makes or drops the match's controls. RunFrame moves the
 * match and the forecasts on, Changed tells whether anything differs from the last drawing, and
 * Draw paints the screen. The match's controls press back through this class, which passes them to
 * the campaign's game.
 */
#include "terminal/SeasonFlow.h"

#include <algorithm>

#include "platform/Platform.h"
#include "season/RecordStore.h"
#include "season/RecordsView.h"
#include "season/SeasonText.h"
#include "session/Seed.h"
#include "session/Session.h"
#include "terminal/ControlKeys.h"
#include "terminal/DrawContext.h"
#include "terminal/ScreenFrame.h"
#include "terminal/SeasonChoices.h"
#include "terminal/SeasonSheets.h"
#include "terminal/StopSignals.h"
#include "terminal/Text.h"
#include "terminal/TitleRaceSheet.h"

namespace terminal {

namespace {

using season::Step;
using sheet::Choice;

constexpr int kMaxContentWidth = 120;
// The match's button back to the mode menu: in a season it goes back to the hub.
constexpr std::string_view kMenuButton = "back";

// Where the pages of a played match press: nothing, for the match is over.
class NoDoor final : public ControlsDoor {
 public:
  void Press(const platform::Button&) override {}
  void Select(const platform::Dropdown&, int) override {}
};

}  // namespace

// Members are initialised in the order the class declares them, so store_ must be declared before
// books_, which is made from it, and forecast_ before race_, which takes its mailbox.
SeasonFlow::SeasonFlow(season::SeasonStore store, std::optional<NewSeason> start,
                       std::uint64_t seed, LiveForecast::Run forecasts,
                       std::function<bool()> stopRequested)
    : store_(std::move(store)),
      books_(store_.Beside(season::kRecordBookName, season::kRecordBookFile)),
      nextSeed_(seed),
      pageDoor_(std::make_unique<NoDoor>()),
      forecast_(forecasts),
      race_(forecast_.mailbox()) {
  // Ctrl-C stops a long load at once and leaves the season, the save as it is.
  if (!stopRequested) stopRequested = [] { return CaughtStopSignal() != 0; };
  season::SavedSeason saved = season::LoadSaved(store_, stopRequested);
  if (saved.stopped) {
    stopped_ = true;
    screen_ = Screen::Left;
    return;
  }
  state_.status = Sentence(saved.notice);
  // A copy of its own, since later messages replace the status; Begin clears it once a season
  // starts.
  notice_ = state_.status;
  // With no season saved, a start that was given begins at once; without one the screen stays as
  // the class initialises it.
  if (!saved.campaign) {
    if (start) Begin(*start);
    return;
  }
  // A season is saved: it is never replaced without a yes.
  saved_ = std::move(saved.campaign);
  // Holds the new season until the player agrees; while it is set, OffersFinished stays false, so
  // a finished save gets the question and not its list of choices.
  replaceWith_ = start;
  screen_ = Screen::Continue;
  const bool over = saved_->step() == Step::Finished;
  const std::string what = std::string("your ") + (over ? "finished " : "saved ") +
                           std::string(session::InfoOf(saved_->competition()).name) +
                           " season with " + saved_->hub().you;
  // Three cases: a new start asks to replace the save, an unfinished save asks to continue, and a
  // finished save without a new start asks nothing, because Draw lists its choices instead.
  if (start) {
    state_.question = "Start the new season in place of " + what + "?";
  } else if (!over) {
    state_.question = "Continue " + what + "?";
  }
}

bool SeasonFlow::OffersFinished() const {
  return screen_ == Screen::Continue && saved_ && !replaceWith_ && saved_->step() == Step::Finished;
}

// Needs a loaded season in saved_, which is empty afterwards. The next seed is worked out again
// from the season's own seed, in place of the one the constructor was given.
void SeasonFlow::ContinueSaved() {
  campaign_ = std::move(saved_);
  nextSeed_ = session::NextMatchSeed(campaign_->seed());
  Open();
}

SeasonFlow::~SeasonFlow() = default;

void SeasonFlow::SetLook(bool colours, bool unicode) {
  state_.colours = colours;
  state_.unicode = unicode;
  dirty_ = true;
}

void SeasonFlow::Begin(const NewSeason& start) {
  campaign_ =
      std::make_unique<season::Campaign>(start.competition, start.team, start.seed, start.captains);
  nextSeed_ = session::NextMatchSeed(start.seed);
  notice_.clear();
  Open();
}

// The way into a season, new or saved; campaign_ must be set first. The save callback holds
// `this`, so the flow must stay where it is in memory while the campaign can still save.
void SeasonFlow::Open() {
  race_.Restart();
  // Saved at once, so that a relaunch finds the season, and after every move from here on.
  season::SaveInto(*campaign_, store_, [this](const std::string& error) {
    // Said where the player is looking: on the match's bottom row while one is on.
    (match_ ? match_->state() : state_).status = Sentence(error + "; play goes on");
    dirty_ = true;
  });
  screen_ = Screen::Hub;
  // Set before Follow runs, so that a season already finished on opening is not taken for one that
  // finished just now. It goes into the book here with onlyIfNew true, where Follow passes false.
  followed_ = campaign_->step();
  if (followed_ == Step::Finished) KeepInBook(true);
  Follow();
}

// When the book has nothing to say the status is left alone, so an earlier message is not wiped.
void SeasonFlow::KeepInBook(bool onlyIfNew) {
  const std::string said = season::KeepInBook(books_, *campaign_, onlyIfNew);
  if (!said.empty()) state_.status = Sentence(said);
}

Outcome SeasonFlow::OpenRecords() {
  season::LoadedBook loaded = season::LoadBook(books_);
  // What entering the season just now had to say (a book set aside, a write that failed) is
  // said over the book it concerns.
  std::string notice = loaded.notice.empty() ? std::move(state_.status) : Sentence(loaded.notice);
  // The text may have been moved from, which leaves it unspecified; clearing it also keeps the
  // message from showing again after the records.
  state_.status.clear();
  records_ = std::make_unique<RecordsScreen>(season::ViewOf(loaded.book), std::move(notice),
                                             state_.colours, state_.unicode);
  screen_ = Screen::Records;
  return Outcome::Moved;
}

// Brings the screen into line with the campaign, to be called after each move in it. It takes a
// fresh copy of the hub, notes a season that has just finished, chooses the screen by step, and
// builds or drops the match's controls to suit.
void SeasonFlow::Follow() {
  dirty_ = true;
  hub_ = campaign_->hub();
  const Step step = campaign_->step();
  // The season's last match recorded: the season enters the record book.
  if (step == Step::Finished && followed_ != Step::Finished) KeepInBook(false);
  followed_ = step;
  const Screen before = screen_;
  if (step == Step::Toss) screen_ = Screen::Toss;
  if (step == Step::SuperOver) screen_ = Screen::SuperOver;
  // A match in progress does not pull the player off the hub: a saved season opened in mid-match
  // shows the hub first, and the match waits there.
  if (step == Step::Playing && screen_ != Screen::Hub) screen_ = Screen::Match;
  // Only the screens of a match, a toss or a super over give way to the hub; lists such as the
  // fixtures or the leaders stay up.
  if ((step == Step::Hub || step == Step::Finished) &&
      (screen_ == Screen::Match || screen_ == Screen::SuperOver || screen_ == Screen::Toss)) {
    screen_ = Screen::Hub;
  }
  // Built on entering the match, also when coming back from the hub, but kept when Follow runs
  // again during it, so the controls do not lose their state.
  if (screen_ == Screen::Match && (before != Screen::Match || match_ == nullptr)) {
    seat_ = std::make_unique<CaptainSeat>(campaign_->game(), forecast_, /*offersSetting=*/false);
    match_ =
        std::make_unique<Controls>(campaign_->game().scene(), static_cast<ControlsDoor&>(*this));
    forecast_.Restart(campaign_->SuperOversAhead());
    match_->state().colours = state_.colours;
    match_->state().unicode = state_.unicode;
    match_->state().note = "match " + std::to_string(hub_.next ? hub_.next->number : 0);
    // Nothing is lost: the match is saved ball by ball and waits where it is.
    match_->state().quitQuestion = std::string(kQuitQuestion);
    match_->state().leaveQuestion = "Leave this match for the hub? It waits where it is";
    // The toss is said as the match starts, on the bottom row (a first draw takes the scene in).
    const std::optional<session::MatchState> state = campaign_->game().State();
    // Only before the first ball, so that a match taken up again midway does not announce its toss
    // once more.
    if (state && state->ballsBowled() == 0) {
      Canvas first(kMinRows, kMinCols);
      match_->Draw(first);
      match_->state().status = hub_.toss;
    }
  }
  // Off the match screen the controls are gone, and a failed save is then reported in the season's
  // own status.
  if (screen_ != Screen::Match) {
    match_.reset();
    seat_.reset();
  }
  // The focus returns to the first choice only on a new screen; a move that stays on the same one
  // keeps it.
  if (screen_ != before) focus_ = 0;
}

// Copies the hub again when the title race has news. A match and a page do not draw that copy, so
// they are not marked for redrawing.
void SeasonFlow::UpdateRace() {
  if (!campaign_ || !race_.Update(*campaign_)) return;
  hub_ = campaign_->hub();
  if (screen_ != Screen::Match && screen_ != Screen::Page) dirty_ = true;
}

void SeasonFlow::RunFrame() {
  UpdateRace();
  // A played match's charts gain its win chance as the forecasts come back.
  if (screen_ == Screen::Page && played_) forecast_.Update(*played_);
  // Only the match screen moves the game on, one frame a call, so a match left for the hub stands
  // still.
  if (screen_ != Screen::Match || !campaign_) return;
  campaign_->game().RunFrames(1);
  forecast_.Update(campaign_->game());
}

// Does the waiting forecast work within the call. The race is updated again at the end, so that
// results the work has just produced reach the hub in the same pass.
void SeasonFlow::WorkForecasts() {
  UpdateRace();
  if (screen_ == Screen::Page && played_) {
    forecast_.WorkByHand(*played_);
  } else if (screen_ == Screen::Match && campaign_) {
    forecast_.WorkByHand(campaign_->game());
  } else {
    // The race was given this same mailbox, so emptying it does the race's work too.
    forecast_.mailbox().WorkAll();
  }
  UpdateRace();
}

// Compares the revisions noted by the last Draw with the present ones. A page's match is over, so
// only its forecasts can alter it; on the match screen Follow has made match_, which is used here
// unchecked.
bool SeasonFlow::Changed() const {
  if (dirty_) return true;
  if (screen_ == Screen::Page) return forecast_.wormRevision() != drawnWorm_;
  return screen_ == Screen::Match && campaign_ &&
         (campaign_->game().revision() != drawn_ || forecast_.wormRevision() != drawnWorm_ ||
          match_->CaptainChanged());
}

void SeasonFlow::Draw(Canvas& canvas) {
  dirty_ = false;
  if (screen_ == Screen::Match) {
    match_->state().forecastWorm = forecast_.worm();
    match_->Draw(canvas);
    drawn_ = campaign_->game().revision();
    drawnWorm_ = forecast_.wormRevision();
    return;
  }
  if (screen_ == Screen::Page) {
    page_->state().forecastWorm = forecast_.worm();
    page_->Draw(canvas);
    drawnWorm_ = forecast_.wormRevision();
    return;
  }
  if (screen_ == Screen::Records) {
    records_->Draw(canvas);
    return;
  }
  canvas.Clear();
  // Emptied before the size is checked, so that a canvas too small to draw on leaves no click
  // targets from the frame before.
  hits_.clear();
  tooSmall_ = canvas.rows() < kMinRows || canvas.cols() < kMinCols;
  if (tooSmall_) {
    view::DrawTooSmall(canvas, state_.question);
    return;
  }
  // A copy for this frame: the key hints and the note set below do not get into the lasting state.
  ViewState state = state_;
  view::DrawContext context(state, canvas);
  // At least one column stays free at each side. A canvas of 100 columns gives a width of 98 from
  // column 1; one of 200 gives the full 120 from column 40.
  context.width = std::min(canvas.cols() - 2, kMaxContentWidth);
  context.left = (canvas.cols() - context.width) / 2;
  // The usual hints, which a screen with other keys replaces in its own case.
  state.keys = {{"Tab/arrows: move"}, {"Enter: press"}, {"q: quit", 'q'}};
  switch (screen_) {
    case Screen::Continue:
      if (OffersFinished()) {
        const season::HubView& over = saved_->hub();
        sheet::DrawChoices(context, "Season",
                           {"Your " + std::string(session::InfoOf(saved_->competition()).name) +
                                " season with " + over.you + " is over",
                            over.finish, sheet::ChampionsLine(over)},
                           sheet::FinishedSeasonChoices(), focus_);
        break;
      }
      // There are no choices to focus, because the constructor has set a question in every case
      // that comes here.
      sheet::DrawChoices(context, "Season", {"You have a season saved in " + store_.path()}, {}, 0);
      break;
    case Screen::Competition:
      // A save set aside is said in full here, its path and all, as well as on the bottom row.
      sheet::DrawChoices(context, "Season: choose a competition", Wrap(notice_, context.width),
                         sheet::CompetitionChoices(), focus_);
      state.keys = {
          {"Tab/arrows: move"}, {"Enter: pick"}, {"Esc: menu", keys::kEscape}, {"q: quit", 'q'}};
      break;
    case Screen::Team:
      sheet::DrawChoices(context,
                         std::string(session::InfoOf(picked_).name) + " season: choose your side",
                         {}, TeamScreenChoices(), focus_);
      state.keys = {
          {"Tab/arrows: move"}, {"Enter: pick"}, {"Esc: back", keys::kEscape}, {"q: quit", 'q'}};
      break;
    case Screen::Hub:
      sheet::DrawHub(context, hub_, campaign_->competition(), sheet::HubActions(hub_), focus_);
      break;
    case Screen::Fixtures:
      sheet::DrawFixtures(context, hub_, selected_);
      state.keys = {{"Up/Down: choose"},
                    {"Enter: scorecard"},
                    {"g: charts", 'g'},
                    {"Esc: hub", keys::kEscape},
                    {"q: quit", 'q'}};
      break;
    case Screen::Leaders:
      sheet::DrawLeaders(context, hub_, campaign_->competition(), scroll_);
      state.keys = {{"Up/Down: scroll"}, {"Esc: hub", keys::kEscape}, {"q: quit", 'q'}};
      break;
    case Screen::TitleRace:
      sheet::DrawTitleRace(context, hub_);
      state.keys = {{"Esc: hub", keys::kEscape}, {"q: quit", 'q'}};
      break;
    case Screen::Toss: {
      // An empty match stands in when the hub has no next one, so the optional is not read while
      // it holds nothing.
      const season::HubMatch next = hub_.next.value_or(season::HubMatch{});
      sheet::DrawChoices(context, hub_.you + " won the toss",
                         {"Match " + std::to_string(next.number) + ", " + next.stage + ": " +
                          next.home + " v " + next.away},
                         sheet::TossChoices(), focus_);
      break;
    }
    case Screen::SuperOver: {
      const season::SuperOverScene& scene = campaign_->superOver();
      sheet::DrawSuperOver(context, scene, sheet::SuperOverActions(scene), focus_);
      break;
    }
    default:
      break;
  }
  state.note = campaign_ ? "season seed " + std::to_string(campaign_->seed()) : std::string();
  view::DrawBottomRow(context, {});
  // Taken after the bottom row is drawn, so that targets added by it are kept with the rest.
  hits_ = std::move(context.map.hits);
}

// Reached from the match's controls, which Follow gives this object as their door. The one button
// that leaves the match is held back from the game and becomes a flag.
void SeasonFlow::Press(const platform::Button& button) {
  if (button.name() != kMenuButton) {
    campaign_->game().Press(button);
    return;
  }
  // Handled once the controls are done with the key: leaving drops them.
  leaveMatch_ = true;
}

void SeasonFlow::Select(const platform::Dropdown& dropdown, int option) {
  campaign_->game().Select(dropdown, option);
}
// Like the two methods above, these four pass straight on to the campaign's game and need a season
// to be open.
bool SeasonFlow::CanPlayOut() const { return campaign_->game().CanPlayOut(); }
bool SeasonFlow::StartPlayOut() { return campaign_->game().StartPlayOut(); }
bool SeasonFlow::PlayingOut() const { return campaign_->game().PlayingOut(); }
void SeasonFlow::StopPlayOut() { campaign_->game().StopPlayOut(); }

}  // namespace terminal
