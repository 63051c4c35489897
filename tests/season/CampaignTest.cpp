#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "season/Campaign.h"
#include "season/Draws.h"
#include "season/SeasonJson.h"
#include "session/MatchPlayer.h"
#include "session/Session.h"

namespace {

using session::Competition;
using Json = nlohmann::ordered_json;

// Plays the match on to its result as a player who presses simulate (or bowl) would.
void PlayToResult(session::Session& game) {
  for (int frame = 0; frame < 1'000'000 && game.Result() == nullptr; ++frame) {
    game.RunFrames(1);
    if (game.Result() != nullptr) break;
    if (const platform::Button* next = game.NextInnings()) {
      game.Press(*next);
    } else if (const platform::Button* close = game.CloseOverlay()) {
      game.Press(*close);
    } else if (!game.Simulating()) {
      if (const platform::Button* play = game.Simulate() ? game.Simulate() : game.Bowl()) {
        game.Press(*play);
      }
    }
  }
  ASSERT_NE(game.Result(), nullptr);
}

// The player's next match opened with the engine's own toss call, as a simulated one has it.
void OpenAsTheEngineWould(season::Campaign& campaign) {
  campaign.Next();
  if (campaign.step() == season::Step::Toss) {
    campaign.CallToss(season::TossOf(campaign.seed(), campaign.hub().next->number).bat);
  }
}

Json WithoutYou(Json dump) {
  dump.erase("you");
  return dump;
}

Json EngineSeason(Competition competition, std::uint64_t seed) {
  session::MatchPlayer player;
  return season::SeasonJson(season::PlaySeason(player, competition, seed));
}

TEST(Campaign, ASeasonOfSimulatedMatchesIsTheSeasonCommandsSeason) {
  for (const Competition competition : {Competition::IPL, Competition::ODI}) {
    season::Campaign campaign(competition, 3, 7);
    while (campaign.step() == season::Step::Hub) campaign.SimulateNext();
    ASSERT_EQ(campaign.step(), season::Step::Finished);
    const Json dump = campaign.SeasonDump();
    EXPECT_EQ(dump["you"], campaign.hub().you);
    EXPECT_EQ(WithoutYou(dump), EngineSeason(competition, 7));
    EXPECT_FALSE(campaign.hub().finish.empty());
    EXPECT_FALSE(campaign.hub().champions.empty());
  }
}

TEST(Campaign, MatchesPlayedByHandAsTheEngineWouldGiveTheSameSeason) {
  season::Campaign campaign(Competition::BBL, 2, 11);
  for (int match = 0; match < 3; ++match) {
    OpenAsTheEngineWould(campaign);
    ASSERT_EQ(campaign.step(), season::Step::Playing);
    EXPECT_THROW(campaign.Done(), season::CampaignError);
    PlayToResult(campaign.game());
    ASSERT_TRUE(campaign.MatchOver());
    campaign.Done();
    if (campaign.step() == season::Step::SuperOver) {
      campaign.PlayOutSuperOver();
      campaign.Done();
    }
    ASSERT_EQ(campaign.step(), season::Step::Hub);
    EXPECT_NE(campaign.hub().change.find(campaign.hub().you), std::string::npos);
  }
  while (campaign.step() == season::Step::Hub) campaign.SimulateNext();
  EXPECT_EQ(WithoutYou(campaign.SeasonDump()), EngineSeason(Competition::BBL, 11));
}

TEST(Campaign, ActionsOutOfTurnAreRefused) {
  season::Campaign campaign(Competition::IPL, 0, 5);
  EXPECT_THROW(campaign.game(), season::CampaignError);
  EXPECT_THROW(campaign.CallToss(true), season::CampaignError);
  EXPECT_THROW(campaign.Done(), season::CampaignError);
  EXPECT_THROW(campaign.BowlSuperOver(), season::CampaignError);
  EXPECT_THROW(season::Campaign(Competition::IPL, 8, 5), season::CampaignError);
  campaign.Next();
  EXPECT_THROW(campaign.Next(), season::CampaignError);
  EXPECT_THROW(campaign.SimulateNext(), season::CampaignError);
}

}  // namespace
