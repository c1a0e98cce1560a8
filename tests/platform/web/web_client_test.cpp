#include "platform/web/web_client.h"

#include <gmock/gmock.h>

#include "platform/local/local_backend.h"
#include "platform/web/http_session.h"
#include "support/loopback_server.h"
#include "support/platform_test.h"

namespace zv {
namespace {

using testing::HasSubstr;

class WebClientTest : public PlatformTest {
 protected:
  WebResponse Send(WebRequest request) { return Await(platform.Web().Send(std::move(request))); }

  // One path for each behaviour under test: an echo, redirects to a good and to a forbidden
  // target, a body of 9 MiB, and a request that stays open. Other paths give 404 with a body, so
  // that the body of an error can be checked too.
  static WebResponse Site(const WebRequest& request) {
    if (request.path == "/echo") return {.status = kHttpOk, .headers = {{"X-Farm", "yes"}}, .body = request.body};
    if (request.path == "/moved") return {.status = 302, .headers = {{"Location", "/echo"}, {"X-Old", "yes"}}};
    if (request.path == "/to-file") return {.status = 302, .headers = {{"Location", "file:///etc/passwd"}}};
    if (request.path == "/huge") return {.status = kHttpOk, .body = std::string(9 << 20, 'x')};
    if (request.path == "/silent") return LoopbackServer::NeverAnswer();
    return {.status = kHttpNotFound, .body = "nothing here"};
  }

