#include "season/Campaign.h"

#include "session/Session.h"

namespace season {

struct Campaign::State {
  session::Competition competition = session::Competition::IPL;
  int team = 0;
  std::uint64_t seed = 0;
  Step step = Step::Hub;
  SuperOverScene superOver;
  std::function<void(const std::string&)> saver;
};

namespace {
[[noreturn]] void NotYet() { throw CampaignError("not built yet"); }
}  // namespace

Campaign::Campaign(session::Competition competition, int team, std::uint64_t seed)
    : state_(std::make_unique<State>()) {
  if (team < 0 || team >= session::kTeamsPerCompetition) throw CampaignError("no such team");
  state_->competition = competition;
  state_->team = team;
  state_->seed = seed;
}
Campaign::~Campaign() = default;

std::unique_ptr<Campaign> Campaign::Load(std::string_view) { NotYet(); }
std::string Campaign::Save() const { return "{}"; }
void Campaign::OnSave(std::function<void(const std::string&)> saver) {
  state_->saver = std::move(saver);
}
session::Competition Campaign::competition() const { return state_->competition; }
int Campaign::team() const { return state_->team; }
std::uint64_t Campaign::seed() const { return state_->seed; }
Step Campaign::step() const { return state_->step; }
void Campaign::Next() { NotYet(); }
void Campaign::SimulateNext() { NotYet(); }
void Campaign::CallToss(bool) { NotYet(); }
session::Session& Campaign::game() { NotYet(); }
const session::Session& Campaign::game() const { NotYet(); }
bool Campaign::MatchOver() const { return false; }
void Campaign::Done() { NotYet(); }
const SuperOverScene& Campaign::superOver() const { return state_->superOver; }
void Campaign::BowlSuperOver() { NotYet(); }
void Campaign::PlayOutSuperOver() { NotYet(); }
HubView Campaign::hub() const { return {}; }
nlohmann::ordered_json Campaign::SeasonDump() const { return nlohmann::ordered_json::object(); }
std::unique_ptr<session::Session> Campaign::PlayedMatch(int) const { return nullptr; }

}  // namespace season
