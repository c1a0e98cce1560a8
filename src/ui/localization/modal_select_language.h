#pragma once

#include <vector>

#include "engine/navigation/view.h"
#include "engine/strings/string_tables.h"

namespace zv {

namespace kit {
class LabelButton;
}

/// Lists the supported languages; a tap selects one and saves the choice.
class ModalSelectLanguage final : public Modal {
 public:
  static constexpr const char* kAssetKey = "modal_select_language";

  static std::vector<Locale> SupportedLocales();

 private:
  struct LanguageSelectElement {
    Locale locale;
    Ref<kit::LabelButton> button;
  };

  void Build() override;
  void Select(const Locale& locale);
  void HighlightSelected();

  std::vector<LanguageSelectElement> _rows;
};

}  // namespace zv
