#include "play/release/box_release_session.h"

namespace zv {

void BoxReleaseSession::LeaveChains(const ItemRef& item) {
  std::erase(ChainA, item);
  std::erase(ChainB, item);
}

bool BoxReleaseSession::Remove(const ItemRef& item) {
  // A car that comes back and is tapped again before the session ends is listed twice.
  for (int i = static_cast<int>(Merged.size()) - 1; i >= 0; --i) {
    if (Merged[i] != item) continue;
    LeaveChains(item);
    Merged.erase(Merged.begin() + i);
    if (i < NextMergedIdx) --NextMergedIdx;
    return true;
  }
  return false;
}

void BoxReleaseSession::Clear() {
  Merged.clear();
  ChainA.clear();
  ChainB.clear();
  NextMergedIdx = 0;
  IsActive = false;
}

}  // namespace zv
