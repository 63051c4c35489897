#include <functional>
#include <memory>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "common/SeasonMoves.h"
#include "season/Campaign.h"
#include "season/Draws.h"
#include "season/Season.h"
#include "season/SeasonJson.h"
#include "session/MatchPlayer.h"
#include "session/Session.h"

namespace {

using session::Competition;
using Json = nlohmann::ordered_json;

// Plays the match on to its result as a player who presses simulate (or bowl) would.
void PlayToResult(session::Session& game) { ASSERT_TRUE(testing_support::PlayToResult(game)); }

// The player's next match opened with the engine's own toss call, as a simulated one has it.
void OpenAsTheEngineWould(season::Campaign& campaign) {
  campaign.Next();
  if (campaign.step() == season::Step::Toss) {
    campaign.CallToss(
        season::TossOf({campaign.competition(), campaign.seed()}, campaign.hub().next->number).bat);
  }
}

// The season as `season --json` prints it: without the player's side and the title race.
Json WithoutYou(Json dump) {
  dump.erase("you");
  dump.erase("odds");
  return dump;
}

// The yardstick for the comparisons: the same competition and seed played from start to end
// without a campaign.
Json EngineSeason(Competition competition, std::uint64_t seed) {
  session::MatchPlayer player;
  return season::SeasonJson(season::PlaySeason(player, competition, seed));
}

TEST(Campaign, ASeasonOfSimulatedMatchesIsTheSeasonCommandsSeason) {
  for (const Competition competition : {Competition::IPL, Competition::ODI}) {
    season::Campaign campaign(competition, 3, 7);
    while (campaign.step() == season::Step::Hub) campaign.SimulateNext();
    // The loop ends at any step other than the hub, so this tells a finished season from one that
    // stopped somewhere else.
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
    // The match has only just opened, so leaving it must be refused; a few lines on, the same call
    // is accepted because the match is over.
    EXPECT_THROW(campaign.Done(), season::CampaignError);
    PlayToResult(campaign.game());
    ASSERT_TRUE(campaign.MatchOver());
    campaign.Done();
    // Done on a tied match leads to the super over instead of the hub, and a second Done is needed
    // once that is settled.
    if (campaign.step() == season::Step::SuperOver) {
      campaign.PlayOutSuperOver();
      campaign.Done();
    }
    ASSERT_EQ(campaign.step(), season::Step::Hub);
    EXPECT_NE(campaign.hub().change.find(campaign.hub().you), std::string::npos);
  }
  while (campaign.step() == season::Step::Hub) campaign.SimulateNext();
  // Three matches were played by hand and the rest simulated, yet the whole season must match, so
  // the hand-played ones may not shift any later draw.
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
}

// Plays `presses` presses of the player's match on from where it stands, then stops.
void PressSome(session::Session& game, int presses);
// The same as his side's captain: each ball first the choices that are his, a bowler picked at
// each over and an intent or plan changed now and then.
void CaptainSome(session::Session& game, int presses);

// Simulate plays the player's match out from its toss as it was made while no ball is bowled,
// his own call kept, and the save brings it back so; a match begun is refused.
TEST(Campaign, SimulateFromTheTossPlaysTheMatchOutAsTheTossWasMade) {
  // IPL seed 7: Capitals (1) win the toss of their first match, match 2; the engine fields.
  season::Campaign campaign(Competition::IPL, 1, 7);
  campaign.Next();
  ASSERT_EQ(campaign.step(), season::Step::Toss);
  ASSERT_FALSE(season::TossOf({Competition::IPL, 7}, 2).bat);
  campaign.CallToss(true);
  EXPECT_TRUE(campaign.hub().canSimulate);  // before the scoreboard is up, and after
  campaign.game().RunFrames(30);
  EXPECT_TRUE(campaign.hub().canSimulate);
  campaign.SimulateNext();
  ASSERT_EQ(campaign.step(), season::Step::Hub);
  const Json match = campaign.SeasonDump()["matches"][1];
  EXPECT_EQ(match["toss"]["decision"], "bat");
  EXPECT_EQ(match["innings"][0]["team"], "Capitals");
  const std::unique_ptr<season::Campaign> loaded = season::Campaign::Load(campaign.Save());
  EXPECT_EQ(loaded->SeasonDump(), campaign.SeasonDump());
  EXPECT_EQ(loaded->Save(), campaign.Save());

  // The next one begun by a ball: Simulate is refused, and the hub says it is not offered.
  campaign.Next();
  if (campaign.step() == season::Step::Toss) campaign.CallToss(true);
  PressSome(campaign.game(), 1);
  EXPECT_FALSE(campaign.hub().canSimulate);
  try {
    campaign.SimulateNext();
    ADD_FAILURE() << "a match begun was simulated";
  } catch (const season::CampaignError& e) {
    EXPECT_STREQ(e.what(), "cannot simulate a match already begun");
  }
  EXPECT_EQ(campaign.step(), season::Step::Playing);
}

// Plays `presses` presses of the player's match on from where it stands, then stops.
void PressSome(session::Session& game, int presses) {
  // Three things end the loop: the presses are used up, the match has a result, or the frame limit
  // is reached. The limit keeps a match that offers no button from hanging the test.
  for (int frame = 0; presses > 0 && frame < 100'000 && game.Result() == nullptr; ++frame) {
    game.RunFrames(1);
    // At most one button is pressed per frame, and the order matters: a new innings first, then an
    // open overlay, then the next ball. Closing an overlay is not counted, so `presses` measures
    // only bowling and changes of innings.
    if (const platform::Button* next = game.NextInnings()) {
      game.Press(*next);
      --presses;
    } else if (const platform::Button* close = game.CloseOverlay()) {
      game.Press(*close);
    } else if (const platform::Button* bowl = game.Bowl()) {
      game.Press(*bowl);
      --presses;
    }
  }
}

void CaptainSome(session::Session& game, int presses) {
  constexpr session::Intent kIntents[] = {session::Intent::Attack, session::Intent::Defend,
                                          session::Intent::Normal};
  constexpr session::Plan kPlans[] = {session::Plan::Contain, session::Plan::Attack,
                                      session::Plan::Normal};
  for (int press = 0; press < presses && game.Result() == nullptr; ++press) {
    const session::CaptainView view = game.Captains().View();
    if (view.bowlerDue) {
      // The highest card free to bowl, so that it is never the dice's own pick by chance alone.
      for (int card = 6; card >= 1; --card) {
        if (view.mayBowl[static_cast<std::size_t>(card - 1)]) {
          game.Captains().ChooseBowler(card);
          break;
        }
      }
    }
    if (press % 5 == 0 && view.intentIsPlayers) game.Captains().ChooseIntent(kIntents[press % 3]);
    if (press % 5 == 0 && view.planIsPlayers) game.Captains().ChoosePlan(kPlans[press % 3]);
    PressSome(game, 1);
  }
}

// Finishes whatever step the campaign is at the same way: the toss by the engine's call, the
// match by simulate presses, super overs played out.
void FinishMatch(season::Campaign& campaign) {
  if (campaign.step() == season::Step::Toss) {
    campaign.CallToss(
        season::TossOf({campaign.competition(), campaign.seed()}, campaign.hub().next->number).bat);
  }
  if (campaign.step() == season::Step::Playing) {
    PlayToResult(campaign.game());
    campaign.Done();
  }
  if (campaign.step() == season::Step::SuperOver) {
    campaign.PlayOutSuperOver();
    campaign.Done();
  }
}

// BBL, seed 27: match 1, Thunder (7) v Strikers (0), is tied when played as the engine plays it.
constexpr std::uint64_t kTiedSeed = 27;
constexpr int kThunder = 7;

// Thunder's season of that seed, at the super over of its first match.
void ToTheSuperOver(season::Campaign& campaign) {
  OpenAsTheEngineWould(campaign);
  PlayToResult(campaign.game());
  campaign.Done();
  // A fatal failure in a helper returns only from the helper, so the calling test goes on to its
  // own checks.
  ASSERT_EQ(campaign.step(), season::Step::SuperOver);
}

TEST(Campaign, ATiedMatchGoesToItsSuperOversBallByBallAndEndsAsTheEngineSettlesIt) {
  season::Campaign campaign(Competition::BBL, kThunder, kTiedSeed);
  ToTheSuperOver(campaign);
  const season::SuperOverScene& first = campaign.superOver();
  EXPECT_EQ(first.label, "Super over");
  EXPECT_EQ(first.round, 1);
  EXPECT_EQ(first.balls, 0);
  EXPECT_FALSE(first.target.has_value());
  EXPECT_FALSE(first.bowler.empty());
  EXPECT_THROW(campaign.Done(), season::CampaignError);  // not decided yet
  int balls = 0;
  while (!campaign.superOver().over) {
    campaign.BowlSuperOver();
    ++balls;
    // A bound against endless rounds: with six balls a side a round takes twelve, so 48 leaves
    // room for four rounds.
    ASSERT_LE(balls, 48);
  }
  // Both sides have to bat before there is a winner, so there are at least two balls.
  EXPECT_GE(balls, 2);
  const season::SuperOverScene& end = campaign.superOver();
  EXPECT_NE(end.result.find("won the super over"), std::string::npos);
  EXPECT_FALSE(end.overs.empty());
  EXPECT_THROW(campaign.BowlSuperOver(), season::CampaignError);
  campaign.Done();
  EXPECT_EQ(campaign.step(), season::Step::Hub);
  // Matches are listed in order of number, so index 0 is match 1, the tied one.
  const Json engine = EngineSeason(Competition::BBL, kTiedSeed)["matches"][0];
  const Json mine = campaign.SeasonDump()["matches"][0];
  EXPECT_EQ(mine, engine);
  // Without this, the comparison above could also pass with no super over recorded on either side.
  EXPECT_FALSE(mine["superOvers"].empty());
}

// Saves at every kind of place a season can stand: in the hub, at the toss, mid-match, in the
// super over. A season loaded from any of them and played on is the season never saved.
TEST(Campaign, ALoadedSeasonPlaysOnAsIfNeverSaved) {
  struct Case {
    const char* name;
    Competition competition;
    int team;
    std::uint64_t seed;
    std::function<void(season::Campaign&)> before;  // what was done before the save
    season::CaptainSetting captains;
  };
  const Case cases[] = {
      {"hub",
       Competition::IPL,
       5,
       3,
       [](season::Campaign& c) {
         c.SimulateNext();
         OpenAsTheEngineWould(c);
         PlayToResult(c.game());
         c.Done();
       },
       {}},
      {"mid-match",
       Competition::IPL,
       5,
       3,
       [](season::Campaign& c) {
         OpenAsTheEngineWould(c);
         PressSome(c.game(), 40);
       },
       {}},
      // Royals captained by the player against Steady sides, his choices made in the match.
      {"captained mid-match",
       Competition::IPL,
       5,
       3,
       [](season::Campaign& c) {
         c.SimulateNext();
         OpenAsTheEngineWould(c);
         CaptainSome(c.game(), 150);
       },
       {true, session::CaptainLevel::Steady}},
      {"toss",
       Competition::BBL,
       0,
       4,
       [](season::Campaign& c) {
         for (int i = 0; i < 20 && c.step() == season::Step::Hub; ++i) {
           c.Next();
           if (c.step() == season::Step::Toss) return;
           FinishMatch(c);
         }
       },
       {}},
      {"super over",
       Competition::BBL,
       kThunder,
       kTiedSeed,
       [](season::Campaign& c) {
         ToTheSuperOver(c);
         c.BowlSuperOver();
         c.BowlSuperOver();
       },
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    season::Campaign played(c.competition, c.team, c.seed, c.captains);
    c.before(played);
    const std::string save = played.Save();
    const std::unique_ptr<season::Campaign> loaded = season::Campaign::Load(save);
    ASSERT_EQ(loaded->step(), played.step());
    EXPECT_EQ(loaded->Save(), save);
    EXPECT_EQ(season::HubJson(loaded->hub()), season::HubJson(played.hub()));
    EXPECT_EQ(loaded->captains(), c.captains);
    if (played.step() == season::Step::Playing) {
      EXPECT_EQ(loaded->game().Dump(), played.game().Dump());
      const std::vector<session::ChoiceMade>& made = played.game().Captains().ChoicesMade();
      EXPECT_EQ(loaded->game().Captains().ChoicesMade(), made);
      if (c.captains.captain) {
        // The player's own choices are among them: bowlers he picked, intents or plans.
        EXPECT_GT(made.size(), 10u);
        EXPECT_NE(save.find("[\"b\","), std::string::npos);
        EXPECT_TRUE(save.find("[\"i\",") != std::string::npos ||
                    save.find("[\"l\",") != std::string::npos);
      }
    }
    for (season::Campaign* campaign : {&played, loaded.get()}) {
      FinishMatch(*campaign);
      for (int i = 0; i < 3 && campaign->step() == season::Step::Hub; ++i) {
        OpenAsTheEngineWould(*campaign);
        PressSome(campaign->game(), 25);
        FinishMatch(*campaign);
      }
    }
    EXPECT_EQ(loaded->SeasonDump(), played.SeasonDump());
    EXPECT_EQ(loaded->Save(), played.Save());
  }
}

// Whether loading `text` is refused in one line, as every save that cannot be loaded must be
// (nothing else may come out of a load: no JSON type error, no fault); `said` is the line.
testing::AssertionResult RefusedInOneLine(const std::string& text, std::string* said = nullptr) {
  try {
    season::Campaign::Load(text);
    return testing::AssertionFailure() << "loaded: " << text.substr(0, 120);
  } catch (const season::CampaignError& e) {
    const std::string line = e.what();
    if (said != nullptr) *said = line;
    if (line.rfind("the saved season cannot be loaded: ", 0) != 0 ||
        line.find('\n') != std::string::npos) {
      return testing::AssertionFailure() << "not one refusal line: " << line;
    }
    return testing::AssertionSuccess();
  } catch (const std::exception& e) {
    return testing::AssertionFailure() << "a fault, not a refusal: " << e.what();
  }
}

TEST(Campaign, ASaveThatCannotBeLoadedIsRefusedInOneLine) {
  season::Campaign campaign(Competition::IPL, 5, 3);
  OpenAsTheEngineWould(campaign);
  PressSome(campaign.game(), 10);
  const Json good = Json::parse(campaign.Save());
  const auto with = [&](const char* key, Json value) {
    Json save = good;
    save[key] = std::move(value);
    return save.dump();
  };
  const auto inMatch = [&](const char* key, Json value) {
    Json save = good;
    save["matches"][0][key] = std::move(value);
    return save.dump();
  };
  Json badJournal = good;
  badJournal["matches"][0]["journal"].push_back(Json::array({"p", "no-such-button"}));
  Json simulatedAndPlaying = good;
  simulatedAndPlaying["matches"].push_back(good["matches"][0]);
  // Four runs of ten million frames: more than a week at sixty a second, refused unplayed.
  Json tooManyFrames = good;
  for (int i = 0; i < 4; ++i) {
    tooManyFrames["matches"][0]["journal"].push_back(Json::array({"f", 10'000'000}));
  }
  Json choiceOff = good;  // a choice in a season whose matches have no captains
  choiceOff["matches"][0]["journal"].push_back(Json::array({"i", "attack"}));
  Json noSuchBowler = good;
  noSuchBowler["matches"][0]["journal"].push_back(Json::array({"b", 7}));
  Json captained = good;
  captained["format"] = 3;
  const auto withCaptains = [&](Json captains) {
    Json save = captained;
    save["captains"] = std::move(captains);
    return save.dump();
  };
  const std::string team = "its \"team\" is not a whole number from 0 to 7";
  const struct {
    std::string text;
    std::string said;
  } cases[] = {
      {"", "it is not JSON"},
      {"{\"kind\": \"dicecricket season\", \"format\": 1", "it is not JSON"},
      {"[1, 2]", "it is not a saved season"},
      {"{\"kind\": 0}", "it is not a saved season"},
      {with("format", 4), "another save format (4; this build reads 1 to 3)"},
      {with("format", "one"), "its \"format\" is not a whole number"},
      {with("format", 3), "it has no \"captains\""},
      {withCaptains("on"), "its \"captains\" is not an object"},
      {withCaptains({{"captain", "yes"}, {"opponent", "steady"}}),
       "the \"captain\" of its \"captains\" is neither true nor false"},
      {withCaptains({{"captain", true}, {"opponent", "clever"}}),
       "the \"opponent\" of its \"captains\" is none of \"dice\", \"steady\", \"shrewd\""},
      {withCaptains({{"captain", true}}), "its \"captains\" has no \"opponent\""},
      {choiceOff.dump(), "does not replay (Captain mode is off: no side has a captain)"},
      {noSuchBowler.dump(),
       "of the \"journal\" of match 1 of the save is not a whole number "
       "from 1 to 6"},
      {with("format", 1e300), "its \"format\" is not a whole number"},
      {with("competition", "cup"), "its competition is unknown"},
      {with("competition", 3), "its \"competition\" is not text"},
      {with("team", 8), team},
      {with("team", 4294967296), team},
      {with("team", 4294967297), team},
      {with("team", true), team},
      {with("team", 1.5), team},
      {with("team", 1e300), team},
      {with("seed", "-4"), "its seed is not a number"},
      {with("seed", 42), "its \"seed\" is not text"},
      {with("matches", 3), "the save is not a list"},
      {with("matches", Json::array({1})), "match 1 of the save is not an object"},
      {inMatch("number", 99), "its matches are not those of the season"},
      {inMatch("number", 1e300), "the \"number\" of match 1 of the save is not a whole number"},
      {inMatch("call", 3), "the \"call\" of match 1 of the save is none of \"bat\", \"field\""},
      {inMatch("simulated", "yes"), "the \"simulated\" of match 1 of the save is neither true"},
      {inMatch("stage", "done"), "the \"stage\" of match 1 of the save is none of"},
      {inMatch("journal", Json::object()), "the \"journal\" of match 1 of the save is not a list"},
      {badJournal.dump(), "does not replay (no button 'no-such-button' to press again)"},
      {simulatedAndPlaying.dump(), "a match of it was left unfinished"},
      {tooManyFrames.dump(), "takes the save past the frames a save may run"},
      {std::string(season::Campaign::kMostSaveBytes + 1, ' '),
       "it is larger than any season's save (over 2097152 bytes)"},
  };
  for (const auto& c : cases) {
    std::string said;
    EXPECT_TRUE(RefusedInOneLine(c.text, &said));
    EXPECT_NE(said.find(c.said), std::string::npos) << said;
  }
}

// Every value anywhere in a save (a simulated match, one recorded by hand, one at its super
// over), put as a value of each other JSON type or a number out of every range, either loads
// or is refused in one line: never a JSON type error, undefined behaviour or a fault.
TEST(Campaign, AnyValueOfASaveOfAnyTypeLoadsOrIsRefused) {
  season::Campaign byHand(Competition::IPL, 5, 3);
  byHand.SimulateNext();
  OpenAsTheEngineWould(byHand);
  PressSome(byHand.game(), 6);
  season::Campaign tied(Competition::BBL, kThunder, kTiedSeed);
  ToTheSuperOver(tied);
  tied.BowlSuperOver();
  const Json wrong[] = {0,
                        -1,
                        1.5,
                        1e300,
                        4294967297,
                        true,
                        nullptr,
                        "x",
                        Json::array(),
                        Json::object(),
                        Json(18446744073709551615ULL)};
  for (const season::Campaign* campaign : {&byHand, &tied}) {
    const Json good = Json::parse(campaign->Save());
    ASSERT_NO_THROW(season::Campaign::Load(good.dump()));
    // Every place in the save, the first few items of each list only.
    std::vector<Json::json_pointer> places;
    std::function<void(const Json&, const Json::json_pointer&)> walk =
        [&](const Json& value, const Json::json_pointer& at) {
          if (!at.empty()) places.push_back(at);
          if (value.is_object()) {
            for (const auto& [key, member] : value.items()) walk(member, at / key);
          } else if (value.is_array()) {
            for (std::size_t i = 0; i < value.size() && i < 3; ++i) walk(value[i], at / i);
          }
        };
    walk(good, Json::json_pointer());
    ASSERT_GT(places.size(), 20u);
    for (const Json::json_pointer& place : places) {
      for (const Json& value : wrong) {
        Json save = good;
        save[place] = value;
        try {
          season::Campaign::Load(save.dump());
        } catch (const season::CampaignError& e) {
          EXPECT_EQ(std::string(e.what()).find('\n'), std::string::npos) << e.what();
        } catch (const std::exception& e) {
          ADD_FAILURE() << place.to_string() << " = " << value.dump() << ": " << e.what();
        }
      }
    }
  }
}

// A season saved in format 1 drew its matches from the season seed alone: it loads and plays
// on with those draws (and keeps its format), while a new season's save says it draws its own.
TEST(Campaign, ASaveOfTheFirstFormatPlaysOnWithItsOwnDraws) {
  const std::string saved =
      R"({"kind": "dicecricket season", "format": 1, "competition": "ipl", "team": 0,
          "teamName": "Super Kings", "seed": "5",
          "matches": [{"number": 1, "call": null, "simulated": true}]})";
  const std::unique_ptr<season::Campaign> loaded = season::Campaign::Load(saved);
  const Json match = loaded->SeasonDump()["matches"][0];
  // Match 1 of `season ipl --seed 5` as the builds that wrote format 1 printed it.
  EXPECT_EQ(match["seed"], "11924924861123539734");
  EXPECT_EQ(loaded->hub().fixtures[0].line,
            "Super Kings 3/153 (16.2) beat Hyderabad 8/149 (20.0) by 7 wickets");
  EXPECT_EQ(Json::parse(loaded->Save())["format"], 1);
  loaded->SimulateNext();
  EXPECT_EQ(Json::parse(season::Campaign::Load(loaded->Save())->Save()),
            Json::parse(loaded->Save()));

