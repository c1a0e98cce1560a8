/*
 * Serves real HTTP or HTTPS requests on the loopback interface with a handler that the test
 * supplies, and records each one. The constructor binds a port, routes GET and POST for any path
 * to State::Serve, and starts a thread that listens. Serve runs on the server's threads and shares
 * the request list with Requests under a mutex. On destruction, handlers left waiting are released
 * first, then the server stops and its thread is joined.
 */
#include "support/loopback_server.h"

#include <future>
#include <mutex>
#include <thread>

#include <httplib.h>
#include <openssl/x509.h>

namespace zv {
namespace {

constexpr const char* kHost = "127.0.0.1";

/// The certificate is in date and names the host: its one fault is that nobody vouches for it.
std::unique_ptr<httplib::Server> MakeSelfSignedServer() {
  constexpr long kLifetimeSeconds = 3600;
  const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"),
                                                                EVP_PKEY_free);
  const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
  // This points into the certificate, so the entry added next changes the certificate itself.
  X509_NAME* name = X509_get_subject_name(certificate.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(kHost), -1, -1, 0);
  // Issuer and subject are the same name, which together with signing by its own key makes it
  // self-signed.
  X509_set_issuer_name(certificate.get(), name);
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), kLifetimeSeconds);
  X509_set_pubkey(certificate.get(), key.get());
  // The signature covers the fields set above, so it has to come last.
  X509_sign(certificate.get(), key.get(), EVP_sha256());
  // The server's TLS context takes its own references, so both pointers may free theirs on return.
  return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

WebRequest Convert(const httplib::Request& received) {
  WebRequest request{.path = received.path, .body = received.body};
  // Other methods keep the default of WebRequest. HEAD arrives here too, since httplib sends it to
  // the GET handlers.
  if (received.method == "HEAD") request.method = HttpMethod::Head;
  if (received.method == "POST") request.method = HttpMethod::Post;
  // A header that was sent more than once keeps its last value.
  for (const auto& [name, value] : received.headers) request.headers[name] = value;
  return request;
}

}  // namespace

struct LoopbackServer::State {
  void Serve(const httplib::Request& received, httplib::Response& reply) {
    const WebRequest request = Convert(received);
    {
      // The lock covers only the list. The handler runs outside it, so one that is slow or never
      // answers does not block other requests or a call to Requests.
      const std::lock_guard lock(mutex);
      requests.push_back(request);
    }
    const WebResponse response = handler(request);
    // Status 0 is what NeverAnswer returns. The thread waits here until the destructor fulfils the
    // promise.
    if (response.status == 0) return closed.wait();
    reply.status = response.status;
    reply.body = response.body;
    for (const auto& [name, value] : response.headers) reply.set_header(name, value);
  }

  Handler handler;
  Security security;
  // Members are initialised in the order of declaration: the server needs security, the port needs
  // the server, and closed needs closing.
  std::unique_ptr<httplib::Server> server =
      security == Security::None ? std::make_unique<httplib::Server>() : MakeSelfSignedServer();
  // Binding here, before any thread starts, makes the port known at once. A negative value means
  // failure, which the constructor turns into an exception.
  int port = server->bind_to_any_port(kHost);
  std::promise<void> closing;
  std::shared_future<void> closed = closing.get_future();
  std::mutex mutex;
  std::vector<WebRequest> requests;
  std::thread thread;
};

LoopbackServer::LoopbackServer(Handler handler, Security security)
    : _state(std::make_unique<State>(std::move(handler), security)) {
  if (_state->port < 0) throw std::runtime_error("cannot listen on the loopback interface");
  const httplib::Server::Handler serve = std::bind_front(&State::Serve, _state.get());
  // An idle connection that the client kept open would hold up the end of the test.
  _state->server->Get(".*", serve).Post(".*", serve).set_keep_alive_max_count(1);
  // The constructor returns only once the server is running, so a client can connect straight away
  // and the destructor's stop finds a running server.
  _state->thread = std::thread([this] { _state->server->listen_after_bind(); });
  while (!_state->server->is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
  // This must precede the stop and the join: a thread still waiting in Serve would otherwise keep
  // the server from finishing, and the join would hang.
  _state->closing.set_value();
  _state->server->stop();
  _state->thread.join();
}

int LoopbackServer::Port() const { return _state->port; }

std::string LoopbackServer::Address() const {
  return fmt::format("{}://{}:{}", _state->security == Security::None ? "http" : "https", kHost, Port());
}

std::vector<WebRequest> LoopbackServer::Requests() const {
  // The list is copied under the lock, so the caller's vector stays unchanged while further
  // requests come in.
  const std::lock_guard lock(_state->mutex);
  return _state->requests;
}

}  // namespace zv
