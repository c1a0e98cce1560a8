/*
 * Builds a button for each locale that both the string tables and the config know, and marks the
 * selected one. `_rows` pairs the locales with their buttons, so a tap can move the mark without
 * building the list again.
 */
#include "ui/localization/modal_select_language.h"

#include <algorithm>

#include "ui/kit/kit.h"
#include "ui/localization/localized_text.h"

namespace zv {
namespace {

constexpr Vec2 kRowSize{700, 140};
constexpr float kRowGap = 20;
constexpr float kFrameHeight = 280;
constexpr float kMinHeight = 560;
constexpr float kMaxHeight = 1100;

}  // namespace

std::vector<Locale> ModalSelectLanguage::SupportedLocales() {
  std::vector<Locale> locales = StringTables::Get().AvailableLocales();
  std::erase_if(locales, [](const Locale& locale) { return !LocalizeService::IsContainLocale(locale.code); });
  return locales;
}

void ModalSelectLanguage::Build() {
  const std::vector<Locale> locales = SupportedLocales();
  // As tall as its rows, until it scrolls.
  const float rowsHeight = static_cast<float>(locales.size()) * (kRowSize.y + kRowGap);
  // Three rows give 280 + 3 * 160 = 760. One row would give 440 and is raised to 560; six would
  // give 1240 and are held at 1100, where the list scrolls.
  const auto dialog = kit::Dialog(GetNode(), "", std::clamp(kFrameHeight + rowsHeight, kMinHeight, kMaxHeight),
                                  Bind(this, &Modal::Close));
  dialog.title.label->GetNode().Add<LocalizedText>(TableName::General, "settings_language");
  Node& list =
      kit::ScrollList(kit::Well(dialog.content, "well").Stretch(), "languages", kRowGap).Stretch(12)->Content();
  for (const Locale& locale : locales) {
    const auto button =
        kit::TextButton(list, locale.code, LocalizeService::GetNativeName(locale)).Sized(kRowSize.x, kRowSize.y);
    // The locale is captured by value, because `locales` ends with `Build` and a tap comes later.
    button->OnClick.Connect(this, [this, locale] { Select(locale); });
    _rows.push_back({locale, button});
  }
  HighlightSelected();
}

void ModalSelectLanguage::Select(const Locale& locale) {
  // A tap on the current language neither selects nor saves anything again.
  if (locale.code == StringTables::Get().SelectedLocale()) return;
  StringTables::Get().SelectLocale(locale.code);
  // Has to follow `SelectLocale`, since it asks the string tables which locale is selected.
  HighlightSelected();
  LocalizeService::SaveLanguageSelected(locale);
}

void ModalSelectLanguage::HighlightSelected() {
  for (const auto& [locale, button] : _rows) {
    const bool selected = locale.code == StringTables::Get().SelectedLocale();
    // Tone and icon are set on every row, so the row selected before loses its mark.
    button->SetTone(selected ? kit::Tone::Yellow : kit::Tone::Blue);
    button->SetIcon(selected ? Art("Kit/icon_tick") : nullptr);
  }
}

}  // namespace zv