  season::Campaign fresh(Competition::IPL, 0, 5);
  fresh.SimulateNext();
  EXPECT_EQ(Json::parse(fresh.Save())["format"], 2);
  EXPECT_NE(fresh.SeasonDump()["matches"][0]["seed"], match["seed"]);
}

// The other sides' matches take nothing from the player's: his first match played with the
// toss call the engine would not make changes it, and nothing else.
TEST(Campaign, TheOtherMatchesDoNotDependOnHowThePlayerPlays) {
  // Find the player's first match won at the toss: call it the other way.
  season::Campaign differently(Competition::IPL, 1, 21);
  season::Campaign asEngine(Competition::IPL, 1, 21);
  int changed = 0;
  while (differently.step() == season::Step::Hub) {
    differently.Next();
    asEngine.Next();
    const int number = differently.hub().next->number;
    if (differently.step() == season::Step::Toss) {
      const bool engine = season::TossOf({Competition::IPL, 21}, number).bat;
      differently.CallToss(!engine);
      asEngine.CallToss(engine);
      changed = number;
    }
    FinishMatch(differently);
    FinishMatch(asEngine);
    if (changed != 0) break;
  }
  ASSERT_NE(changed, 0);
  while (differently.step() == season::Step::Hub) differently.SimulateNext();
  while (asEngine.step() == season::Step::Hub) asEngine.SimulateNext();
  const Json a = differently.SeasonDump()["matches"], b = asEngine.SeasonDump()["matches"];
  int yours = 0;
  for (std::size_t i = 0; i < a.size() && i < 56; ++i) {
    if (a[i]["home"] == "Capitals" || a[i]["away"] == "Capitals") {
      ++yours;
      if (a[i]["number"] == changed) {
        EXPECT_NE(a[i]["innings"], b[i]["innings"]);
      }
      continue;
    }
    EXPECT_EQ(a[i], b[i]) << "match " << i + 1;
  }
  EXPECT_EQ(yours, 14);
}

