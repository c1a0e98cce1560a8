#pragma once

#include "ui/counters/time_remain_ui.h"
#include "ui/kit/kit.h"
#include "ui/service/view_types.h"

namespace zv {

/// The top of an event's full screen, within the safe area: its title, the countdown, an info button that runs `onInfo`
/// when there is one, and a button that closes `screen`. Gives the countdown.
TimeRemainUI& AddEventHeader(Modal& screen, std::string title, kit::Tone tone, Action onInfo);
/// The same, with an info button that opens `intro` as `OpenEventIntro` does.
TimeRemainUI& AddEventHeader(Modal& screen, std::string title, kit::Tone tone, ModalKey<Ref<Node>> intro);

/// The backdrop of most events' how-to-play modals, which hides their screen almost wholly.
inline constexpr float kIntroBackDropAlpha = 0.99f;

/// Opens an event's how-to-play modal over its screen, in the place of the screen's title.
void OpenEventIntro(Modal& screen, ModalKey<Ref<Node>> intro, float backDropAlpha = kIntroBackDropAlpha);

}  // namespace zv
