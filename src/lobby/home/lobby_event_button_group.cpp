/*
 * Collects candidate buttons, then settles them in one pass: the teaser is picked from the whole
 * list first, since no entry can tell by itself whether it is the nearest. Events are held by
 * pointer and must outlive the group.
 */
#include "lobby/home/lobby_event_button_group.h"

#include "engine/scene/node.h"
#include "events/framework/event_unlock.h"

namespace zv {

bool LobbyEventButtonGroup::Entry::IsEligible() const { return wantShow && unlock->LevelUnlock() >= 0; }

void LobbyEventButtonGroup::Add(const IEventUnlock& unlock, Node& target, bool wantShow, Action onShow) {
  _entries.push_back({&unlock, target, wantShow, std::move(onShow)});
}

const LobbyEventButtonGroup::Entry* LobbyEventButtonGroup::FindTeaser() const {
  const Entry* teaser = nullptr;
  for (const Entry& entry : _entries) {
    if (!entry.IsEligible() || entry.unlock->IsUnlock()) continue;
    // The strict comparison lets the first added win a tie: of levels 20, 12 and 12, the earlier
    // 12 is kept.
    if (!teaser || entry.unlock->LevelUnlock() < teaser->unlock->LevelUnlock()) teaser = &entry;
  }
  return teaser;
}

void LobbyEventButtonGroup::Apply() const {
  const Entry* teaser = FindTeaser();
  for (const Entry& entry : _entries) {
    const bool shows = entry.IsEligible() && (entry.unlock->IsUnlock() || &entry == teaser);
    entry.target->SetActive(shows);
    if (shows) entry.onShow();
  }
}

}  // namespace zv
