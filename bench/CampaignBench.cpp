// The player's season saved and loaded: an IPL season whose player's matches were all bowled
// ball by ball, its save written and played again from the seed, as a relaunch loads it.
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "common/SeasonMoves.h"
#include "season/Campaign.h"

namespace bench {
namespace {

// The player's season to its end, every ball of his matches pressed.
std::string BowledSeasonSave() {
  season::Campaign campaign(session::Competition::IPL, 5, 7);
  while (campaign.step() != season::Step::Finished) testing_support::PlayOn(campaign);
  return campaign.Save();
}

void BM_CampaignLoad(benchmark::State& state) {
  const std::string save = BowledSeasonSave();
  for (auto _ : state) {
    const std::unique_ptr<season::Campaign> loaded = season::Campaign::Load(save);
    benchmark::DoNotOptimize(loaded->step());
  }
  state.counters["saveBytes"] = static_cast<double>(save.size());
}
BENCHMARK(BM_CampaignLoad)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
