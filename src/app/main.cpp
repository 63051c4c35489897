// dicecricket: the game's command line.
#include <charconv>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>

#include <CLI/CLI.hpp>
#include <unistd.h>

#include "headless/QuickMatch.h"
#include "headless/ScriptDriver.h"
#include "headless/Stats.h"
#include "terminal/TerminalApp.h"

namespace {
constexpr int kUsageError = 2;
constexpr int kInternalError = 1;

int RunScriptCommand(const std::string& file, std::uint64_t seed) {
  if (file.empty() || file == "-") return headless::RunScript(std::cin, std::cout, std::cerr, seed);
  std::ifstream in(file);
  if (!in) {
    std::cerr << "dicecricket: cannot open script '" << file << "'\n";
    return kUsageError;
  }
  return headless::RunScript(in, std::cout, std::cerr, seed);
}

// A seed is a whole number from 0 to 2^64-1; CLI11 alone would wrap "-4" round to a huge one.
const CLI::Validator kSeedCheck(
    [](const std::string& word) -> std::string {
      std::uint64_t value = 0;
      const char* end = word.data() + word.size();
      const auto [stop, ec] = std::from_chars(word.data(), end, value);
      if (word.empty() || ec != std::errc() || stop != end) {
        return "the seed must be a whole number from 0 to 18446744073709551615, not '" + word + "'";
      }
      return {};
    },
    "SEED");

// A seed of its own for every launch, unless one is given to replay a match.
std::uint64_t SeedOrFresh(const std::optional<std::uint64_t>& given) {
  if (given) return *given;
  std::random_device device;
  return device();
}
}  // namespace

int main(int argc, char** argv) {
  CLI::App app{
      "Dice cricket: Test matches, one-day internationals and T20 leagues, one ball at a time.\n"
      "Without a command the game starts in the terminal."};
  app.set_version_flag("--version", std::string("dicecricket ") + DICECRICKET_VERSION);
  app.require_subcommand(0, 1);

  std::optional<std::uint64_t> playSeed;
  app.add_option("--seed", playSeed, "Seed for the dice, to replay a match (default: a fresh one)")
      ->check(kSeedCheck);

  CLI::App* play = app.add_subcommand("play", "Play in the terminal (the default)");
  play->add_option("--seed", playSeed,
                   "Seed for the dice, to replay a match (default: a fresh one)")
      ->check(kSeedCheck);

  std::uint64_t seed = 1;
  std::string file;
  CLI::App* script = app.add_subcommand(
      "script", "Play a script of frames, presses, selections, dice and dumps headless");
  script->add_option("--seed", seed, "Seed for the dice once the scripted dice run out")
      ->check(kSeedCheck)
      ->default_val(1);
  script->add_option("FILE", file, "Script to read ('-' or absent: standard input)");
  script->footer(
      "Commands, one a line ('#' starts a comment):\n"
      "  frame [N]          run N frames (1 to 10000000; default 1)\n"
      "  press ID           press the visible button ID\n"
      "  select ID INDEX    pick option INDEX (from 0) of dropdown ID\n"
      "  dice V [V ...]     queue dice for the next draws; then the seed takes over\n"
      "  dump               print the game's state as one line of JSON");

  std::string competition, team1, team2;
  std::optional<std::uint64_t> simSeed;
  CLI::App* sim = app.add_subcommand(
      "sim", "Play a whole match headless and print the scorecards and the result");
  sim->add_option("COMPETITION", competition, "test, odi, bbl or ipl")->required();
  sim->add_option("TEAM1", team1, "The side batting first: team index 0-7 or name")->required();
  sim->add_option("TEAM2", team2, "The other side: team index 0-7 or name")->required();
  sim->add_option("--seed", simSeed, "Seed for the dice, to replay a match (default: a fresh one)")
      ->check(kSeedCheck);

  std::string statsCompetition, statsTeam1, statsTeam2;
  headless::StatsOptions statsOptions;
  CLI::App* stats = app.add_subcommand(
      "stats", "Play many whole matches on every core and report who wins and how");
  stats->add_option("COMPETITION", statsCompetition, "test, odi, bbl or ipl")->required();
  stats->add_option("TEAM1", statsTeam1, "The side batting first: team index 0-7 or name")
      ->required();
  stats->add_option("TEAM2", statsTeam2, "The other side: team index 0-7 or name")->required();
  stats->add_option("--matches", statsOptions.matches, "Matches to play (1 to 10000000)")
      ->default_val(10'000);
  stats->add_option("--seed", statsOptions.seed, "Seed of the run, to repeat it (default: fresh)")
      ->check(kSeedCheck);
  stats->add_option("--threads", statsOptions.threads, "Threads to play on (default: every core)");
  stats->add_flag("--json", statsOptions.json, "Print the report as one JSON document");

  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return app.exit(e);
  } catch (const CLI::CallForVersion& e) {
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    std::cerr << "dicecricket: " << e.what() << '\n';
    return kUsageError;
  }

  try {
    if (*script) return RunScriptCommand(file, seed);
    if (*stats) {
      return headless::RunStats(statsCompetition, statsTeam1, statsTeam2, statsOptions, std::cout,
                                std::cerr, isatty(STDERR_FILENO) == 1);
    }
    if (*sim) {
      return headless::RunQuickMatch(competition, team1, team2, SeedOrFresh(simSeed), std::cout,
                                     std::cerr);
    }
    return terminal::RunTerminal(SeedOrFresh(playSeed), std::cerr);
  } catch (const std::exception& e) {
    // Nothing the game does should get here; if it does, say so in one line.
    std::cerr << "dicecricket: internal error: " << e.what() << '\n';
    return kInternalError;
  }
}
