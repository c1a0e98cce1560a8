/*
 * Keeps named functions, each tied to a service, and runs them in this process on behalf of the
 * signed-in user.
 */
#include "platform/local/local_functions.h"

#include "platform/cloud/cloud_auth.h"
#include "platform/local/local_backend.h"

namespace zv {

void LocalFunctions::Add(std::string name, OutsideService service, Function function) {
  _functions[std::move(name)] = {service, std::move(function)};
}

Task<Value> LocalFunctions::Call(std::string name, Value payload) {
  // Taken before the first wait, so that a sign-out or a change of user during the call does not
  // alter whom it counts for.
  const std::optional<CloudUser> caller = _auth.CurrentUser();
  const auto found = _functions.find(name);
  if (found == _functions.end()) {
    co_await NextFrame();
    throw ServiceError(fmt::format("there is no cloud function \"{}\"", name));
  }
  co_await _backend.Reach(found->second.service);
  if (!caller) throw ServiceError("nobody is signed in");
  co_return found->second.function(*caller, payload);
}

}  // namespace zv
