/*
 * Calls registered modules in three rhythms: each frame, in steps of game time, and once a real
 * second. Registering and removing only queue a command, and Run applies the queue before it calls
 * the modules. The first two rhythms are driven by OnUpdate, the third by a routine begun in
 * OnStart, which also checks the server sync and the change of day.
 */
#include "core/time/time_update_service.h"

#include "core/messenger/world_messenger.h"
#include "core/time/new_day_message.h"
#include "core/time/time_constant.h"
#include "core/time/time_service.h"
#include "engine/base/log.h"
#include "engine/base/process_state.h"
#include "engine/scene/node.h"

namespace zv {
namespace {

const Owned<Ref<TimeUpdateService>> s_instance;

}  // namespace

TimeUpdateService& TimeUpdateService::Instance() {
  if (!s_instance) s_instance = Node::CreatePersistent("TimeUpdateService").Add<TimeUpdateService>();
  return **s_instance;
}

void TimeUpdateService::RegisterUpdatePerFrame(const Module<IUpdatePerFrame>& module) {
  Instance()._perFrame.commands.push_back({module, true});
}

void TimeUpdateService::RegisterUpdateInGameTime(const Module<IUpdateInGameTime>& module) {
  Instance()._inGame.commands.push_back({module, true});
}

void TimeUpdateService::RegisterUpdateRealTime(const Module<IUpdateRealTime>& module) {
  Instance()._realTime.commands.push_back({module, true});
}

void TimeUpdateService::RemoveUpdatePerFrame(const Module<IUpdatePerFrame>& module) {
  // Goes through s_instance rather than Instance(), so that removing a module does not create the
  // service when there is none.
  if (s_instance) (*s_instance)->_perFrame.commands.push_back({module, false});
}

void TimeUpdateService::RemoveUpdateInGameTime(const Module<IUpdateInGameTime>& module) {
  if (s_instance) (*s_instance)->_inGame.commands.push_back({module, false});
}

void TimeUpdateService::RemoveUpdateRealTime(const Module<IUpdateRealTime>& module) {
  if (s_instance) (*s_instance)->_realTime.commands.push_back({module, false});
}

template <class Interface>
void TimeUpdateService::ModuleSet<Interface>::Run(void (Interface::*update)(float), float deltaTime) {
  // Commands apply in the order they were queued, so the last one for a module decides: registered
  // and then removed, it ends up out.
  for (const UpdateCommand& command : commands) {
    if (!command.Active) {
      std::erase(modules, command.Entry);
    } else if (std::find(modules.begin(), modules.end(), command.Entry) == modules.end()) {
      modules.push_back(command.Entry);
    }
  }
  commands.clear();
  std::erase_if(modules, [](const Ref<Interface>& module) { return !module; });

  // An update may register or remove modules during this loop. That only touches commands, so the
  // vector walked here keeps its size and its iterators stay valid.
  for (const Ref<Interface>& module : modules) {
    // Tested again because a module called earlier in this pass may have destroyed this one.
    if (module) Guarded([&] { (module.Get()->*update)(deltaTime); });
  }
}

void TimeUpdateService::OnStart() { StartRoutine(RunRealTime()); }

void TimeUpdateService::OnDestroy() {
  _perFrame.modules.clear();
  _inGame.modules.clear();
  _realTime.modules.clear();
}

void TimeUpdateService::OnUpdate() {
  _perFrame.Run(&IUpdatePerFrame::UpdatePerFrame, Time::Delta());

  _deltaTime += Time::Delta();
  if (_deltaTime < TimeConstant::TIME_STEP_IN_GAME) return;
  // Hands over all the time built up and starts again from 0: three frames of 0.1 seconds make one
  // call with 0.3, not one with 0.25 and a remainder.
  _inGame.Run(&IUpdateInGameTime::UpdateInGameTime, std::exchange(_deltaTime, 0));
}

Routine TimeUpdateService::RunRealTime() {
  while (true) {
    co_await DelayReal(TimeConstant::TIME_STEP_REAL_TIME);
    TimeService::CheckUpdateSyncTimeServer();
    // Comes before the modules run, so the day's message is published ahead of their update in the
    // same pass.
    AnnounceNewDay();
    _realTime.Run(&IUpdateRealTime::UpdateRealTime, TimeConstant::TIME_STEP_REAL_TIME);
  }
}

void TimeUpdateService::AnnounceNewDay() {
  // A stamp from 23:59 yesterday lies before today's midnight and lets the message out; one from
  // 00:01 today holds it back. If the clock is set back, nothing is published until a midnight
  // later than the stamp.
  if (_lastNewDayTime >= TimeService::TodayMidnight()) return;
  _lastNewDayTime = TimeService::CurrentTime();
  WorldMessenger::Pub<NewDayMessage>();
}

}  // namespace zv
