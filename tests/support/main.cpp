#include <optional>

#include <gmock/gmock.h>

#include "engine/base/process_state.h"
#include "support/process_state_per_test.h"

namespace zv {
namespace {

std::optional<ProcessState>& Current() {
  static std::optional<ProcessState> state;
  return state;
}

/// Gives each test a fresh owner, so that no test sees what another left behind, whatever the order.
class ProcessStatePerTest : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo& /*test*/) override { Current().emplace(); }
  void OnTestEnd(const testing::TestInfo& /*test*/) override { Current().reset(); }
};

}  // namespace

void RenewProcessState() {
  Current().reset();
  Current().emplace();
}

}  // namespace zv

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new zv::ProcessStatePerTest);
  return RUN_ALL_TESTS();
}
