#pragma once

#include "platform/cloud/cloud_auth.h"

namespace zv {

class LocalBackend;

/// Offers the local back end's identities in a sheet named "account_picker", each under the id of its document.
class LocalAccountPicker final : public AccountPicker {
 public:
  explicit LocalAccountPicker(LocalBackend& backend) : _backend(backend) {}

  Task<Credential> Pick(std::string clientId) override;

 private:
  LocalBackend& _backend;
};

}  // namespace zv
