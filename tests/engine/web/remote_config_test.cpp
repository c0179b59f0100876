#include "engine/web/remote_config.h"

#include "tests/engine/web/loopback_server.h"

namespace engine {
namespace {

class Remote : public testing::Test {
 protected:
  void Connect(const std::string& address) {
    config.emplace(address);
    config->completed.Listen([this](bool succeeded) { outcomes.push_back(succeeded); });
  }

  void RunFrame() {
    http.Poll();
    config->Poll();
    config->Fetch();
  }

  /// Asks in every frame, as a caller may, and tells whether the next fetch succeeded.
  bool NextOutcome() {
    const std::size_t before = outcomes.size();
    EXPECT_TRUE(Eventually([&] { return RunFrame(), outcomes.size() > before; }));
    return outcomes.size() > before && outcomes.back();
  }

  Http http;
  std::optional<RemoteConfig> config;
  std::vector<bool> outcomes;
};

TEST_F(Remote, GivesValuesByKeyAndType) {
  const LoopbackServer server(
      R"({"on": true, "whole": 12, "real": 2.5, "name": "Zoë", "vast": 1e300, "inner": {"deep": 1}})");
  Connect(server.address);
  ASSERT_TRUE(NextOutcome());
  EXPECT_TRUE(config->GetBool("on"));
  EXPECT_EQ(config->GetFloat("whole"), 12);
  EXPECT_EQ(config->GetFloat("real"), 2.5f);
  EXPECT_EQ(config->GetString("name"), "Zoë");
  for (const char* key : {"on", "name", "vast", "inner", "deep"})
    EXPECT_EQ(config->GetFloat(key, -1), -1) << key;
  EXPECT_EQ(config->GetString("whole", "none"), "none");
  EXPECT_FALSE(config->GetBool("whole"));
}

TEST_F(Remote, NonsenseIsAFailedFetch) {
  const std::string huge = R"({"a": ")" + std::string(1 << 20, 'x') + "\"}";
  for (const std::string& body :
       {std::string(), std::string("<html>"), std::string("[1]"), std::string("{\"a\": \"\xff\"}"),
        std::string(R"({"a": 1e999})"), std::string(100'000, '[') + std::string(100'000, ']'), huge}) {
    const LoopbackServer server(body);
    Connect(server.address);
    EXPECT_FALSE(NextOutcome()) << body.substr(0, 20);
  }
}

TEST_F(Remote, AFailureKeepsTheValuesAndASuccessReplacesThemAll) {
  const char* const bodies[] = {R"({"old": true})", "{", R"({"new": true})"};
  std::atomic<int> served = 0;
  const LoopbackServer server(
      [&](const auto&, auto& response) { response.set_content(bodies[served++ % 3], "text/plain"); });
  Connect(server.address);
  EXPECT_TRUE(NextOutcome());
  EXPECT_FALSE(NextOutcome());
  EXPECT_TRUE(config->GetBool("old"));
  EXPECT_TRUE(NextOutcome());
  EXPECT_TRUE(config->GetBool("new") && !config->GetBool("old"));
}

TEST_F(Remote, OneFetchIsUnderWayAtMostAndOneStartsASecond) {
  using Clock = std::chrono::steady_clock;
  for (const bool isStalling : {false, true}) {
    LoopbackServer server("{}");
    server.isStalling = isStalling;
    Connect(server.address);
    const auto start = Clock::now();
    Eventually([&] {
      return RunFrame(), server.requests > 0 && Clock::now() - start > std::chrono::milliseconds(1200);
    });
    const int requests = server.requests;
    EXPECT_LE(requests, isStalling ? 1 : 1 + (Clock::now() - start) / std::chrono::seconds(1));
  }
}

TEST_F(Remote, WithoutAnAddressNothingIsFetched) {
  Connect("");
  for (int frame = 0; frame < 3; ++frame) RunFrame();
  EXPECT_TRUE(outcomes.empty());
}

}  // namespace
}  // namespace engine
