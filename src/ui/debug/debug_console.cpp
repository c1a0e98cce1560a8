#include "ui/debug/debug_console.h"

#include <unordered_map>

#include "core/scene/sorting_layers.h"
#include "engine/base/process_state.h"
#include "engine/text/font.h"
#include "engine/ui/canvas.h"
#include "engine/ui/safe_area.h"
#include "engine/values/text.h"
#include "ui/kit/buttons.h"
#include "ui/overlay/loading_screen.h"

namespace zv {
namespace {

/// From the screen's foot to the middle of the log counter: above the level's booster bar, where the right edge holds
/// none of the game's buttons.
constexpr float kPopupLift = 540;
/// The log counter stands in the strip that the game's centred panels leave at the right edge of the narrowest screen
/// (1080 wide): the win and lose panels' win-streak bars, with their timers, reach 970 from its left edge.
constexpr Vec2 kPopupSize{92, 150};
constexpr float kPopupRightMargin = 8;

constexpr int kSortOrder = LoadingScreen::MAX_SORTORDER + 1;
constexpr std::size_t kMaxRows = 1000;
constexpr std::size_t kMaxRowCharacters = 1200;

constexpr float kMargin = 24;
constexpr float kToolbarHeight = 150;
constexpr float kRowPaddingX = 28;
constexpr float kRowPaddingY = 14;
constexpr TextStyle kRowStyle{.size = 30, .align = TextAlign::Left, .wrap = true, .shrinkToFit = false};

struct SeverityLook {
  const char* name;
  Color color;
  kit::Tone tone;
};
constexpr SeverityLook kLooks[] = {{"Info", kit::kSky, kit::Tone::Blue},
                                   {"Warn", kit::kSun, kit::Tone::Yellow},
                                   {"Error", kit::kBerry, kit::Tone::Red}};

const Owned<Ref<DebugConsole>> s_instance;

bool HasGlyph(char32_t character) {
  static const Owned<std::unordered_map<char32_t, bool>> known;
  const auto [entry, isNew] = known->try_emplace(character);
  if (isNew) {
    const auto glyphs = Font::Default().Shape(std::u32string(1, character));
    entry->second = !glyphs.empty() && glyphs.front().id != 0;
  }
  return entry->second;
}

/// A character that no face can draw shows as "?", not as an empty box.
std::string Printable(std::string_view text) {
  constexpr std::string_view kUnknown = "?";
  constexpr char32_t kFirstNonAscii = 0x80;

  std::string printable;
  printable.reserve(text.size());
  for (const char32_t character : DecodeUtf8(text)) {
    if (character < kFirstNonAscii || HasGlyph(character)) {
      AppendUtf8(printable, character);
    } else {
      printable += kUnknown;
    }
  }
  return printable;
}

}  // namespace

/// One line of the log, beside a stripe in the colour of its severity.
class DebugConsole::Cell final : public Component {
 public:
  void Show(const Row& row, bool isOdd) {
    _shade->SetAlpha(isOdd ? 0.06f : 0);
    _stripe->SetColor(kLooks[row.severity].color);
    _text->SetText(row.text);
  }

 private:
  void Build() override {
    _shade = GetNode().Add<Image>(kWhite);
    Node& stripe = GetNode().AddChild("stripe").SetAnchors(anchor::kBottomLeft, anchor::kTopLeft);
    _stripe = stripe.SetSizeDelta({8, -8}).At(8, 0).Add<Image>();
    _text = kit::Label(GetNode(), "text", {}, kRowStyle).Stretch(kRowPaddingX, 0, kRowPaddingX, 0);
  }

