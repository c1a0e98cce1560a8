#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "ui/localization/localize_service.h"

namespace zv {

class Text;

/// Makes the `Text` on its node follow the selected language, in words and in font.
class LocalizedText final : public Component {
 public:
  LocalizedText() = default;
  LocalizedText(TableName table, std::string key) : _entry(Entry{.table = table, .key = std::move(key)}) {}

  void SetLocalizedText(TableName table, std::string key, std::string prepended = {}, std::string appended = {},
                        std::vector<std::string> args = {});
  /// Shows a plain text, which a change of language leaves as it is.
  void SetText(std::string text);

 private:
  struct Entry {
    TableName table;
    std::string key;
    std::string prepended;
    std::string appended;
    std::vector<std::string> args;
  };

  void Build() override;
  void Refresh();

  Ref<Text> _text;
  std::optional<Entry> _entry;
};

}  // namespace zv
