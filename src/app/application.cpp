/*
 * Sets up the platform, the engine, the camera's screen size, input and the assets, in that order;
 * `Start` then loads the lobby.
 */
#include "app/application.h"

#include "app/catalog/catalog.h"
#include "app/lobby_scene.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"

namespace zv {
namespace {

void RegisterAssets() {
  RegisterCore();
  RegisterConfigs();
  RegisterBoard();
  RegisterPlay();
  RegisterCampaign();
  RegisterPlayerData();
  RegisterUi();
  RegisterRemoteConfig();
  RegisterLobby();
  RegisterCommerce();
  RegisterShop();
  RegisterEvents();
  RegisterSeasonal();
  RegisterCheats();
}

}  // namespace

// Members are built in declaration order, so the platform exists before the engine and is
// destroyed after it.
Application::Application(const GameOptions& options, std::uint64_t seed) : _platform(options.platform), _engine(seed) {
  Camera::Main().SetScreenSize(Vec2(options.width, options.height));
  _engine.System<Input>();
  RegisterAssets();
}

void Application::Start() { _engine.LoadScene("Lobby", BuildLobbyScene, true); }

}  // namespace zv