  Ref<Image> _shade;
  Ref<Image> _stripe;
  Ref<Text> _text;
};

DebugConsole* DebugConsole::Instance() { return s_instance->Get(); }

void DebugConsole::Build() {
  s_instance = *this;
  GetNode().Add<Canvas>(SortingLayers::kUi, kSortOrder);
  for (const LogLine& line : Log::Recent()) Append(line);
  Log::OnLine().Connect(this, &DebugConsole::Append);
}

void DebugConsole::BuildPopup(Node& parent) {
  // Low at the right edge, above the tab bar and beside the booster bar: the columns of event buttons and their timers
  // above keep clear of it on every shape of screen.
  const auto popup = kit::BareButton(parent, "debug_popup")
                         .Anchor(anchor::kBottomRight)
                         .At(-kPopupRightMargin - kPopupSize.x / 2, kPopupLift)
                         .Sized(kPopupSize.x, kPopupSize.y);
  popup->OnClick.Connect(this, [this] { SetOpen(true); });
  _popup = popup.GetNode();
  kit::Picture(*_popup, "plate", "Kit/rounded").Stretch()->SetColor(kit::kNight.WithAlpha(0.85f));
  _popupCounts = kit::Label(*_popup, "counts", {}, kit::Plain(34)).Stretch(10);
}

void DebugConsole::BuildWindow(Node& parent) {
  _window = parent.AddChild("debug_window").Stretch();
  _window->Add<Image>(kit::kNight).SetRaycastTarget(true);
  Node& content = _window->AddChild("content");
  content.Add<SafeArea>();

  Node& toolbar = kit::Row(content, "toolbar", 12).Anchor(anchor::kTop).At(0, -kToolbarHeight / 2);
  kit::TextButton(toolbar, "clear", "Clear", kit::Tone::Purple)
      .Sized(190, 104)
      ->OnClick.Connect(this, &DebugConsole::Clear);
  for (const Severity severity : {kInfo, kWarning, kError}) {
    _filters[severity] = kit::TextButton(toolbar, ToLower(kLooks[severity].name), {}).Sized(226, 104);
    _filters[severity]->OnClick.Connect(this, [this, severity] { ToggleFilter(severity); });
  }
  kit::CloseButton(toolbar).Sized(104, 108)->OnClick.Connect(this, [this] { SetOpen(false); });

  _list = content.AddChild("lines").Stretch(kMargin, kToolbarHeight, kMargin, kMargin).Add<RecyclingList>();
  _list->SetSource(*this);
  _ruler = content.AddChild("ruler").SetActive(false).Add<Text>("", kRowStyle);
}

void DebugConsole::SetPopupVisible(bool visible) {
  // Players never see the console, so it has no nodes until it is asked for.
  if (visible && !_popup) {
    BuildPopup(GetNode());
    BuildWindow(GetNode());
  }
  _isPopupVisible = visible;
  if (_popup) SetOpen(false);
}

void DebugConsole::SetPopupCovered(bool covered) {
  _isPopupCovered = covered;
  if (_popup) SetOpen(false);
}

void DebugConsole::SetOpen(bool open) {
  _window->SetActive(open);
  _popup->SetActive(_isPopupVisible && !_isPopupCovered && !open);
  _isStale = true;
}

void DebugConsole::Append(const LogLine& line) {
  const Severity severity = line.level == LogLevel::Info ? kInfo : line.level == LogLevel::Warning ? kWarning : kError;
  // Pure red cannot be read on the dark window.
  std::string text = ReplaceAll(Printable(Utf8Prefix(line.text, kMaxRowCharacters)), "<color=red>", "<color=#FF9A9A>");
  _rows.push_back({severity, std::move(text)});
  ++_counts[severity];
  if (_rows.size() > kMaxRows) _rows.pop_front();
  _isStale = true;
}

void DebugConsole::Clear() {
  _rows.clear();
  std::ranges::fill(_counts, 0);
  _isStale = true;
}

void DebugConsole::ToggleFilter(Severity severity) {
  _isShown[severity] = !_isShown[severity];
  _isStale = true;
}

void DebugConsole::OnLateUpdate() {
  // Reloading the list would pull it from under a finger.
  if (!_isPopupVisible || !_isStale || _list->IsMoving()) return;
  _isStale = false;
  RefreshCounts();
  if (_window->IsActiveSelf()) RefreshList();
}

void DebugConsole::RefreshCounts() {
  std::vector<std::string> lines;
  for (const Severity severity : {kInfo, kWarning, kError}) {
    const SeverityLook& look = kLooks[severity];
    lines.push_back(fmt::format("<color={}>{}</color>", look.color.ToHex(), _counts[severity]));
    _filters[severity]->SetText(fmt::format("{} {}", look.name, _counts[severity]));
    _filters[severity]->SetTone(_isShown[severity] ? look.tone : kit::Tone::Grey);
  }
  _popupCounts->SetText(Join(lines, "\n"));
}

void DebugConsole::RefreshList() {
  const bool followsNewest = _list->Position() >= _list->ScrollSize() - 1;
  const float textWidth = _list->GetNode().Size().x - 2 * kRowPaddingX;
  _listed.clear();
  for (Row& row : _rows) {
    if (!_isShown[row.severity]) continue;
    if (row.height == 0) {
      _ruler->SetText(row.text);
      row.height = _ruler->PreferredSize(textWidth).y + 2 * kRowPaddingY;
    }
    _listed.push_back(row);
  }
  _list->Reload(_list->Position());
  if (followsNewest) _list->SetPosition(_list->ScrollSize());
}

Component& DebugConsole::CellAt(RecyclingList& list, int index) {
  Cell& cell = list.TakeCell<Cell>();
  cell.Show(_listed.at(index), index % 2 == 1);
  return cell;
}

}  // namespace zv
