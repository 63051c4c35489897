#include "session/Shrewd.h"

#include "session/Advice.h"

namespace session {

namespace {

class Shrewd : public CaptainPolicy {
 public:
  CaptainChoice Choose(const CaptainSituation& situation, platform::RandomSource&) override {
    CaptainChoice choice{situation.intent, situation.plan, 0};
    const Advice advice =
        AdviceFrom(situation.state, situation.side, situation.intent, situation.plan);
    // Asked as an innings ends (its last wicket), the advice is for the next innings, where
    // the side's part turns round: it is asked again as that innings' first over starts.
    if ((advice.choice == ChoiceKind::Intent) != situation.batting) return choice;
    const std::size_t best = BestOption(advice);
    if (situation.batting) {
      choice.intent = static_cast<Intent>(best);
    } else {
      choice.plan = static_cast<Plan>(best);
    }
    return choice;
  }
};

}  // namespace

std::unique_ptr<CaptainPolicy> MakeShrewd() { return std::make_unique<Shrewd>(); }

std::string_view ShrewdRule() {
  return "Shrewd, the computer's captain by the advice, takes at each over and after each\n"
         "wicket the option with the highest chance of a win by the advice (between equal\n"
         "chances the higher chance of a tie, then Normal, Attack, Defend or Contain), and\n"
         "leaves the bowlers to the dice.\n";
}

}  // namespace session
