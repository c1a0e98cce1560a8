#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/scene/engine.h"

namespace zv {

/// Keeps the log lines written while it lives.
class LogCapture : public Tracked {
 public:
  LogCapture() {
    Log::OnLine().Connect(this, [this](const LogLine& line) { _lines.push_back(line); });
  }

  /// How many lines hold `text`.
  int Count(std::string_view text) const {
    return static_cast<int>(
        std::ranges::count_if(_lines, [&](const LogLine& line) { return line.text.contains(text); }));
  }
  /// The exceptions that nothing caught since the last call.
  std::vector<std::string> TakeUncaught() {
    std::vector<std::string> texts;
    for (; _taken < _lines.size(); ++_taken) {
      if (_lines[_taken].level == LogLevel::Uncaught) texts.push_back(_lines[_taken].text);
    }
    return texts;
  }

 private:
  std::vector<LogLine> _lines;
  std::size_t _taken = 0;
};

/// A bare engine at 60 frames a second. An uncaught exception that the test has not taken fails it.
class EngineTest : public testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60;

  ~EngineTest() override { EXPECT_EQ(log.TakeUncaught(), std::vector<std::string>{}); }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine.Step(kFrame);
  }
  void RunFor(float seconds) { Step(RoundToInt(seconds / kFrame)); }
  /// Runs frames until `task` ends, and gives its result.
  template <class T>
  T Await(const Task<T>& task, float limitSeconds = 60) {
    for (float waited = 0; !task.IsDone() && waited < limitSeconds; waited += kFrame) Step();
    return task.Result();
  }

  LogCapture log;
  Engine engine;
};

}  // namespace zv
