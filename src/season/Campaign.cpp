/*
 * Runs a player's season step by step: the hub, the toss, the match, perhaps super overs, then the
 * hub again until no match is left. Next opens the player's fixture; Done or SimulateNext hands
 * its result to Record, and Derive works the season out again from the recorded results and the
 * cached simulated ones. While a match is open, current, game and the last entry of mine all
 * belong to it. The calls that move the season on check the step first and end in Moved, which
 * saves.
 */
#include "season/Campaign.h"

#include "season/CampaignState.h"
#include "season/SeasonText.h"
#include "session/Forecast.h"
#include "session/MatchCard.h"

namespace season {

namespace {

bool Plays(const Fixture& fixture, int team) {
  return fixture.home == team || fixture.away == team;
}

// The over's batters with their runs and balls; a batter is in once he has faced a ball or
// stands at either end, and out once a wicket fell to a ball he faced. `striker`: the place on
// strike for the next ball, or -1 once the over is done.
std::vector<SuperOverBatter> SuperOverCard(const SuperOverInnings& over, int striker) {
  std::vector<SuperOverBatter> card;
  const int inAtTheStart = 2;
  for (std::size_t place = 0; place < over.batters.size(); ++place) {
    SuperOverBatter batter;
    batter.name = over.batters[place];
    const int at = static_cast<int>(place);
    // Each wicket brings in the next place: with 1 down, places 0, 1 and 2 are in, even if the
    // last has not faced a ball.
    bool in = at < inAtTheStart + over.wickets;
    bool out = false;
    for (const SuperOverBall& ball : over.balls) {
      if (ball.batter != at) continue;
      ++batter.balls;
      batter.runs += ball.runs;
      out = out || ball.wicket;
      in = true;
    }
    if (in) batter.howOut = out ? "b " + over.bowler : "not out";
    batter.striker = at == striker && !out;
    card.push_back(std::move(batter));
  }
  return card;
}

}  // namespace

SeasonOptions Campaign::State::simulation() const {
  SeasonOptions options;
  options.captains = session::PolicyOf(captains.opponent);
  return options;
}

// captains[0] goes with the side batting first, so the toss has to be settled before this is
// called. The player's own side gets Dice when he captains it.
void Campaign::State::CaptainsOfMine(MatchResult& match) const {
  match.captains = ComputerCaptains(captains);
  match.playerCaptained = captains.captain;
  if (captains.captain) {
    match.captains[match.batFirst == team ? 0 : 1] = session::PolicyName::Dice;
  }
}

// By hand, the session is told which sides the player captains and which policy the opponent
// follows. Otherwise the policies noted in the match itself captain both sides. With no captains,
// the session is left as it was made.
void Campaign::State::SetCaptainsOn(session::Session& on, const MatchResult& match,
                                    bool byHand) const {
  if (byHand) {
    if (captains.on()) {
      on.Captains().SetMode(PlayersSides(captains, match.batFirst == team), captains.opponent);
    }
  } else if (session::HasCaptains(match.captains)) {
    on.Captains().SetCaptains({false, session::MakePolicy(match.captains[0])},
                              {false, session::MakePolicy(match.captains[1])});
  }
}

// ahead runs up to the player's next unrecorded match, while soFar, which is what he is shown,
// stops after fixture `shown`. With match 7 just recorded and his next at 12, ahead holds 1 to 11
// and soFar 1 to 7. Once nothing stops the run, soFar is the whole season.
void Campaign::State::Derive(std::optional<int> shown) {
  ahead = RunTo(std::nullopt);
  soFar = ahead.stoppedAt && shown ? RunTo(*shown) : ahead;
  hub.reset();
}

// Returning nothing from the callback stops the season at that fixture. The player's fixtures are
// looked up in recorded, including those he had simulated; the others are played when first
// needed.
SeasonSoFar Campaign::State::RunTo(std::optional<int> last) {
  return RunSeasonUntil(
      draws(), [&](const Fixture& fixture, bool superOversRule) -> std::optional<MatchResult> {
        if (last && fixture.number > *last) return std::nullopt;
        if (Plays(fixture, team)) {
          const auto found = recorded.find(fixture.number);
          if (found == recorded.end()) return std::nullopt;
          return found->second;
        }
        // A cached result counts only while its number still pairs the same home and away teams;
        // otherwise the fixture is played and replaces it. This is what lets Derive run the season
        // twice without playing the matches twice.
        auto found = simulated.find(fixture.number);
        if (found == simulated.end() || found->second.fixture.home != fixture.home ||
            found->second.fixture.away != fixture.away) {
          found = simulated
                      .insert_or_assign(fixture.number, PlayFixture(player, draws(), fixture,
                                                                    superOversRule, simulation()))
                      .first;
        }
        return found->second;
      });
}

// The reference points into ahead, which Derive replaces, so it must not be held across a Record.
const Fixture& Campaign::State::NextFixture() const {
  if (!ahead.stoppedAt) throw CampaignError("the season is over: there is no match to play");
  return *ahead.stoppedAt;
}

void Campaign::State::Check(Step expected, const char* action) const {
  if (step == expected) return;
  // Indexed by the Step value, so the phrases must stand in the order of the enum. Calling the
  // toss from the hub gives "cannot call the toss in the hub".
  static constexpr const char* kWhere[] = {"in the hub", "at the toss", "while the match is on",
                                           "in the super over", "once the season is over"};
  throw CampaignError(std::string("cannot ") + action + " " + kWhere[static_cast<int>(step)]);
}

// Comes last in an operation, once the fields agree with each other, because the save is written
// from the State as it stands.
void Campaign::State::Moved() {
  hub.reset();
  if (saver) saver(SaveText(*this));
}

// Needs current with its toss settled, and the match's entry already last in mine.
void Campaign::State::OpenMatch() {
  MatchResult& match = *current;
  CaptainsOfMine(match);
  game = std::make_unique<session::Session>(
      match.seed, session::Settings{},
      keepLog ? session::Session::Log::Kept : session::Session::Log::Dropped);
  try {
    // Captains are set before the teams are picked, the same order PlayedMatch follows when it
    // replays the match.
    SetCaptainsOn(*game, match, /*byHand=*/true);
    session::PickTeams(*game, {competition, match.batFirst, match.batSecond, match.seed});
  } catch (const session::MatchError& e) {
    game.reset();
    throw CampaignError(std::string("the match cannot be opened: ") + e.what());
  }
  PlayerMatch& entry = mine.back();
  // Attached once the teams are picked, because PlayedMatch picks them itself and then replays the
  // journal on top. The game is given the address of this entry's journal, so it is detached with
  // Keep(nullptr) before the journal is emptied or the game dropped.
  game->Keep(&entry.journal);
  entry.journal.OnPress([this] {
    hub.reset();  // whether the match is begun is the hub's to say
    if (saver) saver(SaveText(*this));
  });
  step = Step::Playing;
}

bool Campaign::State::MatchUnbegun() const {
  if (step == Step::Toss) return true;
  if (step != Step::Playing) return false;
  // Before its scoreboard is up the match has no state yet, and no ball.
  const std::optional<session::MatchState> state = game->State();
  return !state || state->ballsBowled() == 0;
}

void Campaign::State::StartSuperOvers() {
  // The dice start from the match's own seed. The scene is filled at once, so that superOver() has
  // one to return before the first ball.
  superOverDice.emplace(current->seed);
  superOvers = std::make_unique<SuperOvers>(*current, competition);
  step = Step::SuperOver;
  FillSuperOverScene();
}

void Campaign::State::FillSuperOverScene() {
  const SuperOverPair& pair = superOvers->pair();
  const int side = superOvers->side();
  const SuperOverInnings& over = pair[static_cast<std::size_t>(side)];
  SuperOverScene scene;
  // The pair in progress counts as one more: with 1 played and nothing decided this is round 2,
  // but round 1 if that pair decided it.
  scene.round = superOvers->played() + (superOvers->decided() ? 0 : 1);
  scene.battingTeam = TeamName(competition, over.team);
  scene.bowlingTeam = TeamName(competition, pair[side == 0 ? 1 : 0].team);
  // Once two are out nobody is left to take strike.
  const auto batter = [&](int place) {
    return place < static_cast<int>(over.batters.size())
               ? over.batters[static_cast<std::size_t>(place)]
               : std::string();
  };
  scene.striker = batter(superOvers->striker());
  scene.nonStriker = batter(superOvers->nonStriker());
  scene.bowler = over.bowler;
  scene.runs = over.runs;
  scene.wickets = over.wickets;
  scene.balls = static_cast<int>(over.balls.size());
  scene.score = ScoreText(over.runs, over.wickets, scene.balls);
  scene.bowlerFigures = scene.score;  // every wicket of the over is the bowler's
  // Set for the side batting second alone: 11 runs by the first side make a target of 12.
  if (side == 1) scene.target = pair[0].runs + 1;
  scene.batters = SuperOverCard(over, superOvers->decided() ? -1 : superOvers->striker());
  for (const SuperOverBall& ball : over.balls) {
    scene.lastBalls.push_back(ball.wicket ? "W" : ball.runs == 0 ? "-" : std::to_string(ball.runs));
  }
  const auto line = [&](const SuperOverInnings& done) {
    return TeamName(competition, done.team) + " " +
           ScoreText(done.runs, done.wickets, static_cast<int>(done.balls.size()));
  };
  // The pairs already settled, then the first over of the pair on.
  const std::size_t finished = current->superOvers.size() - (superOvers->decided() ? 1 : 0);
  for (std::size_t i = 0; i < finished; ++i) {
    for (const SuperOverInnings& done : current->superOvers[i]) scene.overs.push_back(line(done));
  }
  if (side == 1) scene.overs.push_back(line(pair[0]));
  if (superOvers->decided()) {
    scene.over = true;
    scene.result = MarginText(competition, *current);
  }
  // A pair of overs plays on in a few microseconds, so its forecast comes with the ball.
  const session::MatchState state = ForecastState(scene, competition);
  scene.forecast = session::ForecastText(session::ForecastFrom(
      state, session::ForecastSize(state), session::ForecastSeed(current->seed, state)));
  // Built aside and moved in whole, so a throw above leaves the former scene in place.
  superOverScene = std::move(scene);
}

// Closes the match in current, whether played, simulated or settled by super overs. The caller
// still has to call Moved.
void Campaign::State::Record() {
  PlayerMatch& entry = mine.back();
  entry.recorded = true;
  // What moved is read off the table just before the match and just after it: the matches up
  // to the player's next one are shown once he opens it.
  const SeasonSoFar before = ahead;
  // Stored before Derive, or the run would stop at this same match again.
  recorded.insert_or_assign(current->fixture.number, *current);
  Derive(current->fixture.number);
  // Reads both soFar and current, so it belongs after Derive and before current is dropped.
  change = ChangeLine(*this, before, soFar, *current);
  // The entry stays in mine for later replays, so the game is detached from its journal and the
  // save callback removed before the game goes. superOvers goes before current, the match it was
  // built on.
  if (game) game->Keep(nullptr);
  entry.journal.OnPress({});
  game.reset();
  superOvers.reset();
  superOverDice.reset();
  current.reset();
  step = ahead.stoppedAt ? Step::Hub : Step::Finished;
}

Campaign::Campaign(session::Competition competition, int team, std::uint64_t seed,
                   CaptainSetting captains, SeedStreams streams)
    : state_(std::make_unique<State>()) {
  if (team < 0 || team >= session::kTeamsPerCompetition) {
    throw CampaignError("the team must be from 0 to " +
                        std::to_string(session::kTeamsPerCompetition - 1));
  }
  if (captains.on() && streams == SeedStreams::SeasonSeedOnly) {
    throw CampaignError("a season begun by an older build plays on without captains");
  }
  state_->competition = competition;
  state_->team = team;
  state_->seed = seed;
  state_->streams = streams;
  state_->captains = captains;
  // With 0 no match is shown yet, though ahead has already been played up to the player's first
  // one.
  state_->Derive(0);
  if (!state_->ahead.stoppedAt) state_->step = Step::Finished;
}

Campaign::~Campaign() = default;

void Campaign::OnSave(std::function<void(const std::string&)> saver) {
  state_->saver = std::move(saver);
}
std::string Campaign::Save() const { return SaveText(*state_); }
// Read when a match is opened, so it changes nothing for one already on.
void Campaign::KeepLog() { state_->keepLog = true; }

session::Competition Campaign::competition() const { return state_->competition; }
int Campaign::team() const { return state_->team; }
std::uint64_t Campaign::seed() const { return state_->seed; }
Step Campaign::step() const { return state_->step; }
const CaptainSetting& Campaign::captains() const { return state_->captains; }

// RunTo checks cached results by number and teams alone and would not notice new captains, which
// is why the cache is emptied below. Giving the same setting again returns before anything is
// replayed or saved.
void Campaign::SetCaptains(const CaptainSetting& captains) {
  State& s = *state_;
  if (s.step != Step::Hub || !s.mine.empty()) {
    throw CampaignError("the Captain setting is made before the season's first match");
  }
  if (captains.on() && s.streams == SeedStreams::SeasonSeedOnly) {
    throw CampaignError("a season begun by an older build plays on without captains");
  }
  if (captains == s.captains) return;
  s.captains = captains;
  // Every match so far is played again with the season's new captains.
  s.simulated.clear();
  s.Derive(0);
  s.Moved();
}

void Campaign::Next() {
  State& s = *state_;
  s.Check(Step::Hub, "start the next match");
  s.current = TossedFixture(s.NextFixture(), s.draws());
  // The matches before the player's are played now, as far as he can see.
  s.soFar = s.ahead;
  s.hub.reset();
  // Added before OpenMatch, which attaches its journal to the last entry.
  s.mine.push_back({s.current->fixture.number, std::nullopt, false, {}, false, {}});
  // A toss the player won waits for CallToss. One he lost opens the match at once, and the entry's
  // call stays empty.
  if (s.current->TossWinner() == s.team) {
    s.step = Step::Toss;
  } else {
    s.OpenMatch();
  }
  s.Moved();
}

void Campaign::SimulateNext() {
  State& s = *state_;
  if (s.MatchUnbegun()) {
    // Opened at its toss and not begun: played out at once from the toss as it was made.
    PlayerMatch& entry = s.mine.back();
    if (s.game) s.game->Keep(nullptr);
    entry.journal.OnPress({});
    s.game.reset();
    if (s.step == Step::Toss) entry.call.reset();  // the engine's own call, as from the hub
    // The toss is made afresh from the same fixture and draws, and the player's call, if he made
    // one, is put back on it.
    MatchResult tossed = TossedFixture(s.current->fixture, s.draws());
    if (entry.call) season::CallToss(tossed, *entry.call);
    // The computer captains both sides here, where OpenMatch may have given the player's side
    // Dice.
    tossed.captains = ComputerCaptains(s.captains);
    entry.simulated = true;
    // Presses made before the first ball are dropped. The simulated mark has PlayedMatch play this
    // match out instead of replaying a journal.
    entry.journal = {};
    s.current = PlayTossed(s.player, s.competition, std::move(tossed), s.ahead.superOversAtStop);
    s.Record();
    s.Moved();
    return;
  }
  if (s.step == Step::Playing) throw CampaignError("cannot simulate a match already begun");
  s.Check(Step::Hub, "simulate the next match");
  // A copy, because Record goes on to replace the ahead that NextFixture refers to.
  const Fixture fixture = s.NextFixture();
  s.current = PlayFixture(s.player, s.draws(), fixture, s.ahead.superOversAtStop, s.simulation());
  s.mine.push_back({fixture.number, std::nullopt, true, {}, false, {}});
  s.Record();
  s.Moved();
}

void Campaign::CallToss(bool bat) {
  State& s = *state_;
  // No call in the entry while a match is on means that the other side won the toss, so the
  // message says what it chose.
  if (s.step == Step::Playing && !s.mine.back().call) {
    const MatchResult& match = *s.current;
    throw CampaignError(
        "the toss is not yours to call: " + TeamName(s.competition, match.TossWinner()) +
        " won it and chose to " + (match.tossBat ? "bat" : "field"));
  }
  s.Check(Step::Toss, "call the toss");
  season::CallToss(*s.current, bat);
  // Kept so that SimulateNext can make the same call again. OpenMatch comes after the call because
  // the call settles who bats first.
  s.mine.back().call = bat;
  s.OpenMatch();
  s.Moved();
}

// The reference lasts until the match is recorded or simulated, when the game is dropped.
session::Session& Campaign::game() {
  if (state_->step != Step::Playing) throw CampaignError("no match is on");
  return *state_->game;
}
const session::Session& Campaign::game() const {
  if (state_->step != Step::Playing) throw CampaignError("no match is on");
  return *state_->game;
}
const session::Journal& Campaign::journal() const {
  if (state_->step != Step::Playing) throw CampaignError("no match is on");
  return state_->mine.back().journal;
}

bool Campaign::MatchOver() const {
  return state_->step == Step::Playing && state_->game->Result() != nullptr;
}

std::optional<session::MatchState> Campaign::SuperOversAhead() const {
  const State& s = *state_;
  if (s.step != Step::Playing || !s.ahead.superOversAtStop) return std::nullopt;
  return season::SuperOversAhead(*s.current, s.competition);
}

void Campaign::Done() {
  State& s = *state_;
  if (s.step == Step::SuperOver) {
    if (!s.superOvers->decided()) throw CampaignError("the super over is still on");
    s.Record();
    s.Moved();
    return;
  }
  s.Check(Step::Playing, "record the match");
  if (!MatchOver()) throw CampaignError("the match is still on");
  // Read off the live scene, so it has to come before Record drops the game.
  std::optional<session::MatchCard> card = session::ReadMatchCard(s.game->scene());
  if (!card) throw CampaignError("the match keeps no scorebook");
  ScoreFromCard(*s.current, std::move(*card));
  // With no winner and super overs due, current stays open and unrecorded until a second Done,
  // once they are decided. Without that rule the match is recorded with no winner.
  if (!s.current->winner && s.ahead.superOversAtStop) {
    s.game->Keep(nullptr);
    s.StartSuperOvers();
  } else {
    s.Record();
  }
  s.Moved();
}

const SuperOverScene& Campaign::superOver() const {
  if (state_->step != Step::SuperOver) throw CampaignError("no super over is on");
  return state_->superOverScene;
}

void Campaign::BowlSuperOver() {
  State& s = *state_;
  s.Check(Step::SuperOver, "bowl a super over ball");
  if (s.superOvers->decided()) throw CampaignError("the super over is decided");
  s.BowlSuperOverBall();
  s.FillSuperOverScene();
  s.Moved();
}

void Campaign::State::BowlSuperOverBall() {
  // A queued die that does not fit its draw refuses the ball whole: the dice are as before.
  const SuperOverDice before = *superOverDice;
  try {
    superOvers->Bowl(*superOverDice);
  } catch (...) {
    *superOverDice = before;
    throw;
  }
  // Noted after the ball is bowled, so a refused ball leaves no entry.
  mine.back().superOver.Add(session::Journal::Entry::Kind::Press, kSuperOverBall);
}

void Campaign::QueueSuperOverDie(int value) {
  State& s = *state_;
  s.Check(Step::SuperOver, "queue a super over die");
  s.superOverDice->Queue(value);
  // Dice and balls share one journal, in the order they came. Queue runs first, so a die it throws
  // on is not noted.
  s.mine.back().superOver.Add(session::Journal::Entry::Kind::Die, {}, value);
  s.Moved();
}

void Campaign::PlayOutSuperOver() {
  State& s = *state_;
  s.Check(Step::SuperOver, "play out the super over");
  while (!s.superOvers->decided()) s.BowlSuperOverBall();
  // The scene and the save are made once, after the last ball, not for each ball on the way.
  s.FillSuperOverScene();
  s.Moved();
}

// What the player is shown, which can be less than has been played: matches between his last one
// and his next stay out until Next.
const SeasonResult& Campaign::results() const { return state_->soFar.season; }

const HubView& Campaign::hub() const {
  // Built when first asked for and kept until a change resets it, so a returned reference should
  // not be held across a press or any call that moves the season on.
  if (!state_->hub) state_->hub = BuildHub(*state_);
  return *state_->hub;
}

std::unique_ptr<session::Session> Campaign::PlayedMatch(int number) const {
  const State& s = *state_;
  // Match n stands at index n - 1. A number outside the matches shown so far gives nullptr, not an
  // error.
  if (number < 1 || number > static_cast<int>(s.soFar.season.matches.size())) return nullptr;
  const MatchResult& match = s.soFar.season.matches[static_cast<std::size_t>(number - 1)];
  const session::QuickMatch quick{s.competition, match.batFirst, match.batSecond, match.seed,
                                  match.captains};
  auto game = std::make_unique<session::Session>(match.seed);
  try {
    for (const PlayerMatch& entry : s.mine) {
      // A match the player had simulated has no presses to replay, so it falls through and is
      // played out below like the others.
      if (entry.number != number || entry.simulated) continue;
      s.SetCaptainsOn(*game, match, /*byHand=*/true);
      session::PickTeams(*game, quick);
      entry.journal.ReplayOn(*game);
      return game;
    }
    // Takes the policies noted in the match, not the season's setting, and the session already has
    // the match's own seed.
    s.SetCaptainsOn(*game, match, /*byHand=*/false);
    session::PlayMatchOn(*game, quick, [](const session::InningsEnd&) {});
  } catch (const std::exception& e) {
    throw CampaignError("match " + std::to_string(number) + " cannot be played again: " + e.what());
  }
  return game;
}

}  // namespace season
