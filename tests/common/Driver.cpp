/*
 * Runs the built program through the shell, with temporary files for its standard streams unless a
 * caller redirects them, and turns the JSON lines it prints into dumps that tests read by name.
 * The other run calls all end in RunRedirected. The lookups return references into the dump they
 * are given, so the caller has to keep that dump alive while using them.
 */
#include "common/Driver.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testing_support {

namespace {

// The process id keeps test programs running side by side apart, and the counter does so for calls
// within one: process 4242 gets names with 4242-0-in, then 4242-1-out.
std::string TempPath(const std::string& stem) {
  static int counter = 0;
  const char* dir = std::getenv("TMPDIR");
  return std::string(dir != nullptr ? dir : "/tmp") + "/dicecricket-test-" +
         std::to_string(getpid()) + "-" + std::to_string(counter++) + "-" + stem;
}

// A file that cannot be opened reads as "", which is what `out` becomes when a redirection leaves
// its file unmade.
std::string ReadAll(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Inside single quotes the shell takes everything but the quote itself literally, so a quote
// closes the string, adds an escaped one and opens it again: it's becomes 'it'\''s'.
std::string Quote(const std::string& word) {
  std::string quoted = "'";
  for (char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

}  // namespace

DriverRun RunProgram(const std::vector<std::string>& arguments, const std::string& input) {
  return RunRedirected(arguments, "", "", input);
}

DriverRun RunRedirected(const std::vector<std::string>& arguments, const std::string& stdinFrom,
                        const std::string& stdoutTo, const std::string& input) {
  const std::string in = TempPath("in"), out = TempPath("out"), err = TempPath("err");
  // The unnamed stream closes at the end of this statement, so the input is on disk before the
  // shell opens it.
  std::ofstream(in) << input;
  std::string command = Quote(DICECRICKET_BINARY);
  for (const auto& argument : arguments) command += " " + Quote(argument);
  // Redirections go in unquoted, or the shell would hand them to the program as arguments.
  command += " " + (stdinFrom.empty() ? "<" + in : stdinFrom) + " " +
             (stdoutTo.empty() ? ">" + out : stdoutTo) + " 2>" + err;
  const int status = std::system(command.c_str());
  DriverRun run;
  // system() gives a wait status, not an exit code; -1 marks a run that did not end by exiting.
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.out = ReadAll(out);
  run.err = ReadAll(err);
  std::remove(in.c_str());
  std::remove(out.c_str());
  std::remove(err.c_str());
  std::istringstream lines(run.out);
  for (std::string line; std::getline(lines, line);) {
    // A dump is one line of JSON; other output (a report spread over lines) is not one.
    if (!line.empty() && line[0] == '{' && nlohmann::json::accept(line)) {
      run.dumps.push_back(nlohmann::json::parse(line));
    }
  }
  return run;
}

DriverRun RunDriver(const std::string& script, long long seed) {
  return RunProgram({"script", "--seed", std::to_string(seed)}, script);
}

// The script has to end its own last line: "frame" without a newline would become "framedump".
nlohmann::json LastDump(const std::string& script, long long seed) {
  const DriverRun run = RunDriver(script + "dump\n", seed);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  return run.dumps.empty() ? nlohmann::json::object() : run.dumps.back();
}

const nlohmann::json& ObjectNamed(const nlohmann::json& dump, const std::string& name) {
  for (const auto& object : dump.at("objects")) {
    if (object.at("name") == name) return object;
  }
  ADD_FAILURE() << "no object " << name << " in scene " << dump.at("scene");
  // Static, so that the returned reference outlives the call.
  static const nlohmann::json none = nlohmann::json::object();
  return none;
}

const nlohmann::json& Component(const nlohmann::json& dump, const std::string& object,
                                const std::string& className) {
  return ObjectNamed(dump, object).at("components").at(className);
}

const nlohmann::json& WidgetNamed(const nlohmann::json& dump, const std::string& id) {
  return dump.at("widgets").at(id);
}

std::string LabelText(const nlohmann::json& dump, const std::string& id) {
  return WidgetNamed(dump, id).at("text").get<std::string>();
}

bool Visible(const nlohmann::json& dump, const std::string& id) {
  return WidgetNamed(dump, id).at("visible").get<bool>();
}

std::string TagOf(const nlohmann::json& dump, const std::string& object) {
  return ObjectNamed(dump, object)["tag"].get<std::string>();
}

const nlohmann::json& BatterCard(const nlohmann::json& dump, int pos) {
  return Component(dump, "batter" + std::to_string(pos), "Batter");
}

const nlohmann::json& BowlerCard(const nlohmann::json& dump, int pos) {
  return Component(dump, "bowler" + std::to_string(pos), "Bowler");
}

}  // namespace testing_support
