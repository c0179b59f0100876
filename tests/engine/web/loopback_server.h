#pragma once

#include <gmock/gmock.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

namespace engine {

/// Calls `done` until it holds, and gives up only after far longer than anything here takes.
template <class Done>
bool Eventually(Done done) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

/// A real web server on this machine, which answers every request with one handler.
class LoopbackServer {
 public:
  explicit LoopbackServer(const httplib::Server::Handler& handler) {
    setenv("no_proxy", "*", 1);
    const auto counted = [this, handler](const httplib::Request& request, httplib::Response& response) {
      ++requests;
      Eventually([this] { return !isStalling; });
      handler(request, response);
    };
    server.Get(".*", counted).Post(".*", counted);
    address = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
    thread = std::jthread([this] { server.listen_after_bind(); });
    Eventually([this] { return server.is_running(); });
  }

  explicit LoopbackServer(const std::string& body)
      : LoopbackServer([body](const auto&, auto& response) { response.set_content(body, "text/plain"); }) {}

  ~LoopbackServer() {
    isStalling = false;
    server.stop();
  }

  std::string address;
  std::atomic<int> requests = 0;
  std::atomic<bool> isStalling = false;

 private:
  httplib::Server server;
  std::jthread thread;
};

}  // namespace engine
