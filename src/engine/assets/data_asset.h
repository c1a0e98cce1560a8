#pragma once

#include <string>

#include "engine/assets/asset_store.h"
#include "engine/assets/content_path.h"
#include "engine/serial/json.h"

namespace zv {

/// Puts the record `T` into the asset store; each load reads it afresh from content/`folder`/`key`.json. A record
/// that derives tables from its fields, or checks them, does so in a method `OnLoaded()`, which may throw.
template <class T>
void AddData(const std::string& key, const std::string& folder = "config") {
  AssetStore::Add<T>(key, [key, folder] {
    auto record = std::make_shared<T>();
    ReadValue(ParseJson(RequireFile(ContentFile(folder, key, ".json"))), *record, SerialForm::Json);
    if constexpr (requires { record->OnLoaded(); }) record->OnLoaded();
    return record;
  });
}

}  // namespace zv