TEST(Campaign, TheTossIsThePlayersToCallOnlyWhenHisSideWonIt) {
  season::Campaign campaign(Competition::IPL, 1, 21);
  int called = 0, notCalled = 0;
  while (campaign.step() == season::Step::Hub && (called < 2 || notCalled == 0)) {
    campaign.Next();
    const int number = campaign.hub().next->number;
    const bool won = campaign.step() == season::Step::Toss;
    // Each call the other way from the last, so both are seen.
    const bool bat = called % 2 == 0;
    if (won) {
      EXPECT_EQ(campaign.hub().toss, "Capitals won the toss");
      campaign.CallToss(bat);
      EXPECT_EQ(campaign.hub().toss,
                std::string("Capitals won the toss and chose to ") + (bat ? "bat" : "field"));
    } else {
      const season::Toss toss = season::TossOf({Competition::IPL, 21}, number);
      const std::string other = campaign.hub().next->home == "Capitals" ? campaign.hub().next->away
                                                                        : campaign.hub().next->home;
      EXPECT_EQ(campaign.hub().toss,
                other + " won the toss and chose to " + (toss.bat ? "bat" : "field"));
      try {
        campaign.CallToss(true);
        ADD_FAILURE() << "a toss the other side won was called";
      } catch (const season::CampaignError& e) {
        EXPECT_NE(std::string(e.what()).find("not yours to call"), std::string::npos);
      }
    }
    FinishMatch(campaign);
    const Json match = campaign.SeasonDump()["matches"][number - 1];
    EXPECT_EQ(match["toss"]["winner"] == "Capitals", won);
    if (won) {
      ++called;
      // The side that bats first is the game's first team.
      EXPECT_EQ(match["toss"]["decision"], bat ? "bat" : "field");
      EXPECT_EQ(match["innings"][0]["team"] == "Capitals", bat);
    } else {
      ++notCalled;
    }
  }
  EXPECT_EQ(called, 2);
  EXPECT_GE(notCalled, 1);
}

