#include <string>

#include <gtest/gtest.h>

#include "platform/Platform.h"
#include "session/Advice.h"
#include "session/MatchState.h"
#include "session/Record.h"
#include "terminal/TerminalGame.h"

namespace {

using terminal::CaptainBoard;
using terminal::HitKind;
using terminal::Key;
using terminal::KeyKind;
using terminal::Outcome;

constexpr std::uint64_t kSeed = 23;

// A BBL match on the terminal, Captain mode set on its team selection by keys: `sides` presses
// of p (1 the first side, 2 the second, 3 both) and `levels` of o. The advice is worked out
// only when the test says so; keys go one a frame, as the terminal loop plays them.
class CaptainAtTheTerminal {
 public:
  CaptainAtTheTerminal(int sides, int levels)
      : game_(kSeed, session::Settings{}, terminal::LiveForecast::Run::ByHand) {
    Type("2b" + std::string(static_cast<std::size_t>(sides), 'p') +
         std::string(static_cast<std::size_t>(levels), 'o') + "c");
  }

  Outcome Type(const std::string& keys) {
    Outcome outcome = Outcome::Ignored;
    for (char c : keys) {
      game_.RunFrame();
      outcome = game_.controls().OnKey(Key{KeyKind::Char, c});
    }
    game_.RunFrame();
    Draw();
    return outcome;
  }
  Outcome Click(const terminal::Hit& hit) {
    const Outcome outcome = game_.controls().OnClick(hit.row, hit.col);
    Draw();
    return outcome;
  }
  void Draw() {
    terminal::Canvas canvas(24, 80);
    game_.Draw(canvas);
    lines_ = canvas.Lines();
  }
  // The first hit of the last draw that types the key, or picks the bowler card.
  std::optional<terminal::Hit> HitFor(HitKind kind, int option) {
    Draw();
    terminal::Canvas canvas(24, 80);
    const terminal::ViewMap map =
        terminal::DrawScene(game_.scene(), game_.controls().state(), canvas);
    for (const terminal::Hit& hit : map.hits) {
      if (hit.kind == kind && hit.option == option) return hit;
    }
    return std::nullopt;
  }
  const std::optional<CaptainBoard>& Board() { return game_.controls().state().captain; }
  const std::string& BottomRow() const { return lines_.back(); }
  session::MatchState State() const { return session::StateOf(*session::RecordOf(game_.scene())); }
  // Whether the bowler card has the ball.
  bool Bowling(int card) const {
    const auto* row = game_.scene().FindByName("bowler" + std::to_string(card));
    return row != nullptr && row->tag() == "CurrentBowler";
  }
  terminal::TerminalGame& game() { return game_; }

