/*
 * Maps keys to pools and creates each pool on the first spawn of its key, after loading the
 * template. The service lives on a persistent node, and a slot held by the engine records it and
 * whether it has been destroyed. Spawning can create the service; once it is destroyed, spawning
 * gives null.
 */
#include "core/pool/pool_service.h"

#include "core/assets/asset_service.h"
#include "core/log/log_helper.h"
#include "core/pool/pool_holder.h"
#include "engine/assets/template.h"
#include "engine/scene/engine.h"

namespace zv {
namespace {

struct ServiceSlot {
  Ref<PoolService> instance;
  // Set when the service is destroyed and not reset here, which keeps late callers from creating a
  // new one.
  bool isDestroy = false;
};

ServiceSlot& Slot() { return Engine::Get().System<ServiceSlot>(); }

}  // namespace

PoolService* PoolService::Instance() {
  ServiceSlot& slot = Slot();
  if (slot.isDestroy) return nullptr;
  if (!slot.instance) slot.instance = Node::CreatePersistent("[PoolService]").Add<PoolService>();
  return slot.instance.Get();
}

void PoolService::OnDestroy() { Slot().isDestroy = true; }

// Only looks: unlike `Instance`, it never creates the service.
std::shared_ptr<PoolHolder> PoolService::PoolOf(std::string_view key) {
  const ServiceSlot& slot = Slot();
  return slot.instance && !slot.isDestroy ? slot.instance->_poolDictionary.ValueOr(key) : nullptr;
}

Node* PoolService::SpawnFrom(std::string_view key, std::shared_ptr<const Template> source) {
  PoolService* service = Instance();
  if (!service) return nullptr;
  // Two loads of a new key that overlap each build a pool; the first stays registered, and each spawns from its own.
  const auto pool = std::make_shared<PoolHolder>(std::move(source), service->GetNode(), key);
  // Registered even when `source` is null. Later spawns of the key then find this pool and return
  // null without loading again, until it is released.
  service->_poolDictionary.TryAdd(key, pool);
  return pool->Spawn();
}

Node* PoolService::Spawn(std::string_view key) {
  if (const auto pool = PoolOf(key)) return pool->Spawn();
  return SpawnFrom(key, AssetService::Load<Template>(key));
}

// The key is a copy, because it is needed again after the load has suspended the coroutine.
Task<Ref<Node>> PoolService::SpawnAsync(std::string key) {
  if (const auto pool = PoolOf(key)) co_return pool->Spawn();
  co_return SpawnFrom(key, co_await AssetService::LoadAsync<Template>(key));
}

void PoolService::Despawn(std::string_view key, const Ref<Node>& instance) {
  // After the service is gone this returns quietly; otherwise the missing pool would be logged as
  // an error.
  if (!instance || Slot().isDestroy) return;
  if (const auto pool = PoolOf(key)) {
    pool->DeSpawn(*instance);
  } else {
    LogHelper::LogErrorFormat("Pool {} not found", key);
  }
}

void PoolService::ReleasePool(std::string_view key) {
  const auto pool = PoolOf(key);
  if (!pool) return;
  pool->Clear();
  // Without this, the next spawn would find the cleared pool, which has no template, and return
  // null instead of loading again.
  Instance()->_poolDictionary.erase(key);
  AssetService::Unload(key);
}

void PoolService::ReleaseAllPool() {
  PoolService* service = Instance();
  if (!service) return;
  // Clearing a pool destroys its objects, whose handlers may reach the pools again: walk a copy.
  const std::vector<std::pair<std::string, std::shared_ptr<PoolHolder>>> pools(service->_poolDictionary.begin(),
                                                                               service->_poolDictionary.end());
  for (const auto& [key, pool] : pools) {
    AssetService::Unload(key);
    // Cleared pools stay registered until the loop ends, so a handler that spawns from one
    // meanwhile gets null.
    pool->Clear();
  }
  service->_poolDictionary.clear();
}

}  // namespace zv
