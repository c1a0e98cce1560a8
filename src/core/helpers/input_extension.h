#pragma once

#include "engine/ui/text_field.h"
#include "engine/values/text.h"

namespace zv {

/// The number in a text field; 0 when it holds none.
class InputExtension {
 public:
  static int GetIntValue(const TextField& field) { return ParseInt(field.Value()).value_or(0); }
  static float GetFloatValue(const TextField& field) { return ParseFloat(field.Value()).value_or(0); }
};

}  // namespace zv