 private:
  terminal::TerminalGame game_;
  std::vector<std::string> lines_;
};

// The player who captains both sides chooses the intent and the plan by their keys and by
// clicks, holds the next over's bowler with v and by a click on his row, and the bottom row
// says what each did; the bowler held takes the ball when the over changes in a simulate run.
TEST(CaptainAtTheTerminal, ChoosesByKeysAndClicksAndTheHeldBowlerTakesTheNextOver) {
  CaptainAtTheTerminal match(/*sides=*/3, /*levels=*/0);
  ASSERT_TRUE(match.Board().has_value());
  EXPECT_EQ(match.Board()->rows[0].options.size(), 3u);
  EXPECT_EQ(match.Board()->rows[1].options.size(), 3u);

  EXPECT_EQ(match.Type("1"), Outcome::Acted);
  EXPECT_EQ(match.Board()->rows[0].standing, "Attack");
  EXPECT_EQ(match.BottomRow().rfind("Strikers bat: Attack, from the next ball", 0), 0u)
      << match.BottomRow();
  const auto contain = match.HitFor(HitKind::Key, '6');
  ASSERT_TRUE(contain.has_value());
  EXPECT_EQ(match.Click(*contain), Outcome::Acted);
  EXPECT_EQ(match.Board()->rows[1].standing, "Contain");

  // v goes round those who may bowl the next over, then the dice.
  int bowling = 0;
  for (int card = 1; card <= 6; ++card) bowling = match.Bowling(card) ? card : bowling;
  ASSERT_NE(bowling, 0);
  std::vector<int> held;
  for (int press = 0; press < 6; ++press) {
    match.Type("v");
    held.push_back(match.Board()->nextBowler);
  }
  std::vector<int> expected;
  for (int card = 1; card <= 6; ++card) {
    if (card != bowling) expected.push_back(card);
  }
  expected.push_back(0);
  EXPECT_EQ(held, expected);
  EXPECT_EQ(match.BottomRow().rfind("Next over: the dice choose", 0), 0u) << match.BottomRow();

  const int pick = bowling == 4 ? 5 : 4;
  const auto row = match.HitFor(HitKind::Bowler, pick);
  ASSERT_TRUE(row.has_value());
  EXPECT_FALSE(match.HitFor(HitKind::Bowler, bowling)) << "the bowler of this over is not offered";
  match.Click(*row);
  EXPECT_EQ(match.Board()->nextBowler, pick);
  match.Click(*row);
  EXPECT_EQ(match.Board()->nextBowler, 0) << "a second click lets him go";
  match.Click(*row);
  // Six balls of a simulate run, the over's change among them.
  match.Type("s");
  for (int frame = 0; frame < 30; ++frame) match.game().RunFrame();
  EXPECT_EQ(match.State().scores[0].balls, 6);
  EXPECT_TRUE(match.Bowling(pick));
  match.Draw();
  EXPECT_EQ(match.Board()->nextBowler, 0) << "a hold is for one over";
}

// A choice that is not the player's is refused on the bottom row, and changes nothing; the
// computer's captain of that side is named beside the choice standing.
TEST(CaptainAtTheTerminal, RefusesTheChoicesOfTheOtherSide) {
  CaptainAtTheTerminal match(/*sides=*/1, /*levels=*/1);
  ASSERT_TRUE(match.Board().has_value());
  EXPECT_EQ(match.Board()->rows[1].captain, "Steady");
  EXPECT_FALSE(match.Board()->picksBowler);
  for (const char* key : {"4", "v"}) {
    EXPECT_EQ(match.Type(key), Outcome::Ignored) << key;
    EXPECT_NE(match.BottomRow().find("not yours"), std::string::npos) << match.BottomRow();
  }
  EXPECT_EQ(match.game().controls().state().captain->rows[1].standing, "Normal");
}

// The chances beside the options are those of the state on the board, worked out off the
// frame: none until they are back, and none for a state the match has left, a ball bowled or
// a choice made.
TEST(CaptainAtTheTerminal, TheAdviceIsOfTheStateOnTheBoardAndNeverStale) {
  CaptainAtTheTerminal match(/*sides=*/3, /*levels=*/0);
  const auto percents = [&](std::size_t row) {
    std::vector<std::optional<int>> shown;
    for (const auto& option : match.Board()->rows[row].options) shown.push_back(option.percent);
    return shown;
  };
  const auto none = std::vector<std::optional<int>>(3);
  EXPECT_EQ(percents(0), none);
  EXPECT_EQ(percents(1), none);
  for (int step = 0; step < 3; ++step) {
    match.game().WorkForecasts();
    match.Draw();
    const session::MatchState state = match.State();
    const session::Intent intent = step == 0 ? session::Intent::Normal : session::Intent::Attack;
    for (std::size_t row = 0; row < 2; ++row) {
      const session::Advice advice =
          session::AdviceFrom(state, static_cast<int>(row), intent, session::Plan::Normal);
      std::vector<std::optional<int>> want;
      for (std::size_t option = 3; option-- > 0;) {
        want.push_back(session::AdvicePercent(advice.win[option]));
      }
      EXPECT_EQ(percents(row), want) << "step " << step << " row " << row;
    }
    // A choice, then a ball: each leaves the advice before it behind, drawn at once as the
    // terminal draws after a key, before its next frame.
    match.game().controls().OnKey(Key{KeyKind::Char, step == 0 ? '1' : 'b'});
    match.Draw();
    EXPECT_EQ(percents(0), none) << "step " << step;
    EXPECT_EQ(percents(1), none) << "step " << step;
    for (int frame = 0; frame < 10; ++frame) match.game().RunFrame();
  }
}

}  // namespace
