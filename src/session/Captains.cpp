#include "session/Captains.h"

#include "session/Shrewd.h"

namespace session {

namespace {

constexpr std::array<std::string_view, 4> kCaptainedNames{"none", "1", "2", "both"};
constexpr std::array<std::string_view, 3> kLevelNames{"dice", "steady", "shrewd"};
constexpr std::array<std::string_view, 5> kPolicyNames{"dice", "attack", "defend", "steady",
                                                       "shrewd"};

// The name among `names` that `word` is, in any case.
template <class Name, std::size_t N>
std::optional<Name> Named(std::string_view word, const std::array<std::string_view, N>& names) {
  const std::optional<std::size_t> at = NamedAmong(word, names);
  return at ? std::optional<Name>(static_cast<Name>(*at)) : std::nullopt;
}

// Of the bowlers who may bowl the over about to start, the one with the fewest balls bowled,
// the lowest card of those; 0 when none may.
int FreshestBowler(const CaptainSituation& situation) {
  int pick = 0;
  for (int card = 1; card <= 6; ++card) {
    const auto at = static_cast<std::size_t>(card - 1);
    if (!situation.mayBowl[at]) continue;
    if (pick == 0 ||
        situation.ballsBowled[at] < situation.ballsBowled[static_cast<std::size_t>(pick - 1)]) {
      pick = card;
    }
  }
  return pick;
}

// The same intent always, with Normal plans and the dice's bowlers.
class FixedIntent : public CaptainPolicy {
 public:
  explicit FixedIntent(Intent intent) : intent_(intent) {}
  CaptainChoice Choose(const CaptainSituation&, platform::RandomSource&) override {
    return {intent_, Plan::Normal, 0};
  }

 private:
  Intent intent_;
};

// What binds a limited-overs innings now, the balls or the wickets, against what each
// option's dice give; see SteadyRule.
class Steady : public CaptainPolicy {
 public:
  CaptainChoice Choose(const CaptainSituation& situation, platform::RandomSource&) override {
    CaptainChoice choice{Intent::Normal, Plan::Normal, 0};
    if (!situation.batting && situation.overStart) choice.bowler = FreshestBowler(situation);
    const MatchState& state = situation.state;
    if (state.oversPerInnings == 0) return choice;
    const Format format = FormatOf(state.competition);
    const ChoiceOdds& normal = OddsOf(format, Intent::Normal, Plan::Normal);
    const InningsScore& now = state.scores[static_cast<std::size_t>(state.innings - 1)];
    const int balls = state.oversPerInnings * kBallsPerOver - now.balls;
    const int wickets = state.wicketsPerInnings - now.wickets;
    if (balls <= 0 || wickets <= 0) return choice;
    // Whether the balls left bind (the runs needed come faster than Normal scores them, while
    // the wickets would last) or the wickets (they come dearer than Normal's runs a wicket,
    // while the balls would last).
    bool ballsBind = false, wicketsBind = false;
    if (state.innings == 2) {
      const double needed = state.scores[0].runs + 1 - now.runs;
      const ChoiceOdds& attack = OddsOf(format, Intent::Attack, Plan::Normal);
      const ChoiceOdds& defend = OddsOf(format, Intent::Defend, Plan::Normal);
      ballsBind = needed / balls > normal.runsPerBall && needed / wickets < attack.runsPerWicket;
      wicketsBind = needed / wickets > normal.runsPerWicket && needed / balls < defend.runsPerBall;
    } else {
      // Setting a total: the wickets against the balls, as Normal's dice spend them.
      const double wicketsForBalls = wickets * normal.ballsPerWicket / balls;
      ballsBind = wicketsForBalls > kPlenty;
      wicketsBind = wicketsForBalls < 1 / kPlenty;
    }
    if (ballsBind) {
      choice.intent = Intent::Attack;
      choice.plan = Plan::Contain;
    } else if (wicketsBind) {
      choice.intent = Intent::Defend;
      choice.plan = Plan::Attack;
    }
    return choice;
  }

 private:
  static constexpr int kBallsPerOver = 6;
  // Setting a total, wickets that last half as long again as the balls are plenty.
  static constexpr double kPlenty = 1.5;
};

}  // namespace

std::optional<Captained> ParseCaptained(std::string_view word) {
  return Named<Captained>(word, kCaptainedNames);
}
std::optional<CaptainLevel> ParseCaptainLevel(std::string_view word) {
  return Named<CaptainLevel>(word, kLevelNames);
}
std::string_view NameOf(Captained captained) {
  return kCaptainedNames[static_cast<std::size_t>(captained)];
}
std::string_view NameOf(CaptainLevel level) { return kLevelNames[static_cast<std::size_t>(level)]; }
std::span<const std::string_view> CaptainedNames() { return kCaptainedNames; }
std::span<const std::string_view> CaptainLevelNames() { return kLevelNames; }
bool PlayerCaptains(Captained captained, int side) {
  return captained == Captained::Both ||
         (side == 0 ? captained == Captained::First : captained == Captained::Second);
}

std::optional<PolicyName> ParsePolicy(std::string_view word) {
  return Named<PolicyName>(word, kPolicyNames);
}
std::string_view NameOf(PolicyName name) { return kPolicyNames[static_cast<std::size_t>(name)]; }

PolicyName PolicyOf(CaptainLevel level) {
  switch (level) {
    case CaptainLevel::Steady:
      return PolicyName::Steady;
    case CaptainLevel::Shrewd:
      return PolicyName::Shrewd;
    case CaptainLevel::Dice:
      break;
  }
  return PolicyName::Dice;
}

std::unique_ptr<CaptainPolicy> MakePolicy(PolicyName name) {
  switch (name) {
    case PolicyName::Attack:
      return std::make_unique<FixedIntent>(Intent::Attack);
    case PolicyName::Defend:
      return std::make_unique<FixedIntent>(Intent::Defend);
    case PolicyName::Steady:
      return std::make_unique<Steady>();
    case PolicyName::Shrewd:
      return MakeShrewd();
    case PolicyName::Dice:
      break;
  }
  return nullptr;
}

std::string SteadyRule() {
  return "Steady, the computer's rule of thumb, weighs what binds a T20 or ODI innings: the\n"
         "balls or the wickets in hand. Chasing, the balls bind when the runs needed a ball are\n"
         "more than Normal's dice score and the runs needed a wicket fewer than Attack's give;\n"
         "the wickets bind when the runs needed a wicket are more than Normal's give and the\n"
         "runs needed a ball fewer than Defend's score (the table above). Setting a total, the\n"
         "balls bind when the wickets in hand would last half as long again as the balls left\n"
         "at Normal's balls a wicket, the wickets when they would last two thirds as long. When\n"
         "the balls bind its batters Attack and its field Contains; when the wickets bind they\n"
         "Defend and it Attacks; otherwise, and in a Test, Normal. It gives each over to the\n"
         "bowler with the fewest balls bowled of those who may bowl it (the lowest card of\n"
         "them), so no one bowls two overs running.\n";
}

}  // namespace session
