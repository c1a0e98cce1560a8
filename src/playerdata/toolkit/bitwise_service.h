#pragma once

#include <concepts>
#include <limits>
#include <type_traits>

namespace zv {

/// Bit routines for 32-bit and 64-bit integers. Positions count from 0 at the lowest bit, modulo the width; a range
/// includes its start and not its end.
class BitwiseService {
 public:
  template <std::integral T>
  static constexpr T TurnOn(T data, int bit) {
    return data | Mask<T>(bit);
  }

  template <std::integral T>
  static constexpr T TurnOff(T data, int bit) {
    return data & ~Mask<T>(bit);
  }

  template <std::integral T>
  static constexpr bool IsOn(T data, int bit) {
    return (data & Mask<T>(bit)) != 0;
  }

  static constexpr bool IsOdd(std::integral auto data) { return IsOn(data, 0); }
  static constexpr bool IsEven(std::integral auto data) { return !IsOdd(data); }

  /// `toData`, with a range of `fromData` written over its bits from `startTo` upwards.
  template <std::integral T>
  static constexpr T CopyBit(T fromData, T toData, int startFrom, int endFrom, int startTo) {
    for (int from = startFrom, to = startTo; from < endFrom; ++from, ++to) {
      toData = IsOn(fromData, from) ? TurnOn(toData, to) : TurnOff(toData, to);
    }
    return toData;
  }

  /// A range of `data`, left in its place.
  template <std::integral T>
  static constexpr T GetPart(T data, int start, int end) {
    return CopyBit(data, T{0}, start, end, start);
  }

 private:
  template <class T>
  static constexpr T Mask(int bit) {
    using Bits = std::make_unsigned_t<T>;
    return static_cast<T>(Bits{1} << (static_cast<unsigned>(bit) % std::numeric_limits<Bits>::digits));
  }
};

}  // namespace zv
