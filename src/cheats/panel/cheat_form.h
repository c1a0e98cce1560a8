#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/ui/dropdown.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"
#include "ui/kit/theme.h"

namespace zv {

/// Turns a tool's node into a titled card, and stacks rows in it. The card grows to hold them.
///
///     const CheatForm form(GetNode(), "Level");
///     _input = form.Field("number", "Number", "1");
///     form.Buttons({{"set", "Set level", Bind(this, &CheatCampaign::SetLevel)}});
class CheatForm {
 public:
  struct Command {
    std::string name;
    std::string label;
    Action onClick;
    kit::Tone tone = kit::Tone::Green;
  };

  CheatForm(Node& card, std::string title);

  TextField& Field(const std::string& name, std::string label, std::string placeholder = {}) const;
  Dropdown& Choice(const std::string& name, std::string label, std::vector<std::string> options) const;
  Toggle& Switch(const std::string& name, std::string label) const;
  /// Side by side, sharing the row's width.
  void Buttons(std::initializer_list<Command> commands) const;
  /// One line of small print.
  Text& Note(std::string text) const;
  /// A label for `CheatInfoText::SetText`, which sizes its row.
  Text& Report() const;

 private:
  Node& AddRow(std::string name, float height) const;
  /// Leaves `controlWidth` free at the right.
  Node& AddLabelledRow(const std::string& name, std::string label, float controlWidth) const;

  Node& _card;
};

}  // namespace zv
