#pragma once

#include <string>

#include "campaign/boosters/booster_flights.h"
#include "campaign/boosters/booster_messages.h"
#include "core/messenger/subscription.h"
#include "core/types/booster_status.h"
#include "engine/base/color.h"
#include "engine/base/process_state.h"
#include "engine/scene/component.h"

namespace zv {

class Image;
class ZizoVazaGamePlayManager;

/// Carries out the player's requests to use a booster: it spends one and starts its effect, or offers to sell some. It
/// also flies a new booster to its button, across its own node, which is a canvas in front of the gameplay screen.
class BoosterHandler final : public Component {
 public:
  /// What the extra-capacity booster adds to the path.
  static constexpr int kExtraCapacity = 2;

  /// The level has no tap to undo; the board keeps it up to date.
  static inline const Owned<bool> IsUndoBlocked{true};

  explicit BoosterHandler(Ref<ZizoVazaGamePlayManager> manager) : _manager(std::move(manager)) {}

  /// How a newly unlocked booster flies in to its button.
  BoosterRevealTuning revealTuning;
  /// Where the new booster's copy is made, and where it starts: this node, and else the button's icon.
  Ref<Node> flyIconParent;
  Ref<Node> flyIconStartPoint;
  /// Where "+2" starts when the bar has no extra-capacity button, and what is added to its start.
  Ref<Node> boosterIcon;
  Vec3 offset{0};

 private:
  void Build() override;
  void OnEnable() override;
  void OnDisable() override { PubSubExtension::UnsubscribeAll(_subscriptions); }

  void OnTryUseBooster(const TryUseBoosterMessage& request);
  /// Whether the board has no use for that booster now.
  static bool IsBlocked(BoosterType type);
  /// Tell the player why the booster was not used.
  void OnUndoBlocked(BoosterType type, const std::string& levelTracking, BoosterClickSource placement);
  void OnRemoveItemBlocked(BoosterType type, const std::string& levelTracking, BoosterClickSource placement);
  void Use(BoosterType type, BoosterClickSource placement);
  void UseUndo();
  void BeginShuffle();
  void CancelShuffle();
  void UseExtraCapacity(BoosterClickSource placement);
  void UseRemoveItem();

  void OpenBuyOffer(const TryUseBoosterMessage& request);
  void OnBuy(const TryUseBoosterMessage& request, bool isAd);

  void Reveal(const ModalNewBoosterClosedMessage& message);

  /// The shuffle's cover, as it looked when a reveal first met it.
  Image* Cover();
  void RestoreCover();

  Ref<ZizoVazaGamePlayManager> _manager;
  SubscriptionList _subscriptions;
  Ref<Image> _coverImage;
  Color _coverColor;
};

}  // namespace zv
