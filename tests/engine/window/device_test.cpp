/*
 * Checks that OpenUrl passes an https address on to OnOpenUrl, and drops a file address, an
 * option-like string and an empty one.
 */
#include "engine/window/device.h"

#include "support/engine_test.h"

namespace zv {
namespace {

using DeviceTest = EngineTest;

TEST_F(DeviceTest, OpensOnlyWebMailAndStoreAddresses) {
  std::vector<std::string> opened;
  Device::Get().OnOpenUrl.Connect([&](const std::string& url) { opened.push_back(url); });
  for (const char* url : {"file:///etc/passwd", "--help", "", "https://example.com"}) Device::Get().OpenUrl(url);
  EXPECT_EQ(opened, std::vector<std::string>{"https://example.com"});
}

}  // namespace
}  // namespace zv
