#pragma once

#include <string>
#include <string_view>

namespace zv {

class Text;

/// The markup of the information pages: headers over rows of a label and a value.
class CheatInfoText {
 public:
  static constexpr std::string_view VALUE_INDENT = "45%";
  static constexpr std::string_view HEADER_COLOR = "#1E5AA8";
  static constexpr std::string_view LABEL_COLOR = "#555555";

  void AppendHeader(std::string_view title);
  void AppendRow(std::string_view label, std::string_view value);
  void AppendRow(std::string_view label, int value) { AppendRow(label, std::to_string(value)); }
  /// Shows what has been appended, and makes the label's parent as high as that needs.
  void SetText(Text& label) const;

  static std::string OrDash(const std::string& text) { return text.empty() ? "-" : text; }

 private:
  std::string _text;
};

}  // namespace zv
