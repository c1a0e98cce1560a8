/*
 * Describes a record type as a name, its type information and three plain functions, so that
 * storage can make, write and read records through the base class. `RecordTypeOf` fills the table
 * for one concrete type.
 */
#pragma once

#include <memory>
#include <string_view>
#include <typeinfo>

#include "engine/serial/serializer.h"
#include "playerdata/records/base_player_component.h"

namespace zv {

/// All that storage needs to know of one kind of record, so that storage itself need not be a template.
struct RecordType {
  std::string_view collection;
  const std::type_info& info;
  std::shared_ptr<BasePlayerComponent> (*make)();
  // The record must really be of the type this table was made for, because the downcast behind it
  // is unchecked.
  Value (*write)(const BasePlayerComponent& record, SerialForm form);
  /// Throws `SerialError`.
  std::shared_ptr<BasePlayerComponent> (*read)(const Value& value, SerialForm form);
};

template <std::derived_from<BasePlayerComponent> T>
const RecordType& RecordTypeOf() {
  using Pointer = std::shared_ptr<BasePlayerComponent>;
  // One table exists for each T and lasts until the program ends, so a repository may hold a
  // reference to it.
  static const RecordType type{.collection = T::kCollection,
                               .info = typeid(T),
                               .make = []() -> Pointer { return std::make_shared<T>(); },
                               .write = [](const BasePlayerComponent& record,
                                           SerialForm form) { return ToValue(static_cast<const T&>(record), form); },
                               .read = [](const Value& value, SerialForm form) -> Pointer {
                                 return FromValue<std::shared_ptr<T>>(value, form);
                               }};
  return type;
}

}  // namespace zv
