/*
 * Works out one match from a calendar date, plays it by computer to a handover in the chase and
 * gives the chasing side to the player. DailySetupFor tries seeds until the chase is close at that
 * point; the DailyMatch constructor plays the chosen setup again through the same PlayToHandover
 * and only then starts its journal. Links carry just the date and the packed actions, which
 * Replayed plays on a rebuilt match. A change to the draws, the captains or the way to the
 * handover therefore changes what an existing link leads to.
 */
#include "season/DailyMatch.h"

#include <algorithm>
#include <cstdlib>
#include <ostream>

#include "platform/Random.h"
#include "session/Advice.h"
#include "session/Captains.h"
#include "session/MatchCard.h"
#include "session/MatchPlayer.h"
#include "session/MatchState.h"
#include "session/QuickMatch.h"
#include "session/Record.h"
#include "session/SavedValue.h"
#include "session/Seed.h"

namespace season {

namespace {

using session::Competition;

// The streams of the date's draws, in ASCII: "daily" mixes the day, "pick" draws the sides.
constexpr std::uint64_t kDailyStream = 0x6461696c79;
constexpr std::uint64_t kPickStream = 0x7069636b;
// The competitions a match of the day is drawn from: a chase of limited overs.
constexpr std::array<Competition, 3> kCompetitions{Competition::BBL, Competition::IPL,
                                                   Competition::ODI};
constexpr int kBallsPerOver = 6;
// More frames than any match takes to its handover, by far.
constexpr long kMostFrames = 200'000;
constexpr std::size_t kChase = 1;  // the chase's place among the innings scores

// The ball count of the chase at which kDailyOvers are left. If that were 5, a 20-over innings
// would give (20 - 5) * 6 = 90.
int HandoverBallOf(Competition competition) {
  return (session::InfoOf(competition).maxOvers - kDailyOvers) * kBallsPerOver;
}

// Plays the match of `setup` on `game`, at its mode menu with Captain mode set, from its
// start up to the handover: the first innings by simulate runs, an ad closed as it shows,
// the chase ball by ball. The state there; decided when the match ended before it.
session::MatchState PlayToHandover(session::Session& game, const DailySetup& setup) {
  session::QuickMatch match;
  match.competition = setup.competition;
  match.team1 = setup.teams[0];
  match.team2 = setup.teams[1];
  session::PickTeams(game, match);
  for (long frame = 0; frame < kMostFrames; ++frame) {
    game.RunFrames(1);
    if (const platform::Button* close = game.CloseOverlay()) {
      game.Press(*close);
      continue;
    }
    const std::optional<session::MatchState> state = game.State();
    if (!state) continue;
    if (state->decided()) return *state;
    if (game.innings() == 1) {
      // At the break the innings is settled before the press that starts the chase; until then
      // simulate is pressed only while no simulation is running.
      if (const platform::Button* next = game.NextInnings()) {
        game.SettleInnings();
        game.Press(*next);
      } else if (const platform::Button* simulate = game.Simulate();
                 simulate != nullptr && !game.Simulating()) {
        game.Press(*simulate);
      }
      continue;
    }
    // Tested ahead of each press of Bowl, so a handoverBall of 0 stops before the chase's first
    // ball. The state is read anew because the one above was taken before SettleInnings.
    if (state->scores[kChase].balls >= setup.handoverBall) {
      game.SettleInnings();
      return *game.State();
    }
    // A press while the last wicket is still shown bowls nothing: the next frame tries again.
    if (const platform::Button* bowl = game.Bowl()) game.Press(*bowl);
  }
  throw DailyError("the match of the day did not reach its handover");
}

void SetCaptains(session::Session& game) {
  game.Captains().SetMode(session::Captained::Second, session::CaptainLevel::Shrewd);
}

bool Close(const session::MatchState& state) {
  const session::Advice advice =
      session::AdviceFrom(state, 1, session::Intent::Normal, session::Plan::Normal);
  const int percent =
      session::AdvicePercent(advice.win[static_cast<std::size_t>(session::Intent::Normal)]);
  return percent >= kCloseLow && percent <= kCloseHigh;
}

// "9/144 (20.0 ov)": wickets and runs as the board has them, and the overs.
std::string InningsText(const session::InningsScore& score) {
  return std::to_string(score.wickets) + "/" + std::to_string(score.runs) + " (" +
         std::to_string(score.balls / kBallsPerOver) + "." +
         std::to_string(score.balls % kBallsPerOver) + " ov)";
}

// The wicket is tested first, so runs off a ball that took one are not shown; a single digit is
// enough for runs up to 9.
char BallLetter(const session::BallScored& ball) {
  if (ball.wicket) return 'W';
  return ball.runs == 0 ? '.' : static_cast<char>('0' + ball.runs);
}

}  // namespace

DailySetup DailySetupFor(const CalendarDate& date, int attempts) {
  const std::uint64_t dateSeed =
      session::DerivedSeed(kDailyStream, static_cast<std::uint64_t>(DayNumber(date)));
  // The sides come from the date alone, drawn in the order competition, first side, second side;
  // another order or an extra draw between them would give existing dates other matches.
  platform::Pcg32 pick(dateSeed, kPickStream);
  DailySetup setup;
  setup.date = date;
  setup.competition = kCompetitions[pick.Bounded(kCompetitions.size())];
  setup.teams[0] = static_cast<int>(pick.Bounded(session::kTeamsPerCompetition));
  // Steps 1 to kTeamsPerCompetition - 1 places on from the first side, so the two always differ.
  // With 8 teams, a first side of 6 and a draw of 3 give (6 + 1 + 3) % 8 = 2.
  setup.teams[1] =
      (setup.teams[0] + 1 + static_cast<int>(pick.Bounded(session::kTeamsPerCompetition - 1))) %
      session::kTeamsPerCompetition;
  setup.handoverBall = HandoverBallOf(setup.competition);

  // The first attempt that reached its handover undecided but not close, kept in case no attempt
  // is close.
  std::optional<DailySetup> open;
  session::Session game(0, session::Settings::Unwatched());
  SetCaptains(game);
  for (int attempt = 0; attempt < attempts; ++attempt) {
    setup.attempt = attempt;
    setup.seed = session::DerivedSeed(dateSeed, static_cast<std::uint64_t>(attempt));
    game.Restart(setup.seed);
    const session::MatchState state = PlayToHandover(game, setup);
    if (state.decided()) continue;
    if (Close(state)) return setup;
    if (!open) open = setup;
  }
  if (open) return *open;
  // No attempt reached its handover undecided, or attempts was 0 or less. Attempt 0 is taken with
  // its handover moved to the start of the chase, where the player bats the whole innings.
  setup.attempt = 0;
  setup.seed = session::DerivedSeed(dateSeed, 0);
  setup.handoverBall = 0;
  return setup;
}

DailyLink ParseDailyLink(std::string_view link) {
  const std::size_t query = link.find('?');
  std::optional<CalendarDate> date;
  DailyLink found;
  bool actions = false;
  // `at` sits on the '?' or '&' before a part and `end` on the next '&' or the link's end. Without
  // a '?' it starts as npos, the loop is skipped and the missing date is refused below. Keys other
  // than daily and m are passed over.
  for (std::size_t at = query; at != std::string_view::npos && at < link.size();) {
    const std::size_t end = std::min(link.find('&', at + 1), link.size());
    const std::string_view part = link.substr(at + 1, end - at - 1);
    const std::size_t equals = part.find('=');
    const std::string_view key = part.substr(0, equals);
    const std::string_view value =
        equals == std::string_view::npos ? std::string_view() : part.substr(equals + 1);
    if (key == "daily") {
      if (date) throw DailyError("the link names two dates");
      date = ParseDate(value);
      if (!date) throw DailyError("the link's date: " + NoSuchDate(value));
    } else if (key == "m") {
      // A flag rather than a look at found.actions, since an empty m= also counts as a set.
      if (actions) throw DailyError("the link holds two sets of actions");
      actions = true;
      found.actions = std::string(value);
    }
    at = end;
  }
  if (!date) throw DailyError("the link names no match of the day: it has no daily=YYYY-MM-DD");
  found.date = *date;
  return found;
}

bool IsPageAddress(std::string_view word) {
  constexpr std::size_t kLongest = 200;
  if (word.size() > kLongest || !(word.starts_with("http://") || word.starts_with("https://"))) {
    return false;
  }
  // Link appends its own '?' and '&', so an address already holding one, or a '#', would spoil the
  // query ParseDailyLink looks for. Bytes beyond ASCII fail whether char is signed or not: they
  // are negative or above 0x7f.
  return std::all_of(word.begin(), word.end(), [](char c) {
    return c > ' ' && c < 0x7f && c != '?' && c != '#' && c != '&';
  });
}

std::string DailyPageAddress(std::ostream& warnings) {
  const char* given = std::getenv("DICECRICKET_PAGE_URL");
  if (given == nullptr) return std::string(kDefaultPageAddress);
  // A variable that is set but empty fails this test too and draws the warning; an unset one does
  // not.
  if (IsPageAddress(given)) return given;
  warnings << "dicecricket: DICECRICKET_PAGE_URL must be a page's address, http:// or https:// "
              "and at most 200 characters with no space, '?', '#' or '&'; using "
           << kDefaultPageAddress << "\n";
  return std::string(kDefaultPageAddress);
}

// DailyBook writes the first three words and reads them back through its own kOutcomes, so both
// places must spell them alike.
std::string_view NameOf(DailyOutcome outcome) {
  switch (outcome) {
    case DailyOutcome::Won:
      return "won";
    case DailyOutcome::Lost:
      return "lost";
    case DailyOutcome::Tied:
      return "tied";
    case DailyOutcome::InPlay:
      break;
  }
  return "inPlay";
}

DailyMatch::DailyMatch(const CalendarDate& date, session::Session::Log log)
    : DailyMatch(Made{}, DailySetupFor(date), log) {}

DailyMatch::DailyMatch(Made, const DailySetup& setup, session::Session::Log log)
    : setup_(setup),
      game_(std::make_unique<session::Session>(setup.seed, session::Settings{}, log)) {
  // Captain mode is set before the match starts, as PlayToHandover expects and as DailySetupFor
  // did when it judged this seed.
  SetCaptains(*game_);
  const session::MatchState state = PlayToHandover(*game_, setup_);
  if (state.decided() || state.innings != 2) {
    throw DailyError("the match of the day " + DateText(setup_.date) +
                     " was decided before its handover");
  }
  const session::InningsScore& chase = state.scores[kChase];
  handover_.first = state.scores[0];
  handover_.target = state.scores[0].runs + 1;
  handover_.runs = chase.runs;
  handover_.wickets = chase.wickets;
  handover_.balls = chase.balls;
  // With 20 overs an innings and 90 balls gone, 20 * 6 - 90 leaves 30.
  handover_.ballsLeft = state.oversPerInnings * kBallsPerOver - chase.balls;
  handover_.wicketsLeft = state.wicketsPerInnings - chase.wickets;
  // Attached only now, so the presses PlayToHandover made stay out of the journal; otherwise a
  // replay would make them a second time on a match already at its handover.
  game_->Keep(&journal_);
}

// The session was given a pointer to journal_, so it is let go before the members are destroyed.
DailyMatch::~DailyMatch() { game_->Keep(nullptr); }

std::unique_ptr<DailyMatch> DailyMatch::Replayed(const CalendarDate& date, std::string_view packed,
                                                 session::Session::Log log,
                                                 session::Journal::Budget budget) {
  session::Journal actions;
  try {
    // Unpacked before the match is built, so malformed actions are refused without playing any
    // attempts.
    actions = session::UnpackActions(packed, budget);
  } catch (const session::SaveRefusal& e) {
    throw DailyError(e.what());
  }
  auto match = std::unique_ptr<DailyMatch>(new DailyMatch(date, log));
  try {
    actions.ReplayOn(match->game());
  } catch (const session::Refusal& e) {
    throw DailyError(std::string("the link's actions do not play again: ") + e.what());
  }
  return match;
}

void DailyMatch::OnAction(std::function<void()> listener) { journal_.OnPress(std::move(listener)); }

std::array<std::string, 2> DailyMatch::teams() const {
  const session::CompetitionInfo& info = session::InfoOf(setup_.competition);
  return {std::string(info.displayNames[static_cast<std::size_t>(setup_.teams[0])]),
          std::string(info.displayNames[static_cast<std::size_t>(setup_.teams[1])])};
}

// The player has the second side, so SecondSide is his win. No state and no verdict both count as
// in play.
DailyOutcome DailyMatch::outcome() const {
  const std::optional<session::MatchState> state = game_->State();
  if (!state) return DailyOutcome::InPlay;
  switch (state->verdict) {
    case session::Verdict::SecondSide:
      return DailyOutcome::Won;
    case session::Verdict::FirstSide:
      return DailyOutcome::Lost;
    case session::Verdict::Tie:
      return DailyOutcome::Tied;
    case session::Verdict::None:
      break;
  }
  return DailyOutcome::InPlay;
}

std::string DailyMatch::ResultText() const {
  if (outcome() == DailyOutcome::InPlay) return {};
  const std::optional<session::MatchCard> card = session::ReadMatchCard(game_->scene());
  return card && card->decided ? card->margin : "Match tied";
}

std::string DailyMatch::HandoverText() const {
  const auto plural = [](int n, std::string_view one) {
    return std::to_string(n) + " " + std::string(one) + (n == 1 ? "" : "s");
  };
  return teams()[1] + " need " + plural(handover_.need(), "run") + " from " +
         plural(handover_.ballsLeft, "ball") + " with " + plural(handover_.wicketsLeft, "wicket") +
         " in hand";
}

std::string DailyMatch::SituationText() const {
  const std::array<std::string, 2> sides = teams();
  return std::string(session::InfoOf(setup_.competition).name) + ": " + sides[0] + " " +
         InningsText(handover_.first) + " v " + sides[1] + " " +
         InningsText({handover_.runs, handover_.wickets, handover_.balls});
}

std::string DailyMatch::CaptainingText() const {
  const std::array<std::string, 2> sides = teams();
  return "You captain " + sides[1] +
         " from here: your intent (Defend, Normal or Attack) changes the dice of every ball. The "
         "computer captains " +
         sides[0] + ", at Shrewd.";
}

std::string DailyMatch::BallsText() const {
  std::string text;
  const cricket::Scorebook* book = game_->record();
  if (book == nullptr) return text;
  const std::vector<session::BallScored> balls = session::BallsOf(*book, 2);
  // Index i counts the innings' balls from 0, so the player's first is at handover_.balls. With 90
  // there, a space comes before 96 and 102 but not before 90, where it would lead the text.
  for (std::size_t i = static_cast<std::size_t>(handover_.balls); i < balls.size(); ++i) {
    if (i > static_cast<std::size_t>(handover_.balls) && i % kBallsPerOver == 0) text += ' ';
    text += BallLetter(balls[i]);
  }
  return text;
}

std::string DailyMatch::Link(std::string_view pageAddress) const {
  return std::string(pageAddress) + "?daily=" + DateText(setup_.date) + "&m=" + PackedActions();
}

std::string DailyMatch::ShareLine(std::string_view pageAddress) const {
  if (outcome() == DailyOutcome::InPlay) return {};
  const std::array<std::string, 2> sides = teams();
  const auto plural = [](int n, std::string_view one) {
    return std::to_string(n) + " " + std::string(one) + (n == 1 ? "" : "s");
  };
  return "Dice Cricket, match of the day " + DateText(setup_.date) + " (" +
         std::string(session::InfoOf(setup_.competition).name) + "): " + sides[0] + " v " +
         sides[1] + ", " + std::to_string(handover_.need()) + " to win from " +
         plural(handover_.ballsLeft, "ball") + ". " + ResultText() + " [" + BallsText() + "] " +
         Link(pageAddress);
}

nlohmann::ordered_json DailyMatch::Json(std::string_view pageAddress) const {
  const std::array<std::string, 2> sides = teams();
  const DailyOutcome result = outcome();
  const bool decided = result != DailyOutcome::InPlay;
  // The seed goes out as text: a 64-bit number can pass 2^53, beyond which readers that hold
  // numbers as doubles lose digits. result and share are null until the match is decided, while
  // balls, actions and link are given at every stage.
  return {{"date", DateText(setup_.date)},
          {"competition", session::InfoOf(setup_.competition).name},
          {"teams", sides},
          {"you", sides[1]},
          {"seed", std::to_string(setup_.seed)},
          {"handover",
           {{"first",
             {{"runs", handover_.first.runs},
              {"wickets", handover_.first.wickets},
              {"balls", handover_.first.balls}}},
            {"target", handover_.target},
            {"runs", handover_.runs},
            {"wickets", handover_.wickets},
            {"balls", handover_.balls},
            {"ballsLeft", handover_.ballsLeft},
            {"text", HandoverText()}}},
          {"state", NameOf(result)},
          {"result", decided ? nlohmann::ordered_json(ResultText()) : nullptr},
          {"balls", BallsText()},
          {"actions", PackedActions()},
          {"link", Link(pageAddress)},
          {"share", decided ? nlohmann::ordered_json(ShareLine(pageAddress)) : nullptr}};
}

}  // namespace season
