#pragma once

#include <optional>

#include "ui/counters/time_remain_ui.h"
#include "ui/kit/kit.h"

namespace zv {

class Modal;
enum class ModalType : int;

/// The top of an event's full screen, within the safe area: its title, the countdown, a button that opens `intro` when
/// there is one, and one that closes `screen`. Gives the countdown.
TimeRemainUI& AddEventHeader(Modal& screen, std::string title, kit::Tone tone, std::optional<ModalType> intro);

/// Opens an event's how-to-play modal, over its screen.
void OpenEventIntro(ModalType intro);

}  // namespace zv
