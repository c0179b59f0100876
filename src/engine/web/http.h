#pragma once

#include <list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/shared.h"
#include "engine/web/http_transfer.h"

namespace engine {

/// A request that was sent. Letting go of it does not call it back.
///
///     const HttpRequest request = Http::Instance->PostForm(address, {{field, text}});
///     while (!request.IsDone()) co_await NextFrame();
class HttpRequest {
 public:
  bool IsDone() const { return response->has_value(); }
  /// Once it is done.
  const HttpResponse& Response() const { return response->value(); }

 private:
  friend class Http;

  std::shared_ptr<std::optional<HttpResponse>> response = std::make_shared<std::optional<HttpResponse>>();
};

/// Sends requests to http and https addresses, each on a thread of its own. One to an empty address fails
/// without touching the network. Those still under way at the end are broken off.
class Http : public Shared<Http> {
 public:
  explicit Http(HttpLimits limits = {});
  ~Http();

  HttpRequest Get(std::string address);
  /// URL-encoded, as an HTML form is.
  HttpRequest PostForm(std::string address, std::vector<FormField> form);

  /// Hands the answers that have come to their requests.
  void Poll();

 private:
  struct Job;

  HttpRequest Send(HttpTransfer transfer);

  HttpLimits limits;
  std::list<Job> jobs;
};

}  // namespace engine
