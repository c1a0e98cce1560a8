#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/cloud/cloud_functions.h"
#include "platform/outside_world.h"

namespace zv {

class CloudAuth;
class LocalBackend;
struct CloudUser;

/// Runs the cloud's functions in this process. Only a signed-in user may call one.
class LocalFunctions final : public CloudFunctions {
 public:
  /// Throws `ServiceError` to refuse.
  using Function = std::function<Value(const CloudUser& caller, const Value& payload)>;

  LocalFunctions(LocalBackend& backend, const CloudAuth& auth) : _backend(backend), _auth(auth) {}

  /// The function fails whenever `service` does.
  void Add(std::string name, OutsideService service, Function function);
  Task<Value> Call(std::string name, Value payload) override;

 private:
  struct Entry {
    OutsideService service;
    Function function;
  };

  LocalBackend& _backend;
  const CloudAuth& _auth;
  std::map<std::string, Entry> _functions;
};

}  // namespace zv
