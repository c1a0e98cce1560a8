#pragma once

namespace zv {

/// Where the schedule is kept, and the developers' switch to its test copy.
class EventScheduleTag {
 public:
  static constexpr const char* SERVER_ADMIN_COLLECTION = "server_admin";
  static constexpr const char* EVENT_LIVE_OPS = "event_live_ops";
  static constexpr const char* EVENT_LIVE_OPS_TEST = "event_live_ops_test";
  static constexpr const char* USER_SERVER_TEST = "user_server_test";

  static const char* GetEventDocumentPath() { return IsUseServerTest() ? EVENT_LIVE_OPS_TEST : EVENT_LIVE_OPS; }
  static bool IsUseServerTest();
  /// 1 selects the test document, from the next start of the app on.
  static void SetUseServerTest(int useTest);
};

}  // namespace zv