TEST(Campaign, APlayedMatchOpensAtItsEndForItsScorecard) {
  season::Campaign campaign(Competition::IPL, 5, 3);
  OpenAsTheEngineWould(campaign);
  PlayToResult(campaign.game());
  // Result and number are both read before Done: afterwards game() refuses, and the hub's next
  // match is a later one.
  const std::string result = campaign.game().Result()->text();
  const int mine = campaign.hub().next->number;
  campaign.Done();
  const std::unique_ptr<session::Session> replayed = campaign.PlayedMatch(mine);
  ASSERT_NE(replayed, nullptr);
  ASSERT_NE(replayed->Result(), nullptr);
  EXPECT_EQ(replayed->Result()->text(), result);
  const std::unique_ptr<session::Session> other = campaign.PlayedMatch(1);
  ASSERT_NE(other, nullptr);
  EXPECT_NE(other->record(), nullptr);
  // The season has 60 matches and this is the last, not yet played, so there is nothing to open.
  EXPECT_EQ(campaign.PlayedMatch(60), nullptr);
}

TEST(Campaign, TheHubShowsTheNextMatchTheMarkedTableWhatMovedAndTheBracket) {
  season::Campaign campaign(Competition::IPL, 5, 7);
  const season::HubView& start = campaign.hub();
  EXPECT_EQ(start.you, "Royals");
  ASSERT_TRUE(start.next.has_value());
  EXPECT_EQ(start.next->number, 3);
  EXPECT_TRUE(start.next->yours);
  EXPECT_EQ(start.next->stage, "League");
  EXPECT_EQ(start.table.size(), 8u);
  EXPECT_EQ(start.rateTitle, "NRR");
  EXPECT_TRUE(start.lastResults.empty());  // nothing is played before the player opens his
  EXPECT_EQ(start.fixtures.size(), 56u);
  EXPECT_TRUE(start.bracket.empty());
  EXPECT_TRUE(start.change.empty());

  campaign.SimulateNext();
  const season::HubView& after = campaign.hub();
  // Before him, matches 1 and 2; after him, nothing more: the table is the one he sees.
  EXPECT_EQ(after.change, "Royals 6th to 3rd, 0 to 2 points, NRR +0.000 to +0.500");
  int marked = 0;
  for (const season::HubRow& row : after.table) {
    if (row.yours) {
      ++marked;
      EXPECT_EQ(row.team, "Royals");
      EXPECT_EQ(row.position, 3);
      EXPECT_EQ(row.rate, "+0.500");
    }
  }
  EXPECT_EQ(marked, 1);
  // The player's match, then those simulated up to his next one.
  const season::HubMatch& mine = after.fixtures[2];
  EXPECT_TRUE(mine.yours);
  EXPECT_TRUE(mine.played);
  EXPECT_NE(mine.line.find("Royals"), std::string::npos);
  EXPECT_EQ(mine.replay.rfind("dicecricket sim ipl ", 0), 0u);
  EXPECT_EQ(after.lastResults.size(), 3u);
  EXPECT_EQ(after.lastResults.back().number, 3);
  EXPECT_FALSE(after.fixtures[3].played);
  campaign.Next();
  EXPECT_EQ(campaign.hub().lastResults.back().number + 1, campaign.hub().next->number);
  FinishMatch(campaign);

  bool sawBracket = false;
  while (campaign.step() == season::Step::Hub) {
    campaign.SimulateNext();
    sawBracket = sawBracket || !campaign.hub().bracket.empty();
  }
  const season::HubView& end = campaign.hub();
  EXPECT_TRUE(sawBracket);
  EXPECT_EQ(end.step, season::Step::Finished);
  EXPECT_FALSE(end.next.has_value());
  EXPECT_EQ(end.bracket.size(), 4u);
  EXPECT_EQ(end.champions.size(), 1u);
  EXPECT_EQ(end.finish.rfind("Royals: ", 0), 0u) << end.finish;
  EXPECT_EQ(end.leaders.runs.size(), 5u);
  const Json json = season::HubJson(end);
  EXPECT_EQ(json["step"], "finished");
  EXPECT_EQ(json["fixtures"].size(), 60u);
  EXPECT_TRUE(json["next"].is_null());
  EXPECT_EQ(json["leaders"]["runs"][0]["team"].get<std::string>().empty(), false);
}

