/*
 * Keeps one shared set of callbacks; `SetSource` replaces it whole, so callbacks left empty become
 * unset.
 */
#include "analytics/player_figures.h"

#include "engine/base/process_state.h"

namespace zv {
namespace {

const Owned<PlayerFigures::Source> s_source;

}  // namespace

void PlayerFigures::SetSource(Source source) { *s_source = std::move(source); }

const PlayerFigures::Source& PlayerFigures::Get() { return *s_source; }

}  // namespace zv
