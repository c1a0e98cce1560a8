/*
 * Starts a small helper program in a process of its own, several times over, and takes its start
 * time and peak memory from the JSON that it prints into a pipe. The medians of those runs are
 * stored among the game's figures, and the game's own start and memory are then divided by them. A
 * helper that cannot be started, fails or prints something else is caught by a `Require` before
 * any figure is stored.
 */
#include <array>
#include <filesystem>
#include <string>

#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bench/game_run.h"

extern char** environ;  // NOLINT(readability-redundant-declaration): POSIX declares it only in the program

namespace zv {
namespace {

struct BareWindowRun {
  double startMilliseconds = 0;
  double peakMegabytes = 0;
};

/// Runs the program beside this one, and reads what it prints.
BareWindowRun RunBareWindow() {
  const std::filesystem::path program =
      std::filesystem::read_symlink("/proc/self/exe").parent_path() / "zizovaza-bare-window";
  std::array<int, 2> pipe{};
  // Close-on-exec keeps the child from inheriting either end of the pipe; the duplicate made as
  // its standard output does not carry the flag, so that one stays open.
  Require(pipe2(pipe.data(), O_CLOEXEC) == 0, "cannot make a pipe for the bare window");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
  std::string path = program.string();
  std::array<char*, 2> arguments{path.data(), nullptr};
  pid_t child = 0;
  const int spawned = posix_spawn(&child, path.c_str(), &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent's copy of the writing end has to go before the reading starts: while it is open,
  // `read` would never report the end of the output.
  close(pipe[1]);
  std::string printed;
  if (spawned == 0) {
    std::array<char, 256> buffer{};
    for (ssize_t read = 0; (read = ::read(pipe[0], buffer.data(), buffer.size())) > 0;)
      printed.append(buffer.data(), read);
  }
  close(pipe[0]);
  Require(spawned == 0, "cannot start zizovaza-bare-window: build the bench target, which builds it too");

  int status = 0;
  Require(waitpid(child, &status, 0) == child, "the bare window was lost");
  Require(WIFEXITED(status) && WEXITSTATUS(status) == 0, "the bare window failed");
  // With exceptions turned off, malformed or empty output gives a discarded value, which the
  // `is_object` check below turns down.
  const auto figures = nlohmann::json::parse(printed, nullptr, false);
  Require(figures.is_object() && figures.contains("start_ms") && figures.contains("peak_rss_mb"),
          "the bare window printed no figures");
  return {.startMilliseconds = figures["start_ms"].get<double>(),
          .peakMegabytes = figures["peak_rss_mb"].get<double>()};
}

}  // namespace

void MeasureBareWindow(GameFigures& figures) {
  std::vector<double> starts;
  std::vector<double> peaks;
  for (int run = 0; run < Runs(5); ++run) {
    const BareWindowRun bare = RunBareWindow();
    starts.push_back(bare.startMilliseconds);
    peaks.push_back(bare.peakMegabytes);
  }
  // Sorts its argument in place. Of five values it takes index 5 / 2 = 2, the third smallest; of
  // an even count, the upper of the middle two.
  const auto median = [](std::vector<double>& values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
  };
  const double start = median(starts);
  const double peak = median(peaks);
  figures["bare_window_start"].milliseconds = start;
  figures["bare_window_peak_rss"].counters["mb"] = peak;
  // The game's own `start_to_lobby` and `peak_rss` have to be in `figures` by now.
  figures["start"].counters["ratio"] = figures.at("start_to_lobby").milliseconds / start;
  figures["peak_rss"].counters["ratio"] = figures.at("peak_rss").counters["mb"] / peak;
}

}  // namespace zv
