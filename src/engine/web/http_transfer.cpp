/*
 * Carries out one HTTP exchange with libcurl and turns its outcome into either a body or an error
 * text. `Perform` sets up an easy handle, which `RunUntilStopped` drives through a multi handle
 * while `Receiver` gathers the body. The calling thread blocks throughout, and a stop request from
 * another thread wakes it.
 */
#include "engine/web/http_transfer.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <memory>

namespace engine {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMostRedirects = 5;
constexpr int kLongestWaitMs = 1000;

/// Takes a body for as long as it fits.
struct Receiver {
  static std::size_t Take(char* bytes, std::size_t /*unit*/, std::size_t count, void* context) {
    auto& receiver = *static_cast<Receiver*>(context);
    // Returning less than was offered makes curl end the transfer with `CURLE_WRITE_ERROR`, which
    // `Perform` reports as too long. With the default capacity of 262144 and 262000 bytes held, a
    // piece of 100 is taken and one of 200 refused.
    if (receiver.body.size() + count > receiver.capacity) return 0;
    receiver.body.append(bytes, count);
    return count;
  }

  std::size_t capacity = 0;
  std::string body;
};

std::string Escaped(const std::string& text) {
  // curl allocates the result, so `curl_free` must release it. A null result becomes an empty
  // string.
  const std::unique_ptr<char, void (*)(void*)> escaped(
      curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size())), curl_free);
  return escaped ? escaped.get() : "";
}

std::string Encoded(const std::vector<FormField>& form) {
  std::string body;
  for (const auto& [name, value] : form) {
    // After one field the body holds at least "=", so testing for emptiness places the separators
    // rightly even for empty names. The fields a: "b c" and d: "&" give "a=b%20c&d=%26".
    body += fmt::format("{}{}={}", body.empty() ? "" : "&", Escaped(name), Escaped(value));
  }
  return body;
}

void Configure(CURL* easy, const HttpTransfer& transfer, Receiver& receiver) {
  curl_easy_setopt(easy, CURLOPT_URL, transfer.address.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kProtocols);
  // Redirects get the same limit, so that an answer cannot lead on to another kind of address.
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMostRedirects);
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(transfer.limits.time.count()));
  // Transfers run on several threads, where curl must not use signals for its timeouts.
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  // A name lookup cannot be interrupted. This leaves a stuck one behind, where curl would wait for it.
  curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Receiver::Take);
  // curl keeps this pointer, so the receiver must outlive the transfer.
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &receiver);
  // The encoded text is a temporary, so curl has to copy it. Setting it also makes the request a
  // POST; an empty form still posts.
  if (transfer.form) curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, Encoded(*transfer.form).c_str());
}

// Unlike curl_easy_perform, this can be woken from another thread.
CURLcode RunUntilStopped(CURL* easy, const std::stop_token& stop) {
  const std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> multi(curl_multi_init(), curl_multi_cleanup);
  if (curl_multi_add_handle(multi.get(), easy) != CURLM_OK) return CURLE_FAILED_INIT;
  // Declared after `multi`, so it goes first, and its destructor waits for a wakeup that is
  // running on another thread. The handle is thus never cleaned up under that call.
  const std::stop_callback wake(stop, [&] { curl_multi_wakeup(multi.get()); });

  int running = 0;
  while (!stop.stop_requested() && curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0) {
    // A wakeup that comes between the stop test and this wait is not lost: it makes the wait
    // return at once.
    curl_multi_poll(multi.get(), nullptr, 0, kLongestWaitMs, nullptr);
  }
  int unread = 0;
  const CURLMsg* message = curl_multi_info_read(multi.get(), &unread);
  // There is no message when the loop ended before the transfer did, as on a stop. The result is
  // copied here because removing the handle invalidates the message.
  const CURLcode result = message ? message->data.result : CURLE_ABORTED_BY_CALLBACK;
  curl_multi_remove_handle(multi.get(), easy);
  return result;
}

}  // namespace

HttpResponse HttpTransfer::Perform(const std::stop_token& stop) const {
  // A static local is initialised once even when several threads arrive together, and a failure is
  // remembered for later calls.
  static const CURLcode kStartup = curl_global_init(CURL_GLOBAL_DEFAULT);
  if (kStartup != CURLE_OK) return {.error = curl_easy_strerror(kStartup)};

  Receiver receiver{.capacity = limits.responseBytes};
  const std::unique_ptr<CURL, void (*)(CURL*)> easy(curl_easy_init(), curl_easy_cleanup);
  Configure(easy.get(), *this, receiver);
  const CURLcode result = RunUntilStopped(easy.get(), stop);
  if (result == CURLE_WRITE_ERROR) return {.error = "The answer is too long"};
  if (result != CURLE_OK) return {.error = curl_easy_strerror(result)};

  long status = 0;
  curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
  // Whole division keeps the first digit: 204 gives 2 and passes, 404 gives 4 and fails. The body
  // of a failure is dropped.
  if (status / 100 != 2) return {.error = fmt::format("The server answered with status {}", status)};
  return {.body = std::move(receiver.body)};
}

}  // namespace engine
