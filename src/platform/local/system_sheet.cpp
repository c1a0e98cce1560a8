/*
 * Shows a sheet of choices on the front sorting layer and waits for the user's answer. Build makes
 * the node tree, in which each row and the cancel text complete one shared answer, with the row's
 * index or with nothing. ShowSystemSheet awaits that answer, destroys the tree and returns the
 * choice.
 */
#include "platform/local/system_sheet.h"

#include <limits>

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/hit_area.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/values/text.h"
#include "platform/local/system_widgets.h"

namespace zv {

namespace {

using Answer = Completion<std::optional<size_t>>;

constexpr float kWidth = 900;
constexpr float kMargin = 50;
// 800 of the 900, with 50 free on either side.
constexpr float kInnerWidth = kWidth - 2 * kMargin;
constexpr float kHeaderHeight = 260;
constexpr float kRowHeight = 170;
constexpr float kRowGap = 18;
constexpr float kFooterHeight = 180;
constexpr float kBadgeSize = 104;

constexpr Color kScrim{0, 0, 0, 0.6f};
constexpr Color kRowColor = Color::Rgb(0xF0F3F8);
constexpr Color kAccent = Color::Rgb(0x2F6FDE);
constexpr Color kBadgeColors[] = {Color::Rgb(0x4FA22B), Color::Rgb(0xF29D12), Color::Rgb(0x7A48CC)};
constexpr Color kStrongText = Color::Rgb(0x22252B);
constexpr Color kFaintText = Color::Rgb(0x6B7280);

void AnswerOnClick(Node& node, const Answer& answer, std::optional<size_t> choice) {
  node.GetOrAdd<HitArea>();
  // The handler holds its own copy of `answer`, which completes the one that ShowSystemSheet
  // awaits.
  node.Add<Button>().OnClick.Connect(&node, [answer, choice] { answer.Complete(choice); });
}

Node& AddRow(Node& card, const SystemSheet::Choice& choice, size_t index) {
  // Row 0 begins 260 below the card's top and row 1 at 260 + 170 + 18 = 448. Since y points up and
  // positions are centres, row 1 is placed at -448 - 85 = -533.
  const float top = kHeaderHeight + static_cast<float>(index) * (kRowHeight + kRowGap);
  Node& row = AddShape(card, choice.name, "Kit/rounded", kRowColor);
  row.Anchor(anchor::kTop).At(0, -top - kRowHeight / 2).Sized(kInnerWidth, kRowHeight);

  Node& badge = AddShape(row, "badge", "Kit/circle", kBadgeColors[index % std::size(kBadgeColors)]);
  // Centred in a square at the row's left end, as wide as the row is high; the texts begin where
  // that square ends.
  badge.Anchor(anchor::kLeft).At(kRowHeight / 2, 0).Sized(kBadgeSize, kBadgeSize);
  AddText(badge, "initial", std::string(Utf8Prefix(choice.label, 1)), {.size = 52}).Stretch();

  AddText(row, "label", choice.label, {.size = 46, .color = kStrongText, .align = TextAlign::Left})
      .Stretch(kRowHeight, 24, kMargin, 80);
  AddText(row, "detail", choice.detail, {.size = 34, .color = kFaintText, .align = TextAlign::Left})
      .Stretch(kRowHeight, 88, kMargin, 28);
  return row;
}

Node& Build(const SystemSheet& sheet, const Answer& answer) {
  Node& root = Node::CreatePersistent(sheet.name);
  root.Add<Canvas>(SortingLayer::Front().Name(), std::numeric_limits<int>::max());
  // Catches clicks beside the card, so that they do not reach what lies beneath. It has no
  // handler, so they do not close the sheet either.
  root.AddChild("scrim").Stretch().Add<Image>(kScrim).SetRaycastTarget(true);

  const float rowsHeight = static_cast<float>(sheet.choices.size()) * (kRowHeight + kRowGap);
  // The card grows with its choices: three make 260 + 3 * 188 + 180 = 1004.
  Node& card = AddShape(root, "card", "Kit/rounded", kWhite).Sized(kWidth, kHeaderHeight + rowsHeight + kFooterHeight);
  AddText(card, "title", sheet.title, {.size = 62, .color = kStrongText}).Anchor(anchor::kTop).At(0, -105);
  AddText(card, "subtitle", sheet.subtitle, {.size = 38, .color = kFaintText}).Anchor(anchor::kTop).At(0, -185);
  // The index is what the caller gets back, so the order of the choices is part of its contract.
  for (size_t i = 0; i < sheet.choices.size(); ++i) AnswerOnClick(AddRow(card, sheet.choices[i], i), answer, i);

  Node& cancel = AddText(card, "cancel", "Cancel", {.size = 46, .color = kAccent});
  // The gap after the last row adds to the footer, so the text is centred in 180 + 18, at 99 from
  // the bottom.
  cancel.Anchor(anchor::kBottom).At(0, kFooterHeight / 2 + kRowGap / 2).Sized(kInnerWidth, kFooterHeight - kMargin);
  AnswerOnClick(cancel, answer, std::nullopt);
  return root;
}

}  // namespace

Task<std::optional<size_t>> ShowSystemSheet(SystemSheet sheet) {
  const Answer answer;
  const Ref<Node> root = Build(sheet, answer);
  // There is no time limit: the sheet stays until a row or Cancel is clicked.
  const std::optional<size_t> choice = co_await answer.GetTask();
  root->Destroy();
  co_return choice;
}

}  // namespace zv
