#include <ostream>

#include "drive/commands.h"
#include "drive/driver.h"
#include "drive/screen_query.h"
#include "engine/navigation/view.h"
#include "engine/render/camera.h"
#include "engine/serial/json.h"
#include "engine/ui/text.h"

namespace zv {
namespace {

constexpr float kLookSeconds = 0.5f;
/// Longer than the gap between one popup and the next.
constexpr int kCalmLooks = 6;
constexpr int kMostLooks = 400;

/// What a player taps who joins every event and buys nothing, the likeliest first.
constexpr const char* kWaysOn[] = {"activity_tutorial_hand/hole",
                                   "allow",
                                   "modal_win/next",
                                   "modal_show_rewards/claim",
                                   "modal_win_streak_banner/action",
                                   "modal_boat_race_banner/action",
                                   "modal_sky_race_banner/action",
                                   "modal_balloon_rise_banner/action",
                                   "continue",
                                   "close",
                                   "cancel",
                                   "retry",
                                   "tap_to_close",
                                   "tap_area"};
/// Whatever has no button closes at a tap beside it.
constexpr Vec2 kBesidePopup{0.02f, 0.5f};

std::optional<Vec2> FindWayOn() {
  for (const char* name : kWaysOn) {
    for (Node* node : FindShown(name)) {
      if (IsTappable(*node)) return TapPointOf(*node);
    }
  }
  return std::nullopt;
}

/// The name of the topmost modal, dialog of the phone or full-screen ad.
std::optional<std::string> FindPopup() {
  for (const char* name :
       {"interstitial_ad", "rewarded_ad", "purchase_sheet", "account_picker", "notification_permission"}) {
    if (!FindShown(name).empty()) return name;
  }
  std::optional<std::string> key;
  for (const Node* node : ActiveNodes()) {
    if (const auto* modal = node->Get<Modal>()) key = modal->Key();
  }
  return key;
}

/// What the popup's own heading says, such as the name of a board element it introduces; empty when it has none.
std::string TitleOf(const std::string& popup) {
  for (const Node* node : FindShown(popup + "/title")) {
    if (node->Parent()->Name() != popup) continue;  // a title deeper down belongs to a panel inside it
    if (const auto* label = node->Get<Text>(); label && label->IsEnabled()) return label->PlainText();
  }
  return {};
}

struct Obstacle {
  std::string name;
  /// Nothing where waiting is all that helps.
  std::optional<Vec2> tap = {};
};

std::optional<Obstacle> FindObstacle() {
  if (const auto popup = FindPopup()) {
    return Obstacle{*popup, FindWayOn().value_or(Camera::Main().ScreenSize() * kBesidePopup)};
  }
  if (const auto hands = FindShown("activity_tutorial_hand/pointer/hand"); !hands.empty()) {
    return Obstacle{"activity_tutorial_hand", Camera::Main().WorldToScreen(hands.front()->Parent()->Position())};
  }
  if (const auto way = FindWayOn()) return Obstacle{"overlay", way};
  const auto isFree = [](Node* node) { return IsTappable(*node); };
  if (std::ranges::any_of(FindShown("settings"), isFree) || std::ranges::any_of(FindShown("tab_shop"), isFree)) {
    return std::nullopt;
  }
  return Obstacle{"a covered screen"};
}

void Dismiss(Driver& driver, Arguments&) {
  std::string last;
  for (int look = 0, calmLooks = 0; calmLooks < kCalmLooks; ++look) {
    if (look == kMostLooks) throw DriveError("there is no way past " + last);
    driver.RunFor(kLookSeconds);
    const std::optional<Obstacle> obstacle = FindObstacle();
    calmLooks = obstacle ? 0 : calmLooks + 1;
    if (!obstacle) continue;
    if (std::exchange(last, obstacle->name) != obstacle->name && obstacle->tap) {
      Value seen = Value::Object({{"popup", last}});
      if (const std::string title = TitleOf(last); !title.empty()) seen.Set("title", title);
      driver.Output() << WriteJson(seen) << '\n' << std::flush;
    }
    if (obstacle->tap) driver.Tap(*obstacle->tap);
  }
}

void Play(Driver& driver, Arguments& arguments) {
  Dismiss(driver, arguments);
  if (FindShown("tab_home").empty()) return;
  for (const char* line : {"tap tab_home", "dismiss", "tap sheet_adventure/play", "dismiss"}) RunCommand(driver, line);
}

}  // namespace

std::vector<Command> PopupCommands() {
  return {
      {"dismiss", "",
       "taps through popups and tutorials until the lobby or a level is free; prints each, with its heading", Dismiss},
      {"play", "", "the same, and from the lobby goes on into the level", Play},
  };
}

}  // namespace zv
