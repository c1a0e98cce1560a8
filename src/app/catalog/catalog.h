#pragma once

namespace zv {

class AssetStore;

// The one place where everything that is loaded by key is registered: views, templates, scenes and configuration. Each
// subsystem has a file of its own in this folder.

void RegisterCore(AssetStore& assets);
void RegisterBoard(AssetStore& assets);
void RegisterPlay(AssetStore& assets);
void RegisterCampaign(AssetStore& assets);
void RegisterPlayerData(AssetStore& assets);
void RegisterUi(AssetStore& assets);
void RegisterRemoteConfig(AssetStore& assets);
void RegisterLobby(AssetStore& assets);
void RegisterCommerce(AssetStore& assets);
void RegisterEvents(AssetStore& assets);
void RegisterSeasonal(AssetStore& assets);
void RegisterCheats(AssetStore& assets);

}  // namespace zv
