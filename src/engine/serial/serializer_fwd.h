#pragma once

namespace zv {

// Enough to declare a type's own `Serializer` in a header that many files include.
class Value;
enum class SerialForm;
template <class T>
struct Serializer;

}  // namespace zv
