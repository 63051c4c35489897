// dicecricket: the game's command line.
#include <cstdint>
#include <fstream>
#include <iostream>
#include <string>

#include <CLI/CLI.hpp>

#include "headless/ScriptDriver.h"

namespace {
constexpr int kUsageError = 2;

int RunScriptCommand(const std::string& file, std::uint64_t seed) {
  if (file.empty() || file == "-") return headless::RunScript(std::cin, std::cout, std::cerr, seed);
  std::ifstream in(file);
  if (!in) {
    std::cerr << "dicecricket: cannot open script '" << file << "'\n";
    return kUsageError;
  }
  return headless::RunScript(in, std::cout, std::cerr, seed);
}
}  // namespace

int main(int argc, char** argv) {
  CLI::App app{
      "Dice cricket: Test matches, one-day internationals and T20 leagues, one ball at a time."};
  app.set_version_flag("--version", std::string("dicecricket ") + DICECRICKET_VERSION);
  app.require_subcommand(0, 1);

  std::uint64_t seed = 1;
  std::string file;
  CLI::App* script = app.add_subcommand(
      "script", "Play a script of frames, presses, selections, dice and dumps headless");
  script->add_option("--seed", seed, "Seed for the dice once the scripted dice run out")
      ->default_val(1);
  script->add_option("FILE", file, "Script to read ('-' or absent: standard input)");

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

  if (*script) return RunScriptCommand(file, seed);
  std::cout << app.help();
  return 0;
}
