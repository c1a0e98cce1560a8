/*
 * Empty signals: the event started, ended or changed its in-progress state.
 */
#pragma once

namespace zv {

struct StartHalloweenEventMessage {};
struct EndHalloweenEventMessage {};
struct HalloweenInProgressChangedMessage {};

}  // namespace zv