// The super over reads as the match board does: wickets/runs, a dot as "-", each batter's
// runs and balls with how he is out, the striker marked, and the bowler's figures.
TEST(Campaign, TheSuperOverReadsAsTheMatchBoardDoes) {
  season::Campaign campaign(Competition::BBL, kThunder, kTiedSeed);
  ToTheSuperOver(campaign);
  // A dot, a wicket (the next batter in at the striker's end), then a four.
  for (int die : {1, 2, 5, 2, 4}) campaign.QueueSuperOverDie(die);
  for (int ball = 0; ball < 3; ++ball) campaign.BowlSuperOver();
  const season::SuperOverScene& scene = campaign.superOver();
  EXPECT_EQ(scene.score, "1/4 (0.3)");
  EXPECT_EQ(scene.bowlerFigures, "1/4 (0.3)");
  EXPECT_EQ(scene.lastBalls, (std::vector<std::string>{"-", "W", "4"}));
  ASSERT_EQ(scene.batters.size(), 3u);
  const std::string bowled = "b " + scene.bowler;
  const struct {
    std::string howOut;
    int runs, balls;
    bool striker;
  } card[] = {{bowled, 0, 2, false}, {"not out", 0, 0, false}, {"not out", 4, 1, true}};
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(scene.batters[i].howOut, card[i].howOut);
    EXPECT_EQ(scene.batters[i].runs, card[i].runs);
    EXPECT_EQ(scene.batters[i].balls, card[i].balls);
    EXPECT_EQ(scene.batters[i].striker, card[i].striker);
  }
  EXPECT_EQ(scene.striker, scene.batters[2].name);
  const Json json = season::SuperOverJson(scene);
  EXPECT_EQ(json["score"], "1/4 (0.3)");
  EXPECT_EQ(json["batters"][0]["howOut"], bowled);
}

