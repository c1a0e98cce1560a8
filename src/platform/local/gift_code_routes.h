#pragma once

namespace zv {

class LocalBackend;
struct Settings;

/// Stands in for the gift-code server. Its codes are the collection "gift_codes", by their text in capitals: each has
/// a "reward", and may have a date on which it "expires". Every player can claim a code once.
void AddGiftCodeRoutes(LocalBackend& backend, const Settings& settings);

}  // namespace zv
