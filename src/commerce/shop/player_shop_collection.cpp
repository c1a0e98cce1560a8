/*
 * Reads and writes a sale period through a private subtype that carries the field names, so that
 * the public struct stays plain.
 */
#include "commerce/shop/player_shop_collection.h"

#include "engine/serial/serializer.h"

namespace zv {

namespace {

struct StoredDuration : ProductDurationInfo {
  static constexpr auto Fields = std::tuple{Field{"TimeUnlock", &StoredDuration::TimeUnlock}.Cloud("time_unlock"),
                                            Field{"IsTimeOut", &StoredDuration::IsTimeOut}.Cloud("time_out")};
};

}  // namespace

Value Serializer<ProductDurationInfo>::Write(const ProductDurationInfo& source, SerialForm form) {
  return ToValue(StoredDuration{source}, form);
}

void Serializer<ProductDurationInfo>::Read(const Value& value, ProductDurationInfo& target, SerialForm form) {
  // Set before reading, so a cloud record without time_out counts as ended, and one in another
  // form as still running.
  StoredDuration stored{{.IsTimeOut = form == SerialForm::Cloud}};
  ReadValue(value, stored, form);
  target = stored;
}

}  // namespace zv
