#pragma once

#include <memory>

#include "engine/serial/field.h"
#include "engine/values/enum.h"

namespace zv {

class IUIAnimationFactory;

ZV_ENUM(UIAnimationProvider, SequenceBackEnd, ValueBackEnd, OtherBackEnd);

/// Chooses the back-end of every UI animation.
struct UISetting {
  static constexpr const char* kKey = "UISetting";

  /// Also what is used when the asset cannot be loaded.
  UIAnimationProvider provider = UIAnimationProvider::ValueBackEnd;

  /// Loaded on first use and kept.
  static const UISetting& Instance();
  /// The instance's factory, made on first use and kept.
  static const IUIAnimationFactory& AnimationFactory();
  std::shared_ptr<IUIAnimationFactory> GetFactory() const;

  static constexpr auto Fields = std::tuple{Field{"provider", &UISetting::provider}};
};

}  // namespace zv
