/*
 * Runs one libcurl transfer on a worker thread and posts its outcome to the main-thread queue,
 * where Deliver stores it in the shared state and then calls the callback. Request, worker and
 * queued task each hold that state by shared pointer, so a task that runs after the request is
 * destroyed still finds valid memory. The cancel flag is the one field both threads touch during a
 * transfer; the destructor sets it and joins the worker.
 */
#include "engine/platform/HttpRequest.h"

#include <curl/curl.h>

#include <atomic>
#include <mutex>

#include "engine/platform/HttpGetRequest.h"
#include "engine/platform/MainThreadQueue.h"

namespace engine {

struct HttpRequest::Shared {
  // Atomic because the worker polls it while the destructor sets it. The plain fields below need
  // no lock: Deliver writes them from the queue, on the thread that reads them.
  std::atomic<bool> cancelled{false};
  bool done = false;
  bool error = false;
  long status = 0;
  std::string body;
  std::string errorText;
};

namespace {

struct Outcome {
  bool error = false;
  long status = 0;
  std::string body;
  std::string errorText;
};

struct Transfer {
  std::string body;
  std::size_t cap = 0;
  bool tooLarge = false;
  const std::atomic<bool>* cancelled = nullptr;
};

// libcurl hands over the body in pieces, so the cap is tested against the running total. With a
// cap of 65536 and 65000 bytes held, a piece of 600 is refused; a body of exactly 65536 passes.
std::size_t Collect(char* data, std::size_t size, std::size_t count, void* user) {
  auto* transfer = static_cast<Transfer*>(user);
  const std::size_t bytes = size * count;
  if (transfer->body.size() + bytes > transfer->cap) {
    transfer->tooLarge = true;
    return 0;  // ends the transfer with an error
  }
  transfer->body.append(data, bytes);
  return bytes;
}

// A non-zero return makes libcurl abort, which is how the destructor reaches a transfer already
// under way.
int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<Transfer*>(user)->cancelled->load() ? 1 : 0;
}

Outcome Perform(const HttpRequest::Options& options, const std::atomic<bool>& cancelled) {
  // Requests may start on several threads at once; call_once makes the others wait until the
  // global set-up has finished.
  static std::once_flag curlReady;
  std::call_once(curlReady, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });

  Outcome outcome;
  CURL* curl = curl_easy_init();
  if (!curl) {
    outcome.error = true;
    outcome.errorText = "no HTTP client";
    return outcome;
  }
  Transfer transfer;
  transfer.cap = options.maxBodyBytes;
  transfer.cancelled = &cancelled;
  curl_slist* headers = nullptr;
  curl_easy_setopt(curl, CURLOPT_URL, options.url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, HttpRequest::MAX_REDIRECTS);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, options.timeoutMs);
  // Keeps libcurl from using signals for its time-outs, which is needed when transfers run on
  // several threads.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  // Stops early when the server announces too large a size. A reply without an announced length is
  // caught by Collect instead.
  curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxBodyBytes));
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Collect);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
  // Progress calls are off by default in libcurl; without this line Progress would not run and
  // cancelling would have no effect.
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &Progress);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
  if (options.post) {
    curl_easy_setopt(curl, CURLOPT_POST, 1L);
    // libcurl keeps this pointer without copying, so the options must outlive the transfer. The
    // explicit size lets the body contain zero bytes.
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, options.body.data());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(options.body.size()));
    if (!options.contentType.empty())
      headers = curl_slist_append(headers, ("Content-Type: " + options.contentType).c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
  }
  const CURLcode code = curl_easy_perform(curl);
  // Read before the handle is freed; it stays 0 when no response arrived.
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &outcome.status);
  curl_easy_cleanup(curl);
  // libcurl does not copy the header list, so it is freed only after the transfer. A null list is
  // accepted.
  curl_slist_free_all(headers);

  if (code != CURLE_OK) {
    outcome.error = true;
    // A refusal by Collect surfaces as a general write error, so the flag picks the clearer text.
    outcome.errorText =
        transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED ? "reply too large" : curl_easy_strerror(code);
  } else if (outcome.status < 200 || outcome.status >= 300) {
    outcome.error = true;
    outcome.errorText = "HTTP status " + std::to_string(outcome.status);
  }
  // The body of a failed reply is dropped: a 404 page leaves an empty body and the text "HTTP
  // status 404".
  if (!outcome.error) outcome.body = std::move(transfer.body);
  return outcome;
}

void Deliver(const std::shared_ptr<HttpRequest::Shared>& shared, Outcome outcome,
             const std::function<void()>& onDone) {
  // Once the request is destroyed its callback must not run, since it may refer to things that
  // went with it.
  if (shared->cancelled) return;
  shared->error = outcome.error;
  shared->status = outcome.status;
  shared->body = std::move(outcome.body);
  shared->errorText = std::move(outcome.errorText);
  // Set before the callback, so that code called from there sees a finished request.
  shared->done = true;
  if (onDone) onDone();
}

}  // namespace

HttpRequest::HttpRequest(Options options, std::function<void()> onDone)
    : shared_(std::make_shared<Shared>()) {
  std::shared_ptr<Shared> shared = shared_;
  // A refused address starts no thread but still reports through the queue, so callers handle one
  // kind of completion.
  if (!HttpGetRequest::IsAllowedUrl(options.url)) {
    MainThreadQueue::Post([shared, onDone = std::move(onDone)] {
      Outcome refused;
      refused.error = true;
      refused.errorText = "no http or https address";
      Deliver(shared, std::move(refused), onDone);
    });
    return;
  }
  // The worker captures the shared state rather than this, and owns the options that libcurl
  // points into.
  worker_ = std::thread([shared, options = std::move(options), onDone = std::move(onDone)]() mutable {
    Outcome outcome = Perform(options, shared->cancelled);
    MainThreadQueue::Post([shared, outcome = std::move(outcome), onDone = std::move(onDone)]() mutable {
      Deliver(shared, std::move(outcome), onDone);
    });
  });
}

HttpRequest::~HttpRequest() {
  // The flag has to be set before the join; otherwise the join would wait for the transfer to end
  // by itself, possibly for the whole time-out.
  shared_->cancelled = true;
  if (worker_.joinable()) worker_.join();
}

bool HttpRequest::IsDone() const {
  return shared_->done;
}

bool HttpRequest::IsError() const {
  return shared_->error;
}

long HttpRequest::Status() const {
  return shared_->status;
}

const std::string& HttpRequest::Body() const {
  return shared_->body;
}

const std::string& HttpRequest::ErrorText() const {
  return shared_->errorText;
}

}  // namespace engine
