#pragma once

namespace zv {

/// A reward modal that was opened with `pubEventAfterClose` has closed.
struct ModalRewardClosedMessage {};

}  // namespace zv