// Queued dice decide the super over: six dots for the side batting first in it, a four to win
// it. A die that fits no draw refuses its ball whole, and the save keeps the queue as it is.
TEST(Campaign, ASuperOverPlayedByQueuedDice) {
  season::Campaign campaign(Competition::BBL, kThunder, kTiedSeed);
  ToTheSuperOver(campaign);
  const std::string first = campaign.superOver().battingTeam;
  for (int ball = 0; ball < 6; ++ball) {
    campaign.QueueSuperOverDie(1);
    campaign.BowlSuperOver();
  }
  EXPECT_EQ(campaign.superOver().runs, 0);  // the chase is on
  // Six legal balls end the first side's over, so the scene has already changed sides and counts
  // from 0 again.
  EXPECT_EQ(campaign.superOver().balls, 0);
  // One more than the first side's score: 0 + 1.
  EXPECT_EQ(campaign.superOver().target, 1);
  ASSERT_EQ(campaign.superOver().overs.size(), 1u);
  EXPECT_EQ(campaign.superOver().overs[0], first + " 0/0 (1.0)");
  const std::string second = campaign.superOver().battingTeam;
  EXPECT_NE(second, first);

  campaign.QueueSuperOverDie(9);
  EXPECT_THROW(campaign.BowlSuperOver(), session::Refusal);
  // The refused die bowled nothing: the chase still stands at its first ball.
  EXPECT_EQ(campaign.superOver().balls, 0);
  const std::unique_ptr<season::Campaign> loaded = season::Campaign::Load(campaign.Save());
  EXPECT_EQ(season::SuperOverJson(loaded->superOver()),
            season::SuperOverJson(campaign.superOver()));

  // A new campaign is needed because the die that fits nothing is still in the first one's queue
  // and would refuse every further ball.
  season::Campaign again(Competition::BBL, kThunder, kTiedSeed);
  ToTheSuperOver(again);
  for (int ball = 0; ball < 6; ++ball) {
    again.QueueSuperOverDie(1);
    again.BowlSuperOver();
  }
  // Two dice for a single ball, which scores 4. That passes the target of 1, so the super over
  // ends there.
  for (int die : {2, 4}) again.QueueSuperOverDie(die);
  again.BowlSuperOver();
  ASSERT_TRUE(again.superOver().over);
  EXPECT_EQ(again.superOver().result, second + " won the super over");
  again.Done();
  const Json match = again.SeasonDump()["matches"][0];
  EXPECT_EQ(match["winner"], second);
  // The first index is the round and the second the side within it: round 1, the side batting
  // second.
  EXPECT_EQ(match["superOvers"][0][1]["runs"], 4);
}

