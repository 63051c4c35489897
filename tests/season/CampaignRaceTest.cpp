#include <algorithm>
#include <memory>

#include <gtest/gtest.h>

#include "season/Campaign.h"
#include "season/Hub.h"

namespace {

using session::Competition;

// Royals' IPL season of seed 7 after three of their matches simulated.
std::unique_ptr<season::Campaign> ThreeMatchesIn() {
  auto campaign = std::make_unique<season::Campaign>(Competition::IPL, 5, 7);
  for (int i = 0; i < 3; ++i) campaign->SimulateNext();
  return campaign;
}

std::vector<int> PlayersMatches(const season::HubView& hub) {
  std::vector<int> numbers;
  for (const season::HubMatch& match : hub.fixtures) {
    if (match.yours && match.played) numbers.push_back(match.number);
  }
  return numbers;
}

TEST(HubRace, AChanceReadsAsAWholePercentageAndOnlyACertaintyAsOneOrNone) {
  for (const auto& [chance, text] : std::vector<std::pair<double, std::string>>{{0, "0%"},
                                                                                {1, "100%"},
                                                                                {0.004, "<1%"},
                                                                                {0.005, "1%"},
                                                                                {0.234, "23%"},
                                                                                {0.994, "99%"},
                                                                                {0.996, ">99%"}}) {
    EXPECT_EQ(season::ChanceText(chance), text) << chance;
  }
}

// The hub asks for its races in the order it shows them, never waits for one, and shows each
// as it comes: a race a front end plays in slices on its own thread is the very race the driver
// works out in place.
TEST(HubRace, TheHubAsksForItsRacesAndShowsThemAsTheyCome) {
  const std::unique_ptr<season::Campaign> first = ThreeMatchesIn();
  season::Campaign& campaign = *first;
  const season::HubView before = campaign.hub();
  const std::vector<int> mine = PlayersMatches(before);
  ASSERT_EQ(mine.size(), 3u);
  const std::size_t now = static_cast<std::size_t>(mine.back());  // his match was the last played
  std::vector<std::size_t> wanted{now, now - 1, 0};
  for (int number : mine) {
    if (std::find(wanted.begin(), wanted.end(), number) == wanted.end()) wanted.push_back(number);
  }
  EXPECT_EQ(campaign.TitleRacesWanted(), wanted);
  EXPECT_TRUE(before.race.odds.empty());
  EXPECT_TRUE(before.race.line.empty());
  ASSERT_EQ(before.story.chances.size(), 4u);
  for (const season::StoryChance& chance : before.story.chances) EXPECT_FALSE(chance.title);

  // By hand, as a worker hands them back, and worked out in place: the same hub.
  const std::unique_ptr<season::Campaign> second = ThreeMatchesIn();
  season::Campaign& byHand = *second;
  for (std::size_t played : byHand.TitleRacesWanted()) {
    const season::TitleRaceRequest request = byHand.TitleRaceJob(played);
    byHand.KnowTitleRace(played, season::PlayTitleRace(request, 0, 1000));
  }
  campaign.WorkOutTitleRaces();
  EXPECT_TRUE(campaign.TitleRacesWanted().empty());
  EXPECT_EQ(season::HubJson(byHand.hub()), season::HubJson(campaign.hub()));

  const season::HubView& hub = campaign.hub();
  ASSERT_EQ(hub.race.odds.size(), hub.table.size());
  for (std::size_t i = 0; i < hub.table.size(); ++i) {
    EXPECT_EQ(hub.race.odds[i].team, hub.table[i].team);
    EXPECT_EQ(hub.race.odds[i].yours, hub.table[i].yours);
  }
  const season::TitleRace after = season::WorkOut(campaign.TitleRaceJob(now));
  const season::TitleRace was = season::WorkOut(campaign.TitleRaceJob(now - 1));
  EXPECT_EQ(hub.race.line.rfind("Title " + season::ChanceText(after.title[5]) + " (was " +
                                    season::ChanceText(was.title[5]) + ")",
                                0),
            0u)
      << hub.race.line;
  EXPECT_EQ(hub.story.chances.back().title, after.title[5]);
  EXPECT_EQ(hub.story.chances.back().match, mine.back());
  EXPECT_EQ(hub.story.chances.front().match, 0);
}

TEST(HubRace, ARaceThatIsNotTheSeasonsAsItStandsIsRefused) {
  const std::unique_ptr<season::Campaign> owned = ThreeMatchesIn();
  season::Campaign& campaign = *owned;
  const std::size_t played = campaign.TitleRacesWanted().front();
  EXPECT_THROW(campaign.TitleRaceJob(played + 1), season::CampaignError);
  season::TitleRaceTally part = season::PlayTitleRace(campaign.TitleRaceJob(played), 0, 10);
  EXPECT_THROW(campaign.KnowTitleRace(played, part), season::CampaignError);
  EXPECT_THROW(campaign.KnowTitleRace(played + 1, part), season::CampaignError);
  EXPECT_TRUE(campaign.hub().race.odds.empty());
}

// The story of a whole season: every side's place after each round, a place for each side in
// each round (in its group in the ODI), the last round's the final table's.
TEST(HubRace, TheStoryHasEverySidesPlaceAfterEachRound) {
  for (const auto& [competition, rounds] :
       {std::pair{Competition::IPL, 14}, std::pair{Competition::ODI, 3}}) {
    season::Campaign campaign(competition, 2, 11);
    while (campaign.step() == season::Step::Hub) campaign.SimulateNext();
    const season::HubView& hub = campaign.hub();
    EXPECT_EQ(hub.story.rounds, rounds);
    ASSERT_EQ(hub.story.sides.size(), hub.table.size());
    const int places = competition == Competition::ODI ? 4 : 8;
    for (int round = 0; round < rounds; ++round) {
      std::vector<int> taken;
      for (const season::StorySide& side : hub.story.sides) {
        ASSERT_EQ(side.positions.size(), static_cast<std::size_t>(rounds)) << side.team;
        taken.push_back(side.positions[static_cast<std::size_t>(round)]);
      }
      std::sort(taken.begin(), taken.end());
      // Each place once, or once in each group.
      const int groups = 8 / places;
      for (std::size_t i = 0; i < taken.size(); ++i) {
        EXPECT_EQ(taken[i], static_cast<int>(i) / groups + 1) << round;
      }
    }
    for (std::size_t i = 0; i < hub.table.size(); ++i) {
      EXPECT_EQ(hub.story.sides[i].team, hub.table[i].team);
      EXPECT_EQ(hub.story.sides[i].positions.back(), hub.table[i].position);
      EXPECT_EQ(hub.story.sides[i].yours, hub.table[i].yours);
    }
  }
}

}  // namespace
