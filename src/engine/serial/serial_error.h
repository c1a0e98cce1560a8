#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace zv {

/// Stored or received data is malformed, too large, or does not fit the type it is read as. The message names the
/// place: "boxes[2].slotCount: expected an integer, found text".
class SerialError : public std::exception {
 public:
  explicit SerialError(std::string problem);

  const char* what() const noexcept override { return _message.c_str(); }

  /// Extend the place outwards, as the error leaves a field or an element.
  void InField(std::string_view name);
  void InElement(size_t index);

 private:
  void Within(std::string_view step);

  std::string _problem;
  std::string _path;
  std::string _message;
};

/// At most a few hundred characters of `text`, for a message that quotes stored or received data: such a text may be
/// long, or hold more than the reader should see. What is left out is counted.
std::string Excerpt(std::string_view text);

}  // namespace zv