// Royals' IPL season of seed 3 as the builds before the Captain setting saved it (format 2):
// match 3 simulated from the hub, match 8 part played (a die queued, thirty balls bowled, then
// simulated on), written by the same moves as TodaysMoves below.
constexpr const char* kFormatTwoSave = R"(
    {"kind":"dicecricket season","format":2,"competition":"ipl","team":5,
    "teamName":"Royals","seed":"3","matches":[{"number":3,"call":null,"simulated":true},
    {"number":8,"call":null,"journal":[["d",4],["f",1],["p","bowl"],["f",1],["p","bowl"],
    ["f",1],["p","bowl"],["f",1],["p","bowl"],["f",1],["p","bowl"],["f",1],["p","bowl"],
    ["f",1],["p","bowl"],["f",1],["p","bowl"],["f",1],["p","bowl"],["f",1],["p","bowl"],
    ["f",1],["p","bowl"],["f",1],["p","bowl"],["f",1],["p","bowl"],["f",1],["p","bowl"],
    ["f",1],["p","bowl"],["f",1],["p","bowl"],["f",1],["p","bowl"],["f",1],["p","bowl"],
    ["f",1],["p","bowl"],["f",1],["p","bowl"],["f",1],["p","bowl"],["f",1],["p","bowl"],
    ["f",1],["p","bowl"],["f",1],["p","bowl"],["f",1],["p","bowl"],["f",1],["p","bowl"],
    ["f",1],["p","bowl"],["f",1],["p","bowl"],["f",1],["p","bowl"],["f",1],["p","bowl"],
    ["o"],["f",20]],"stage":"playing","superOver":[]}]}
)";

