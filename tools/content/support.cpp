/*
 * Supplies the file access, text parsing, program launching and caching that the content builders
 * share. Failures are thrown through Fail, and At adds the place on the way up, as ForEachLine
 * does with line numbers. Cache::Get has its result written under a ScratchFile name and then
 * renames it, so a finished file appears in one step.
 */
#include "content/support.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zv::content {
namespace {

std::string ReadAndClose(int descriptor) {
  std::string text;
  std::array<char, 1024> buffer;
  for (ssize_t count; (count = read(descriptor, buffer.data(), buffer.size())) > 0;) text.append(buffer.data(), count);
  close(descriptor);
  return text;
}

/// Drops a comment. A `#` inside a word is a sharp.
std::string_view WithoutComment(std::string_view line) {
  return line.starts_with('#') ? std::string_view() : line.substr(0, line.find(" #"));
}

}  // namespace

std::string ReadBytes(const Path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) Fail("cannot read {}", file.string());
  std::ostringstream bytes;
  bytes << stream.rdbuf();
  return std::move(bytes).str();
}

void WriteBytes(const Path& file, std::string_view bytes) {
  std::ofstream stream(file, std::ios::binary);
  // Flushing here brings out a write error that the destructor would swallow.
  if (!(stream << bytes).flush()) Fail("cannot write {}", file.string());
}

std::vector<std::string> Words(std::string_view text) {
  std::istringstream stream{std::string(text)};
  return {std::istream_iterator<std::string>(stream), {}};
}

// from_chars ignores the locale and takes no leading space or plus sign. Comparing the stop
// position refuses "1.5x", and the finite check refuses "inf" and "nan".
double ParseNumber(std::string_view text) {
  double value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end || !std::isfinite(value)) Fail("\"{}\" is not a plain number", text);
  return value;
}

void ForEachLine(const Path& file, const std::function<void(std::string_view)>& handle) {
  std::istringstream stream(ReadBytes(file));
  int number = 0;
  for (std::string whole; std::getline(stream, whole);) {
    ++number;
    // This is a view into `whole`, which the next line overwrites, so a handler must copy what it
    // wants to keep.
    const std::string_view line = WithoutComment(whole);
    if (!Words(line).empty()) At(fmt::format("line {}", number), [&] { handle(line); });
  }
}

// The command is taken by value because the argument array needs mutable strings. Its first word
// must be a path, as posix_spawn does not search PATH.
void Run(std::vector<std::string> command) {
  std::vector<char*> arguments;
  arguments.reserve(command.size() + 1);
  for (std::string& argument : command) arguments.push_back(argument.data());
  arguments.push_back(nullptr);

  std::array<int, 2> errors;
  // Close-on-exec keeps the pipe's own descriptors out of the child; the copy made on its stderr
  // stays open.
  if (pipe2(errors.data(), O_CLOEXEC) != 0) Fail("cannot make a pipe: {}", std::strerror(errno));
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, errors[1], STDERR_FILENO);
  pid_t child = 0;
  const int spawnError = posix_spawn(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // While this process holds the writing end, the read below would never see the end of the
  // output.
  close(errors[1]);
  // Reading comes before waiting, since a child that fills the pipe would block and never exit. It
  // also comes before the spawn check, so that the descriptor is closed on failure too.
  const std::string printed = ReadAndClose(errors[0]);
  if (spawnError != 0) Fail("cannot run {}: {}", command[0], std::strerror(spawnError));

  int status = 0;
  // Any status but 0 counts as failure, including death by a signal.
  if (waitpid(child, &status, 0) != child || status != 0) {
    Fail("{} failed: {}", Path(command[0]).filename().string(), fmt::join(Words(printed), " "));
  }
}

ScratchFile::ScratchFile(const Path& folder, std::string_view extension)
    : path(folder / fmt::format("scratch-{}-{:x}{}", getpid(), std::random_device()(), extension)) {}

// The file may never have been written or may have been renamed by Cache::Get, so a failed removal
// is ignored.
ScratchFile::~ScratchFile() {
  std::error_code ignored;
  std::filesystem::remove(path, ignored);
}

Cache::Cache(Path folder) : _folder(std::move(folder)) { std::filesystem::create_directories(_folder); }

Path Cache::Get(std::string_view ingredients, std::string_view extension,
                const std::function<void(const Path&)>& make) const {
  // The ingredients must hold everything that affects the result, as an existing file is returned
  // without calling `make`.
  Path file = _folder / fmt::format("{:016x}{}", std::hash<std::string_view>()(ingredients), extension);
  if (!std::filesystem::exists(file)) {
    // The rename is what keeps another build from seeing half a file.
    const ScratchFile scratch(_folder, extension);
    // If this throws, nothing is stored under the final name and the next call tries again.
    make(scratch.path);
    std::filesystem::rename(scratch.path, file);
  }
  return file;
}

}  // namespace zv::content
