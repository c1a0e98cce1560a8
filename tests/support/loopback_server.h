#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/web/web_request.h"

namespace zv {

/// A real HTTP server on a free port of 127.0.0.1, which keeps the requests that it gets.
class LoopbackServer {
 public:
  /// Runs on the server's own threads.
  using Handler = std::function<WebResponse(const WebRequest&)>;
  enum class Security { None, SelfSigned };

  /// What a handler returns to leave the client waiting until the server goes away.
  static WebResponse NeverAnswer() { return {}; }

  explicit LoopbackServer(Handler handler, Security security = Security::None);
  ~LoopbackServer();

  int Port() const;
  /// Such as "http://127.0.0.1:40123".
  std::string Address() const;
  std::vector<WebRequest> Requests() const;

 private:
  struct State;
  std::unique_ptr<State> _state;
};

}  // namespace zv
