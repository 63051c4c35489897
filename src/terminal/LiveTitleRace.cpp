#include "terminal/LiveTitleRace.h"

#include <memory>

namespace terminal {

bool LiveTitleRace::Update(season::Campaign& campaign) {
  bool changed = false;
  for (const RaceAnswer& answer : mailbox_.TakeRaceAnswers()) {
    queued_.erase(answer.played);
    try {
      campaign.KnowTitleRace(answer.played, answer.tally);
      changed = true;
    } catch (const season::CampaignError&) {
      // Not a race of this season as it stands: the hub asks for it again.
    }
  }
  for (std::size_t played : campaign.TitleRacesWanted()) {
    if (!queued_.insert(played).second) continue;
    mailbox_.QueueRace(
        {played, std::make_shared<season::TitleRaceRequest>(campaign.TitleRaceJob(played)), {}});
  }
  return changed;
}

void LiveTitleRace::Restart() {
  mailbox_.ClearRaces();
  queued_.clear();
}

}  // namespace terminal
