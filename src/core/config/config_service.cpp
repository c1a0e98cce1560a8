/*
 * Holds the registered assets in one map from type to untyped pointer. Store fills it, and the
 * readers tell a type without an entry from one whose entry is null.
 */
#include "core/config/config_service.h"

#include <unordered_map>

#include "core/log/log_helper.h"

namespace zv {
namespace {

std::unordered_map<std::type_index, std::shared_ptr<void>> s_registry;

// "Currency.Model.MoneyConfig" gives "MoneyConfig". Without a full stop, rfind returns npos,
// adding 1 wraps to 0, and the whole key is kept.
std::string_view ShortName(std::string_view key) { return key.substr(key.rfind('.') + 1); }

}  // namespace

void* ConfigService::Lookup(std::type_index type) {
  const auto entry = s_registry.find(type);
  return entry == s_registry.end() ? nullptr : entry->second.get();
}

bool ConfigService::Contains(std::type_index type) { return s_registry.contains(type); }

void* ConfigService::Require(std::type_index type, std::string_view key) {
  if (void* config = Lookup(type)) return config;
  if (Contains(type)) throw std::logic_error(fmt::format("[ConfigService] {} has no asset.", ShortName(key)));
  throw std::logic_error(
      fmt::format("[ConfigService] {} chưa được load. Gọi AppConfigLoader.LoadAllAsync() trước.", ShortName(key)));
}

void ConfigService::Store(std::type_index type, std::string_view key, std::shared_ptr<void> config) {
  s_registry[type] = std::move(config);
  LogHelper::LogFormat("[ConfigService] Registered: {}", ShortName(key));
}

}  // namespace zv
