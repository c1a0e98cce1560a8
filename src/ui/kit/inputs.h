#pragma once

#include <vector>

#include "engine/ui/dropdown.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"
#include "ui/kit/basics.h"

namespace zv::kit {

/// A sliding switch. 190 by 96.
Widget<zv::Toggle> Toggle(Node& parent, std::string name, bool on = false);
/// 92 by 96.
Widget<zv::Toggle> Checkbox(Node& parent, std::string name, bool on = false);
/// 560 by 100.
Widget<zv::Slider> Slider(Node& parent, std::string name, float value = 0);
/// 640 by 120.
Widget<zv::TextField> TextField(Node& parent, std::string name, std::string placeholder = {});
/// 640 by 120.
Widget<zv::Dropdown> Dropdown(Node& parent, std::string name, std::vector<std::string> options);
/// Fills its parent, and scrolls whatever is added to its `Content()`, stacked along the axis and centred across it.
Widget<ScrollView> ScrollList(Node& parent, std::string name, float spacing = 20, Axis axis = Axis::Vertical);

}  // namespace zv::kit
