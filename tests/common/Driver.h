#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace testing_support {

// The outcome of one run of `dicecricket script`.
struct DriverRun {
  int exitCode = -1;
  std::vector<nlohmann::json> dumps;  // one per `dump` command, in order
  std::string out;
  std::string err;
};

// Runs the real program on `script` (lines joined by newlines) and collects its dumps.
DriverRun RunDriver(const std::string& script, long long seed = 1);
// Runs the program with the given arguments; standard input is empty.
DriverRun RunProgram(const std::vector<std::string>& arguments, const std::string& input = {});
// The same with shell redirections of standard input and output in place of the files that
// carry `input` and collect `out`, such as "<&-" (closed) or ">/dev/full"; "" keeps the file.
DriverRun RunRedirected(const std::vector<std::string>& arguments, const std::string& stdinFrom,
                        const std::string& stdoutTo, const std::string& input = {});

// Runs `script` with a dump at its end, expects a clean exit, and returns that dump.
nlohmann::json LastDump(const std::string& script, long long seed = 1);

// Helpers for reading a dump.
const nlohmann::json& ObjectNamed(const nlohmann::json& dump, const std::string& name);
const nlohmann::json& Component(const nlohmann::json& dump, const std::string& object,
                                const std::string& className);
const nlohmann::json& WidgetNamed(const nlohmann::json& dump, const std::string& id);
std::string LabelText(const nlohmann::json& dump, const std::string& id);
bool Visible(const nlohmann::json& dump, const std::string& id);
// The tag of an object, and the components of the cards by position.
std::string TagOf(const nlohmann::json& dump, const std::string& object);
const nlohmann::json& BatterCard(const nlohmann::json& dump, int pos);
const nlohmann::json& BowlerCard(const nlohmann::json& dump, int pos);

}  // namespace testing_support
