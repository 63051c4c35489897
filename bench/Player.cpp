/*
 * Drives the game through its widgets, looked up by id, so a benchmark takes the path a player's
 * presses take. StartMatch goes through the menus and caches pointers into the scoreboard;
 * BeforeFrame then has to come before each frame, and LeaveMatch drops the pointers. The ball
 * count is the sum of finished innings plus a live reading from the current controller. Anything
 * missing or hidden that is needed aborts the program.
 */
#include "Player.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/Tags.h"
#include "innings/ODIScoring.h"
#include "innings/Scoring.h"
#include "innings/TestScoring.h"

namespace bench {

namespace {

// Far more frames than the longest Test match needs; reaching it means play is stuck.
constexpr int kMaxFramesPerMatch = 100'000;

[[noreturn]] void Fail(const platform::Platform& platform, std::string_view what) {
  // A string_view need not end in a null, so its length is passed as the precision.
  std::fprintf(stderr, "dicecricket_bench: %.*s in scene %s\n", static_cast<int>(what.size()),
               what.data(), platform.sceneName().c_str());
  std::abort();
}

template <class T>
T& Widget(platform::Platform& platform, std::string_view id) {
  T* widget = platform.FindWidget<T>(id);
  if (widget == nullptr) Fail(platform, "no widget '" + std::string(id) + "'");
  return *widget;
}

std::string_view MenuButtonOf(cricket::Competition competition) {
  switch (competition) {
    case cricket::Competition::Test:
      return "test";
    case cricket::Competition::ODI:
      return "odi";
    // BBL and IPL both land here; StartMatch follows with a second press to tell them apart.
    default:
      return "t20";
  }
}

}  // namespace

platform::Button& ShownButton(platform::Platform& platform, std::string_view id) {
  auto& button = Widget<platform::Button>(platform, id);
  if (!button.activeInHierarchy()) Fail(platform, "button '" + std::string(id) + "' is hidden");
  return button;
}

void Press(platform::Platform& platform, std::string_view id) {
  platform.Press(ShownButton(platform, id));
}

int BallsBowled(const cricket::InningsController& controller) {
  // Before the first frame no bowler has the ball and the over counters mean nothing yet.
  if (controller.startBowler) return 0;
  // With 3 overs bowled and 4 balls left in the current one, this gives 18 + 6 - 4 = 20.
  return controller.oversBowled * 6 + 6 - controller.ballsLeft;
}

void Player::StartMatch(cricket::Competition competition) {
  Press(platform_, MenuButtonOf(competition));
  if (competition == cricket::Competition::BBL) Press(platform_, "bbl");
  if (competition == cricket::Competition::IPL) Press(platform_, "ipl");
  Widget<platform::Dropdown>(platform_, "team1").SetValue(0);
  Widget<platform::Dropdown>(platform_, "team2").SetValue(1);
  Press(platform_, "continue");
  ballsBefore_ = 0;
  FindScoreboard();
  platform_.RunFrame();
}

// The cached pointers belong to one scoreboard, so this must run again after every press that
// loads another.
void Player::FindScoreboard() {
  simulate_ = &Widget<platform::Button>(platform_, "simulate");
  next_ = &Widget<platform::Button>(platform_, "next");
  result_ = &Widget<platform::Label>(platform_, "result");
  controller_ = nullptr;
  if (platform::GameObject* scorer = platform_.FindWithTag(cricket::tag::kScorer)) {
    cricket::InningsController* candidates[] = {scorer->GetComponent<cricket::Scoring>(),
                                                scorer->GetComponent<cricket::TestScoring>(),
                                                scorer->GetComponent<cricket::ODIScoring>()};
    for (cricket::InningsController* candidate : candidates) {
      if (candidate != nullptr && candidate->InCharge()) controller_ = candidate;
    }
  }
  if (controller_ == nullptr) Fail(platform_, "no innings controller in charge");
}

bool Player::BeforeFrame() {
  if (result_->activeInHierarchy()) return false;
  if (!simulate_->activeInHierarchy() && next_->activeInHierarchy()) {
    // Added before the press, while controller_ still points at the finished innings.
    ballsBefore_ += BallsBowled(*controller_);
    platform_.Press(*next_);
    FindScoreboard();
  }
  // Checked again because the press above may have brought up a new scoreboard; with neither
  // button shown, play is over.
  if (!simulate_->activeInHierarchy()) return false;
  if (!controller_->isSimulating) platform_.Press(*simulate_);
  return true;
}

void Player::LeaveMatch() {
  // The scoreboard goes with the press; keep its count.
  ballsBefore_ = ballsBowled();
  // Cleared so that ballsBowled() afterwards returns the kept total alone and doesn't read a
  // controller that has gone.
  controller_ = nullptr;
  simulate_ = next_ = nullptr;
  result_ = nullptr;
  Press(platform_, "back");
}

int Player::PlayMatch(cricket::Competition competition) {
  StartMatch(competition);
  // Starts at 1 for the frame StartMatch has already run.
  int frames = 1;
  while (BeforeFrame()) {
    if (++frames > kMaxFramesPerMatch) Fail(platform_, "the match never ends");
    platform_.RunFrame();
  }
  LeaveMatch();
  return frames;
}

int Player::ballsBowled() const {
  return ballsBefore_ + (controller_ != nullptr ? BallsBowled(*controller_) : 0);
}

}  // namespace bench
