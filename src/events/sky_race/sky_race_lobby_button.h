#pragma once

#include "events/race/race_event_lobby_button.h"
#include "events/sky_race/modal_sky_race_banner.h"

namespace zv {

/// Also shows the player's place as a medal, and leaves once the reward has been claimed.
class SkyRaceLobbyButton final : public RaceEventLobbyButton {
 public:
  /// The medal of each place, from the first; a place beyond them shows none.
  std::vector<const Sprite*> topSprites{Art("Race/medal_1"), Art("Race/medal_2"), Art("Race/medal_3"),
                                        Art("Race/medal_4"), Art("Race/medal_5")};

 private:
  void Build() override;
  std::optional<std::string> TrackingName() const override { return "sky_race"; }
  RaceEventService& EventService() const override;
  ModalKey<> MainModalType() const override { return kViewKey<ModalType::modal_sky_race_main>; }
  ModalKey<Action> BannerModalType() const override { return kViewKey<ModalType::modal_sky_race_banner>; }

  void OnInactiveEvent() override {
    RaceEventLobbyButton::OnInactiveEvent();
    ShowRank(0);
  }
  void ApplyState(RaceLobbyState state, int progress) override;
  void ApplyStateRacing(int progress) override;
  void OnProgressAnimFinished(int fromRank, int toRank) override;
  void ShowRank(int rank);

  Ref<Image> _rankIcon;
};

}  // namespace zv
