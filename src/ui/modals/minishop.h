#pragma once

#include "engine/base/signal.h"
#include "ui/service/view_types.h"

namespace zv {

class ModalMinishop;

/// The shop's list, for a player who is short of coins. The shop keeps the modal, and the counters and the campaign's
/// flows open it from below.
template <>
struct ViewBinding<ModalType::modal_mini_shop> : Declares<ModalMinishop, Modal> {};

/// Opens the minishop over whatever is open, which stays.
void OpenMinishop(Action onClose = {});

}  // namespace zv
