#pragma once

#include <string_view>

#include "engine/task/task.h"

namespace zv {

/// Stores where an install came from. A non-organic answer of the attribution service is stored at once; for any
/// other, our own conversion-data service is asked for a second opinion, once.
class AppsFlyerConversionDataSync {
 public:
  static AppsFlyerConversionDataSync& Instance();

  /// Takes the attribution service's JSON. Ignored while a second opinion is awaited.
  void Send(std::string_view conversionData);
  /// Start-up has nothing left to wait for.
  bool IsDone() const { return _isDone; }
  void MarkDone() { _isDone = true; }

  static constexpr std::string_view LOG_CATEGORY = "AF-CONVERSION";
  static constexpr int WAIT_PLAYER_ID_TIMEOUT_SECONDS = 30;
  static constexpr std::string_view ORGANIC_STATUS = "Organic";
  static constexpr std::string_view NON_ORGANIC_STATUS = "Non-organic";
  /// Gives the attribution service time to change its mind about an organic install.
  static constexpr int ORGANIC_DELAY_MILLISECONDS = 5000;

 private:
  Task<> AskBackEnd(bool isOrganic);

  bool _isSending = false;
  bool _isDone = false;
};

}  // namespace zv
