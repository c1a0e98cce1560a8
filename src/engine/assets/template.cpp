/*
 * Builds a new child node with the template's function while the node is inactive, then activates
 * it; if building throws, the node is destroyed and the exception goes on to the caller.
 */
#include "engine/assets/template.h"

#include "engine/assets/asset_store.h"
#include "engine/scene/engine.h"

namespace zv {

Node& Template::Instantiate(Node& parent) const {
  Node& node = parent.AddChild(key).SetActive(false);
  try {
    build(node);
  } catch (...) {
    node.Destroy();
    throw;
  }
  return node.SetActive(true);
}

Node& Template::Instantiate() const { return Instantiate(Engine::Get().ActiveScene()); }

void AddTemplate(const std::string& key, std::function<void(Node&)> build) {
  AssetStore::Add(key, std::make_shared<Template>(key, std::move(build)));
}

}  // namespace zv
