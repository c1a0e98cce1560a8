#pragma once

namespace zv {

/// Every test runs in a `ProcessState` of its own, made before its fixture and ended after it. This ends the current
/// one and makes another, as a new start of the program on the same device would: whatever the test still holds of the
/// old one must be gone by then.
void RenewProcessState();

}  // namespace zv
