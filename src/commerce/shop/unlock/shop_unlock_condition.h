#pragma once

#include <memory>
#include <vector>

#include "commerce/shop/unlock/shop_unlock_feature_config_data.h"
#include "engine/base/signal.h"

namespace zv {

/// One condition of a product's rule. A kind that can change while the game runs listens to the messages that
/// may change its answer, once it is asked to.
class BaseShopUnlockCondition : public Tracked {
 public:
  BaseShopUnlockCondition(GameProductId gameProductId, std::vector<int> conditionParams)
      : gameProductId(gameProductId), conditionParams(std::move(conditionParams)) {}
  virtual ~BaseShopUnlockCondition() = default;

  virtual bool IsMet() const = 0;
  /// Keeps the callback, and subscribes to this kind's messages.
  void ListenChanged(Action onChanged);

  const GameProductId gameProductId;
  const std::vector<int> conditionParams;

 protected:
  /// By default, none.
  virtual void RegisterEvent() {}
  void NotifyChanged() const {
    if (_onChanged) _onChanged();
  }
  /// A condition without parameters is never met.
  bool HasParameter() const { return !conditionParams.empty(); }
  int Parameter() const { return conditionParams.front(); }

 private:
  Action _onChanged;
};

class ShopReachLevelUnlockCondition final : public BaseShopUnlockCondition {
 public:
  using BaseShopUnlockCondition::BaseShopUnlockCondition;
  bool IsMet() const override;

 private:
  void RegisterEvent() override;
};

class ShopNotPurchaseUnlockCondition final : public BaseShopUnlockCondition {
 public:
  using BaseShopUnlockCondition::BaseShopUnlockCondition;
  bool IsMet() const override;

 private:
  void RegisterEvent() override;
};

class ShopBattlePassOpenCondition final : public BaseShopUnlockCondition {
 public:
  using BaseShopUnlockCondition::BaseShopUnlockCondition;
  bool IsMet() const override;

 private:
  void RegisterEvent() override;
};

class ShopAfterInterUnlockCondition final : public BaseShopUnlockCondition {
 public:
  using BaseShopUnlockCondition::BaseShopUnlockCondition;
  bool IsMet() const override;
};

class ShopMaxShowInSessionCondition final : public BaseShopUnlockCondition {
 public:
  using BaseShopUnlockCondition::BaseShopUnlockCondition;
  bool IsMet() const override;
};

class ShopHalloweenOpenCondition final : public BaseShopUnlockCondition {
 public:
  using BaseShopUnlockCondition::BaseShopUnlockCondition;
  bool IsMet() const override;

 private:
  void RegisterEvent() override;
};

class ShopMaxShowInDayCondition final : public BaseShopUnlockCondition {
 public:
  using BaseShopUnlockCondition::BaseShopUnlockCondition;
  bool IsMet() const override;
};

class ShopIapCountCondition final : public BaseShopUnlockCondition {
 public:
  using BaseShopUnlockCondition::BaseShopUnlockCondition;
  bool IsMet() const override;
};

struct ShopUnlockFactory {
  /// Nothing, with an error logged, for a type that no kind stands for.
  static std::unique_ptr<BaseShopUnlockCondition> Create(GameProductId product, ShopUnlockConditionType type,
                                                         std::vector<int> conditionParams);
};

}  // namespace zv