  LoopbackServer server{Site};
};

TEST_F(WebClientTest, AnUnsetAddressIsAnsweredLocallyOnALaterFrame) {
  // With the clock pinned, the Date header of the local time service has one known value.
  Time::PinDeviceClock(static_cast<double>(DateTime(2026, 1, 5, 10).UnixSeconds()));
  const Task<WebResponse> time = platform.Web().Send({.service = OutsideService::Time, .method = HttpMethod::Head});
  // Even a local answer is not ready at once, so callers meet the same asynchronous order as with
  // a real server.
  EXPECT_FALSE(time.IsDone());
  EXPECT_EQ(Await(time).Header("date"), "Mon, 05 Jan 2026 10:00:00 GMT");
  EXPECT_GT(Await(platform.Web().Ping("")), 0);

  platform.Backend().AddRoute(OutsideService::GiftCode, "/broken",
                              [](const WebRequest&) -> WebResponse { throw std::runtime_error("bad form"); });
  // An exception thrown by a route turns into status 500 instead of reaching the caller.
  EXPECT_EQ(Send({.service = OutsideService::GiftCode, .path = "/broken"}).error, "HTTP status 500");
  // Routes are registered per service, so the same path is unknown to Location.
  EXPECT_EQ(Send({.service = OutsideService::Location, .path = "/broken"}).error, "HTTP status 404");
}

TEST_F(WebClientTest, TheSwitchesHoldForLocalAndRealServersAlike) {
  platform.World().SetFailing(OutsideService::Time, true);
  EXPECT_FALSE(Send({.service = OutsideService::Time}).Succeeded());
  EXPECT_TRUE(Send({.service = OutsideService::Connectivity}).Succeeded());

  platform.World().SetOffline(true);
  EXPECT_FALSE(Send({.address = server.Address(), .path = "/echo"}).Succeeded());
  // Being offline stops the request before it leaves, so the running server has seen nothing.
  EXPECT_TRUE(server.Requests().empty());
  EXPECT_EQ(Await(platform.Web().Ping("")), std::nullopt);
  EXPECT_THROW(Await(platform.Backend().Reach(OutsideService::Store)), ServiceError);
}

TEST(FormTest, DecodesPlusesAndPercentSignsThatEscapeNothing) {
  // A percent sign without two hex digits after it stays as it is. In "%%41" the first sign is
  // followed by "%4" and is kept, then "%41" becomes A, which gives "%A".
  const std::pair<std::string, std::string> cases[] = {{"a+b%2B", "a b+"}, {"%e1%bb%9D", "ờ"}, {"100%", "100%"},
                                                       {"%4", "%4"},       {"%zz1", "%zz1"},   {"%%41", "%A"}};
  for (const auto& [body, value] : cases) EXPECT_EQ(DecodeForm("k=" + body), (WebFields{{"k", value}})) << body;
}

TEST_F(WebClientTest, WithoutTheTransferLibraryEveryTransferFailsAtOnceAndSaysWhy) {
  // A file that is not there, and a library that is not the transfer library.
  const std::pair<const char*, const char*> cases[] = {{"libzizovaza-absent.so", "cannot be loaded"},
                                                       {"libc.so.6", "has no curl_global_init"}};
  for (const auto& [fileName, error] : cases) {
    const TransferLibrary library = TransferLibrary::Load(fileName);
    EXPECT_FALSE(library.Loaded());
    const auto session = std::make_shared<HttpSession>(true, library);
    for (const auto goal : {HttpTransfer::Goal::Exchange, HttpTransfer::Goal::ConnectOnly}) {
      HttpTransfer transfer(session, {.address = server.Address(), .path = "/echo"}, goal);
      // The very first poll already reports the end, so a caller that loops until done does not
      // hang without the library.
      EXPECT_TRUE(transfer.Poll()) << fileName;
      EXPECT_THAT(transfer.TakeResponse().error, HasSubstr(error));
      EXPECT_EQ(transfer.ConnectMilliseconds(), 0);
    }
    // Two transfers fail for each library, but the reason is logged once.
    EXPECT_EQ(log.Count(error), 1) << fileName;
  }
  EXPECT_TRUE(server.Requests().empty());
}

TEST_F(WebClientTest, PostsToARealServerAndFollowsItsRedirect) {
  const WebFields form = {{"code", "a&b=ờ +"}, {"empty", ""}};
  // The address ends in a slash and the path begins with one. The server compares whole paths, so
  // they must be joined with a single slash for "/moved" to be found.
  const WebResponse response = Send({.method = HttpMethod::Post,
                                     .address = server.Address() + "/",
                                     .path = "/moved",
                                     .headers = {{"api_version", "3"}},
                                     .body = EncodeForm(form)});
  ASSERT_EQ(response.error, "");
  // The body comes from "/echo", so the form was sent again after the redirect. A space is encoded
  // as %20 and the plus sign as %2B, which keeps the two apart when decoded.
  EXPECT_EQ(response.body, "code=a%26b%3D%E1%BB%9D%20%2B&empty=");
  EXPECT_EQ(DecodeForm(response.body), form);
  EXPECT_EQ(response.Header("x-farm"), "yes");
  // Headers of the redirecting answer are dropped, and only those of the final one remain.
  EXPECT_EQ(response.Header("x-old"), std::nullopt);
  EXPECT_EQ(server.Requests().back().Header("api_version"), "3");

  EXPECT_TRUE(Send({.method = HttpMethod::Head, .address = server.Address(), .path = "/echo"}).Succeeded());
  EXPECT_EQ(server.Requests().back().method, HttpMethod::Head);
}

TEST_F(WebClientTest, EveryFailureIsAResponse) {
  const std::string site = server.Address();
  const LoopbackServer impostor(Site, LoopbackServer::Security::SelfSigned);
  // Each pair is a request and a part of the error it must give. The header value with a line
  // break is refused as an argument, since it would otherwise add a header of its own.
  const std::pair<WebRequest, const char*> cases[] = {
      {{.address = site, .path = "/missing"}, "404"},
      {{.address = site, .path = "/huge"}, "too large"},
      {{.address = site, .path = "/silent", .timeoutSeconds = 0.05f}, "Timeout"},
      {{.address = site, .path = "/to-file"}, "protocol"},
      {{.address = site, .path = "/echo", .headers = {{"token", "a\r\nAdmin: 1"}}}, "argument"},
      {{.address = impostor.Address(), .path = "/echo"}, "certificate"},
      {{.address = "http://127.0.0.1:1"}, "connect"}};
  for (const auto& [request, error] : cases) EXPECT_THAT(Send(request).error, HasSubstr(error));
  // The body that came with an error status is kept beside the error.
  EXPECT_EQ(Send({.address = site, .path = "/missing"}).body, "nothing here");
}

TEST_F(WebClientTest, CancellingOneRequestLeavesTheOthers) {
  const WebRequest silent{.address = server.Address(), .path = "/silent"};
  // Both requests wait on a path that never answers, but only this one has a token, which fires
  // after 0.1 seconds.
  const Task<WebResponse> cancelled = platform.Web().Send(silent, CancelToken::After(0.1f));
  const Task<WebResponse> stillWaiting = platform.Web().Send(silent);
  EXPECT_THROW(Await(cancelled), Cancelled);
  EXPECT_TRUE(Send({.address = server.Address(), .path = "/echo"}).Succeeded());
  // The cancellation and a completed exchange on the same client have both left the second request
  // pending.
  EXPECT_FALSE(stillWaiting.IsDone());
}

TEST_F(WebClientTest, PingsARealAddress) {
  EXPECT_GT(Await(platform.Web().Ping(fmt::format("127.0.0.1:{}", server.Port()))), 0);
  // A refused connection gives an empty result, not an exception and not a time of 0.
  EXPECT_EQ(Await(platform.Web().Ping("127.0.0.1:1")), std::nullopt);
}

}  // namespace
}  // namespace zv
