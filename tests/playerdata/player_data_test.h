#pragma once

#include "campaign/level/campaign_data_repository.h"
#include "core/network/internet_checker.h"
#include "engine/serial/message_pack.h"
#include "platform/cloud/cloud.h"
#include "platform/cloud/cloud_auth.h"
#include "platform/local/local_backend.h"
#include "platform/preferences.h"
#include "playerdata/cloud/firebase_service.h"
#include "playerdata/context/player_data_context.h"
#include "support/platform_test.h"
#include "support/record_fixture.h"

namespace zv {

/// The player's data and the cloud, without the rest of the game. A guest is signed in.
class PlayerDataTest : public PlatformTest {
 protected:
  explicit PlayerDataTest(std::string_view settingsJson = "{}") : PlatformTest(settingsJson) {
    InternetChecker::HaveInternet = true;
    Await(FirebaseService::InitializeCore());
    Await(FirebaseService::Initialize());
    Await(FirebaseService::LoginGuest());
  }

  /// Loads the data as a start of the app does; true for a conflict.
  bool Start() { return Await(PlayerDataContext::Initialize(FirebaseService::GetPlayerId())); }
  void Link() { Await(platform.GetCloud().Auth().Link({kGoogleProviderId, "alex"})); }
  void Choose(bool local) {
    PlayerDataContext::SelectSnapshot(local);
    Step(2);
  }

  static int Level() { return PlayerDataContext::CampaignData().PlayerData().CurrentLevel; }
  static void SetLevel(int level) {
    RecordFixture::Edit(PlayerDataContext::CampaignData()).CurrentLevel = level;
    PlayerDataContext::CampaignData().Save();
  }

  Value OnDevice(std::string_view collection) const {
    return ParseMessagePack(FromBase64(platform.Prefs().GetString(collection)));
  }
  void PutOnDevice(std::string_view collection, const Value& record) const {
    platform.Prefs().SetString(collection, ToBase64(WriteMessagePack(record)));
  }
  /// Nil when there is no such document.
  Value InCloud(std::string_view collection) const {
    return platform.Backend().Documents().Get(collection, FirebaseService::GetPlayerId()).value_or(Value());
  }
  void PutInCloud(std::string_view collection, const Value& document) const {
    platform.Backend().Documents().Put(collection, FirebaseService::GetPlayerId(), document);
  }
};

}  // namespace zv
