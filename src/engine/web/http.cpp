/*
 * Runs each request as a job with its own thread and brings the answer back to the thread that
 * calls `Poll`. The worker writes only into its job; `Poll` moves a finished answer into the state
 * shared with the caller's `HttpRequest`, then drops the job.
 */
#include "engine/web/http.h"

#include <atomic>
#include <thread>

namespace engine {

struct Http::Job {
  void Finish(HttpResponse answer) {
    response = std::move(answer);
    // Set after the response is in place: a `Poll` that sees the flag may then read the response
    // without a lock.
    isFinished = true;
  }

  HttpRequest request;
  HttpResponse response;  // the thread's until it is finished
  std::atomic<bool> isFinished = false;
  std::jthread thread;  // last, so that it has stopped before the rest goes
};

Http::Http(HttpLimits limits) : limits(limits) {}

// Defined here, where `Job` is complete. Destroying the jobs asks each thread to stop and joins
// it.
Http::~Http() = default;

HttpRequest Http::Get(std::string address) { return Send({std::move(address), std::nullopt, limits}); }

HttpRequest Http::PostForm(std::string address, std::vector<FormField> form) {
  return Send({std::move(address), std::move(form), limits});
}

HttpRequest Http::Send(HttpTransfer transfer) {
  // The thread keeps a reference to its job, which holds because a list never moves its elements.
  Job& job = jobs.emplace_back();
  if (transfer.address.empty()) {
    // Even this failure reaches the caller only at the next `Poll`.
    job.Finish({.error = "No address is set"});
  } else {
    job.thread = std::jthread([&job, transfer = std::move(transfer)](const std::stop_token& stop) {
      job.Finish(transfer.Perform(stop));
    });
  }
  return job.request;
}

void Http::Poll() {
  for (Job& job : jobs) {
    if (job.isFinished) *job.request.response = std::move(job.response);
  }
  // Tests `IsDone` and not `isFinished`: a job that finishes between the two passes has not been
  // handed over yet and must stay for the next `Poll`.
  jobs.remove_if([](const Job& job) { return job.request.IsDone(); });
}

}  // namespace engine
