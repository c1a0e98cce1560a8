/*
 * Lets the player choose one of the stored identities and returns a credential whose token is that
 * identity's document id, the key under which LocalAuth::Claim looks it up. An empty client id or
 * a dismissed sheet ends in ServiceError.
 */
#include "platform/local/local_account_picker.h"

#include "platform/local/local_auth.h"
#include "platform/local/local_backend.h"
#include "platform/local/system_sheet.h"

namespace zv {

Task<Credential> LocalAccountPicker::Pick(std::string clientId) {
  co_await _backend.Reach(OutsideService::SignIn);
  if (clientId.empty()) throw ServiceError("the sign-in client id is not set");

  SystemSheet sheet{.name = "account_picker", .title = "Choose an account", .subtitle = "to continue to ZizoVaza"};
  for (const auto& [id, identity] : _backend.Documents().List(LocalAuth::kIdentities)) {
    sheet.choices.push_back({.name = id, .label = identity["name"].AsText(), .detail = identity["email"].AsText()});
  }
  const std::optional<size_t> picked = co_await ShowSystemSheet(sheet);
  if (!picked) throw ServiceError("the sign-in was cancelled");
  // The answer is an index into the choices, so sheet has to live across the wait.
  co_return Credential{.ProviderId = kGoogleProviderId, .IdToken = sheet.choices[*picked].name};
}

}  // namespace zv
