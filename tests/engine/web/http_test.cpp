#include "engine/web/http.h"

#include <dlfcn.h>

#include "tests/engine/web/loopback_server.h"

namespace {

std::atomic<bool> lookupIsStuck = false;

}  // namespace

// Takes the place of the system's name lookup, so that one name hangs until a test lets it go.
// NOLINTNEXTLINE(readability-identifier-naming)
extern "C" int getaddrinfo(const char* name, const char* service, const addrinfo* hints, addrinfo** found) {
  if (!name || std::string_view(name) != "stuck.invalid") {
    return reinterpret_cast<decltype(&getaddrinfo)>(dlsym(RTLD_NEXT, "getaddrinfo"))(name, service, hints,
                                                                                     found);
  }
  lookupIsStuck = true;
  engine::Eventually([] { return !lookupIsStuck; });
  lookupIsStuck = false;
  return EAI_AGAIN;
}

namespace engine {
namespace {

using testing::HasSubstr;

HttpResponse Await(const HttpRequest& request) {
  EXPECT_FALSE(request.IsDone());
  EXPECT_TRUE(Eventually([&] { return Http::Instance->Poll(), request.IsDone(); }));
  return request.Response();
}

TEST(Http, AFormArrivesAsItWasTyped) {
  const LoopbackServer server([](const httplib::Request& request, httplib::Response& response) {
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.get_header_value("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(request.params.size(), 2);
    response.set_content(request.get_param_value("entry&1") + request.get_param_value("b"), "text/plain");
  });
  Http http;
  const std::string typed = "a&b=c + 100% ığ日本\r\n  ";
  EXPECT_EQ(Await(http.PostForm(server.address, {{"entry&1", typed}, {"b", "!"}})).body, typed + "!");
}

TEST(Http, APostGoesOutThoughNobodyWaitsForIt) {
  const LoopbackServer server("");
  Http http;
  http.PostForm(server.address, {{"a", "b"}});
  EXPECT_TRUE(Eventually([&] { return server.requests == 1; }));
}

TEST(Http, WhatGoesWrongEndsInAnError) {
  const LoopbackServer server([](const httplib::Request& request, httplib::Response& response) {
    if (request.path == "/broken") response.status = 500;
    if (request.path == "/loop") response.set_redirect("/loop");
    if (request.path == "/to-file") response.set_redirect("file:///etc/passwd");
    if (request.path == "/endless") {
      response.set_chunked_content_provider("text/plain", [](std::size_t, httplib::DataSink& sink) {
        return sink.write(std::string(4096, 'x').data(), 4096);
      });
    }
  });
  const std::string absent = LoopbackServer("").address;
  const struct {
    std::string address, error;
  } cases[] = {
      {"", "No address"},
      {absent, "connect"},
      {"file:///etc/passwd", "Unsupported protocol"},
      {server.address + "/to-file", "Unsupported protocol"},
      {server.address + "/broken", "status 500"},
      {server.address + "/loop", "redirects"},
      {server.address + "/endless", "too long"},
  };
  Http http;
  for (const auto& [address, error] : cases) {
    const HttpResponse response = Await(http.Get(address));
    EXPECT_THAT(response.error, HasSubstr(error)) << address;
    EXPECT_EQ(response.body, "");
  }
}

TEST(Http, ASlowServerIsGivenUpOn) {
  LoopbackServer server("late");
  server.isStalling = true;
  Http http({.time = std::chrono::milliseconds(50)});
  EXPECT_THAT(Await(http.Get(server.address)).error, HasSubstr("Timeout"));
}

TEST(Http, NeitherASlowServerNorAStuckLookupHoldsUpAFrameOrTheEnd) {
  LoopbackServer server("late");
  server.isStalling = true;
  {
    Http http({.time = std::chrono::hours(1)});
    const HttpRequest requests[] = {http.Get(server.address), http.Get("http://stuck.invalid/")};
    ASSERT_TRUE(Eventually([&] { return server.requests == 1 && lookupIsStuck; }));
    http.Poll();
    EXPECT_FALSE(requests[0].IsDone() || requests[1].IsDone());
  }
  EXPECT_TRUE(lookupIsStuck.exchange(false));
}

}  // namespace
}  // namespace engine
