/*
 * Writes a stored table entry into the node's `Text` and picks the font for the selected locale,
 * when built and at each change of locale. The entry keeps the key and arguments, not the finished
 * words, so `Refresh` can format it anew.
 */
#include "ui/localization/localized_text.h"

#include "engine/scene/node.h"
#include "engine/strings/string_tables.h"
#include "engine/text/font.h"
#include "engine/ui/text.h"

namespace zv {

void LocalizedText::Build() {
  _text = GetNode().GetOrAdd<Text>();
  StringTables::Get().OnLocaleChanged.Connect(this, &LocalizedText::Refresh);
  Refresh();
}

void LocalizedText::SetLocalizedText(TableName table, std::string key, std::string prepended, std::string appended,
                                     std::vector<std::string> args) {
  _entry = Entry{table, std::move(key), std::move(prepended), std::move(appended), std::move(args)};
  Refresh();
}

void LocalizedText::SetText(std::string text) {
  // Without an entry, `Refresh` still changes the font but leaves the words alone.
  _entry.reset();
  _text->SetText(std::move(text));
}

void LocalizedText::Refresh() {
  TextStyle style = _text->Style();
  style.font = Font::Find(LocalizeService::GetFont(StringTables::Get().SelectedLocale()));
  _text->SetStyle(style);
  if (_entry)
    _text->SetText(_entry->prepended + LocalizeService::Format(_entry->table, _entry->key, _entry->args) +
                   _entry->appended);
}

}  // namespace zv
