#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

namespace engine {

struct FormField {
  std::string name;
  std::string value;
};

struct HttpResponse {
  bool Succeeded() const { return error.empty(); }

  std::string body;
  std::string error;  // why there is no whole answer with a status of success
};

struct HttpLimits {
  std::chrono::milliseconds time{15'000};
  std::size_t responseBytes = 256 * 1024;
};

/// One exchange with a web server: a POST when it has a form, or else a GET.
struct HttpTransfer {
  /// Waits for the answer, so it is for a thread of its own. A request to stop ends it at once.
  HttpResponse Perform(const std::stop_token& stop) const;

  std::string address;
  std::optional<std::vector<FormField>> form;
  HttpLimits limits;
};

}  // namespace engine
