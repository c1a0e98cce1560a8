#pragma once

namespace zv {

// The one place where everything that is loaded by key is added to the `AssetStore`: views, templates, scenes and
// configuration, and where a higher folder hands a lower one what it reads through an interface. Each subsystem has a
// file of its own in this folder.

void RegisterCore();
/// The configuration assets and their two batches.
void RegisterConfigs();
void RegisterBoard();
/// A part of `RegisterBoard`.
void RegisterBoardElements();
void RegisterPlay();
void RegisterCampaign();
void RegisterPlayerData();
void RegisterUi();
void RegisterRemoteConfig();
void RegisterLobby();
void RegisterCommerce();
void RegisterShop();
void RegisterEvents();
void RegisterSeasonal();
void RegisterCheats();

}  // namespace zv