void TodaysMoves(season::Campaign& campaign) {
  campaign.SimulateNext();
  campaign.Next();
  if (campaign.step() == season::Step::Toss) campaign.CallToss(true);
  session::Session& game = campaign.game();
  game.QueueDie(4);
  for (int i = 0; i < 30; ++i) {
    game.RunFrames(1);
    if (const platform::Button* bowl = game.Bowl()) game.Press(*bowl);
  }
  game.SimulateToEnd();
  game.RunFrames(20);
}

// A save of the format before the Captain setting loads as a season without one and saves
// again byte for byte; the same moves today save the very same bytes, and the two play on alike.
TEST(CampaignCaptains, ASaveOfTheFormatBeforeThemLoadsAndPlaysOnAsItDid) {
  const std::string saved = Json::parse(kFormatTwoSave).dump() + "\n";
  const std::unique_ptr<season::Campaign> loaded = season::Campaign::Load(saved);
  EXPECT_EQ(loaded->captains(), season::CaptainSetting{});
  EXPECT_EQ(loaded->Save(), saved);
  season::Campaign today(Competition::IPL, 5, 3);
  TodaysMoves(today);
  EXPECT_EQ(today.Save(), saved);
  EXPECT_FALSE(season::HubJson(today.hub()).contains("captains"));
  for (season::Campaign* campaign : {loaded.get(), &today}) {
    FinishMatch(*campaign);
    while (campaign->step() == season::Step::Hub) campaign->SimulateNext();
  }
  EXPECT_EQ(loaded->SeasonDump(), today.SeasonDump());
}

// Every side the player does not captain plays at the season's level in every match: a season
// of simulated matches with Steady sides is the season engine's with Steady captains, and each
// match's replay line names them.
TEST(CampaignCaptains, EverySideThePlayerDoesNotCaptainPlaysAtTheSeasonsLevel) {
  const season::CaptainSetting steady{false, session::CaptainLevel::Steady};
  season::Campaign campaign(Competition::IPL, 3, 7, steady);
  while (campaign.step() == season::Step::Hub) campaign.SimulateNext();
  ASSERT_EQ(campaign.step(), season::Step::Finished);
  session::MatchPlayer player;
  season::SeasonOptions options;
  options.captains = session::PolicyName::Steady;
  const Json engine = season::SeasonJson(season::PlaySeason(player, Competition::IPL, 7, options));
  EXPECT_EQ(WithoutYou(campaign.SeasonDump()), engine);
  EXPECT_NE(engine, EngineSeason(Competition::IPL, 7));
  for (const season::HubMatch& match : campaign.hub().fixtures) {
    EXPECT_NE(match.replay.find(" --captain1 steady --captain2 steady"), std::string::npos)
        << match.replay;
  }
  const Json hub = season::HubJson(campaign.hub());
  EXPECT_EQ(hub["captains"], (Json{{"captain", false}, {"opponent", "steady"}}));
}

// The setting is taken before the first match (the season so far played again with it, as if
// it had been set from the start) and refused after it; in the player's match it is on the
// session before the first ball, his side his own, and no command may change it there.
TEST(CampaignCaptains, TheSettingIsMadeBeforeTheFirstMatchAndHoldsInIt) {
  const season::CaptainSetting shrewd{true, session::CaptainLevel::Shrewd};
  season::Campaign setLater(Competition::IPL, 5, 3);
  setLater.SetCaptains(shrewd);
  season::Campaign setAtStart(Competition::IPL, 5, 3, shrewd);
  EXPECT_EQ(season::HubJson(setLater.hub()), season::HubJson(setAtStart.hub()));
  EXPECT_EQ(setLater.Save(), setAtStart.Save());
  EXPECT_EQ(Json::parse(setLater.Save())["format"], 3);

  OpenAsTheEngineWould(setLater);
  EXPECT_THROW(setLater.SetCaptains({}), season::CampaignError);
  EXPECT_THROW(
      season::Campaign(Competition::IPL, 5, 3, shrewd, season::SeedStreams::SeasonSeedOnly),
      season::CampaignError);
  session::CaptainDesk& desk = setLater.game().Captains();
  const session::CaptainView view = desk.View();
  EXPECT_TRUE(view.on);
  EXPECT_EQ(view.opponent, session::CaptainLevel::Shrewd);
  EXPECT_TRUE(view.player == session::Captained::First ||
              view.player == session::Captained::Second);
  EXPECT_THROW(desk.SetMode(session::Captained::Both, session::CaptainLevel::Dice),
               session::Refusal);
  CaptainSome(setLater.game(), 40);
  FinishMatch(setLater);
  // No command replays the player's own choices: his match has no replay line.
  int mine = 0;
  for (const season::HubMatch& match : setLater.hub().fixtures) {
    if (!match.played || !match.yours) continue;
    ++mine;
    EXPECT_EQ(match.replay, "");
  }
  EXPECT_EQ(mine, 1);
}

}  // namespace
