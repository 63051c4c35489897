/*
 * Keys and clicks on Captain mode's controls become calls on the session's captain desk, and the
 * desk's replies become words for the bottom row. Nothing of the game is cached: Board and Setting
 * read the session afresh at each call. They also act as gates, since OnKey and PickBowler ask
 * them first, so a control works only while it would be shown. A session::Refusal thrown by the
 * desk is caught here and returned as an answer not taken.
 */
#include "terminal/CaptainSeat.h"

#include "platform/Platform.h"
#include "platform/Widgets.h"
#include "session/AdviceDue.h"
#include "session/Refusal.h"
#include "terminal/Text.h"

namespace terminal {

namespace {

using session::ChoiceKind;

// Cards are numbered from 1 and arrays from 0, hence the card - 1 throughout. BoardOf and
// CaptainBoard::mayBowl fix the same size, so they must change together.
constexpr int kBowlerCards = 6;

// The team a team picker shows, or nothing.
std::string PickedTeam(const platform::Platform& scene, std::string_view id) {
  const auto* picker = scene.FindWidget<platform::Dropdown>(id);
  if (picker == nullptr) return {};
  const int value = picker->value();
  const auto& options = picker->options();
  // A value outside the list gives an empty name: with three options, 0 to 2 name a team and 3 or
  // -1 does not.
  return value >= 0 && value < static_cast<int>(options.size())
             ? options[static_cast<std::size_t>(value)]
             : std::string();
}

}  // namespace

CaptainSeat::CaptainSeat(session::Session& game, const LiveForecast& forecast, bool offersSetting)
    : game_(game), forecast_(forecast), offersSetting_(offersSetting) {}

std::optional<CaptainBoard> CaptainSeat::Board() const {
  const session::CaptainView view = game_.Captains().View();
  if (!view.on || !view.inPlay) return std::nullopt;
  const std::optional<session::MatchState> state = game_.State();
  if (!state) return std::nullopt;
  std::array<std::string, kBowlerCards> bowlers;
  for (int card = 1; card <= kBowlerCards; ++card) {
    const auto* name =
        game_.scene().FindWidget<platform::Label>("bowler" + std::to_string(card) + ".name");
    // A card whose label is not in the scene keeps an empty name, and its place in the array, so
    // the later cards do not shift.
    if (name != nullptr) bowlers[static_cast<std::size_t>(card - 1)] = name->text();
  }
  return BoardOf(view, state->teams, bowlers, view.nextBowler,
                 forecast_.AdviceFor(session::AdviceDue(game_)), NextOverComes(*state));
}

std::optional<CaptainSetting> CaptainSeat::Setting() const {
  if (!offersSetting_ || game_.record() != nullptr) return std::nullopt;
  const auto* first = game_.scene().FindWidget<platform::Dropdown>("team1");
  if (first == nullptr || !first->activeInHierarchy()) return std::nullopt;
  const session::CaptainView view = game_.Captains().View();
  return SettingOf(view.player, view.opponent,
                   {PickedTeam(game_.scene(), "team1"), PickedTeam(game_.scene(), "team2")});
}

// Nothing means the key is free for another use, and the caller goes on trying it. An answer, even
// a refusal, ends the search.
std::optional<CaptainAnswer> CaptainSeat::OnKey(int key) {
  if (key == kCaptainedKey || key == kLevelKey) {
    if (!Setting()) return std::nullopt;
    const session::CaptainView view = game_.Captains().View();
    try {
      // SetMode takes both settings at once, so the one whose key was not pressed is passed back
      // as it stands.
      game_.Captains().SetMode(key == kCaptainedKey ? NextCaptained(view.player) : view.player,
                               key == kLevelKey ? NextLevel(view.opponent) : view.opponent);
    } catch (const session::Refusal& refusal) {
      return CaptainAnswer{false, Sentence(refusal.what())};
    }
    return CaptainAnswer{true, {}};
  }
  const std::optional<KeyedOption> keyed = OptionOfKey(key);
  if (!keyed && key != kNextBowlerKey) return std::nullopt;
  const std::optional<CaptainBoard> board = Board();
  if (!board) return std::nullopt;
  return keyed ? Choose(*keyed, *board) : NextBowler(*board);
}

CaptainAnswer CaptainSeat::Choose(const KeyedOption& keyed, const CaptainBoard& board) {
  const bool intent = keyed.choice == ChoiceKind::Intent;
  // Rows come in a fixed order, the intent and then the plan. A row without options is the mark
  // that the choice is not the player's.
  const CaptainChoiceRow& row = board.rows[intent ? 0 : 1];
  if (row.options.empty()) {
    return {false, intent ? "The batting side's intent is not yours to choose"
                          : "The fielding side's plan is not yours to choose"};
  }
  try {
    if (intent) {
      // The option's number is cast straight to the enum, so the enums and KeyedOption must number
      // the options alike.
      game_.Captains().ChooseIntent(static_cast<session::Intent>(keyed.option));
    } else {
      game_.Captains().ChoosePlan(static_cast<session::Plan>(keyed.option));
    }
  } catch (const session::Refusal& refusal) {
    return {false, Sentence(refusal.what())};
  }
  return {true, row.side + (intent ? " bat: " : " field: ") +
                    std::string(session::OptionName(keyed.choice, keyed.option)) +
                    ", from the next ball"};
}

CaptainAnswer CaptainSeat::NextBowler(const CaptainBoard& board) {
  if (!board.picksBowler) return NoPick();
  // After the one held the next who may bowl, then the dice, then the first again.
  for (int card = board.nextBowler + 1; card <= kBowlerCards; ++card) {
    if (board.mayBowl[static_cast<std::size_t>(card - 1)]) return Hold(card);
  }
  return Hold(0);
}

CaptainAnswer CaptainSeat::PickBowler(int card) {
  const std::optional<CaptainBoard> board = Board();
  if (!board || !board->picksBowler) return NoPick();
  return Hold(board->nextBowler == card ? 0 : card);
}

CaptainAnswer CaptainSeat::NoPick() const {
  // picksBowler is false for either of two reasons, and whose plan it is tells them apart.
  if (!game_.Captains().View().planIsPlayers) {
    return {false, "The bowlers are not yours to pick: you do not field"};
  }
  return {false, "No over of the innings comes after this one"};
}

CaptainAnswer CaptainSeat::Hold(int card) {
  try {
    game_.Captains().HoldBowler(card);
  } catch (const session::Refusal& refusal) {
    return {false, Sentence(refusal.what())};
  }
  // Card 0 stands for the dice and has no label, so it is answered before the lookup by name.
  if (card == 0) return {true, "Next over: the dice choose"};
  const auto* name =
      game_.scene().FindWidget<platform::Label>("bowler" + std::to_string(card) + ".name");
  return {true,
          "Next over: " + (name != nullptr ? name->text() : "bowler " + std::to_string(card))};
}

}  // namespace terminal
