/*
 * Runs a small HTTP server on its own thread and lets a test script its answers and read back what
 * it received. Answer and Serve fill the maps that the handlers look up, and the handlers append
 * to the records that Queries, Bodies, ContentTypes and FileRequests return. One mutex guards both
 * sides, because requests are handled on the server's threads while the test runs on another.
 */
#pragma once

#include <httplib.h>

#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace promotest {

// The promotion service on a local port: POST answers by the query's AdTypeRequest, files by name under
// /files/ (404 when unknown), every request and body recorded.
class PromoServer {
 public:
  // The handlers are registered before listening starts, and the constructor returns once the
  // server is running, so a test can send a request straight away.
  PromoServer() {
    server_.Post("/AdsData/GetAdData.php", [this](const httplib::Request& request,
                                                  httplib::Response& response) {
      std::lock_guard lock(mutex_);
      // Keeps the query with its question mark, such as "?AdTypeRequest=1". Without a question
      // mark substr starts at the end and gives an empty string, so there is still one entry per
      // request.
      queries_.push_back(request.target.substr(
          request.target.find('?') == std::string::npos ? request.target.size() : request.target.find('?')));
      bodies_.push_back(request.body);
      contentTypes_.push_back(request.get_header_value("Content-Type"));
      // A missing parameter reads as an empty string, which matches no key made from a number, so
      // it ends in 404 too.
      const auto it = answers_.find(request.get_param_value("AdTypeRequest"));
      if (it == answers_.end()) {
        response.status = 404;
        return;
      }
      response.status = it->second.first;
      response.set_content(it->second.second, "application/json");
    });
    server_.Get(R"(/files/(.*))", [this](const httplib::Request& request, httplib::Response& response) {
      std::lock_guard lock(mutex_);
      const std::string name = request.matches[1];
      // Counted before the lookup, so requests for unknown files are counted as well.
      ++fileRequests_[name];
      const auto it = files_.find(name);
      if (it == files_.end()) {
        response.status = 404;
        return;
      }
      response.set_content(it->second, "image/png");
    });
    // The system picks a free port, so servers in parallel runs do not collide. Binding comes
    // before the thread starts because the addresses below are built from this port.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~PromoServer() {
    // Stopping makes the listening call return; joining first would wait forever.
    server_.stop();
    thread_.join();
  }

  std::string Root() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
  std::string Service() const { return Root() + "AdsData/GetAdData.php"; }
  std::string File(const std::string& name) const { return Root() + "files/" + name; }

  void Answer(int adType, int status, std::string body) {
    std::lock_guard lock(mutex_);
    answers_[std::to_string(adType)] = {status, std::move(body)};
  }
  void Serve(const std::string& name, std::string bytes) {
    std::lock_guard lock(mutex_);
    files_[name] = std::move(bytes);
  }
  // The record getters return copies taken under the lock, so the caller can go through them while
  // requests still arrive.
  std::vector<std::string> Queries() {
    std::lock_guard lock(mutex_);
    return queries_;
  }
  std::vector<std::string> Bodies() {
    std::lock_guard lock(mutex_);
    return bodies_;
  }
  std::vector<std::string> ContentTypes() {
    std::lock_guard lock(mutex_);
    return contentTypes_;
  }
  int FileRequests(const std::string& name) {
    std::lock_guard lock(mutex_);
    // A name never asked for gets an entry of zero here, so this reads as 0 and needs no separate
    // check.
    return fileRequests_[name];
  }

 private:
  httplib::Server server_;
  std::mutex mutex_;
  std::map<std::string, std::pair<int, std::string>> answers_;
  std::map<std::string, std::string> files_;
  std::map<std::string, int> fileRequests_;
  std::vector<std::string> queries_;
  std::vector<std::string> bodies_;
  std::vector<std::string> contentTypes_;
  int port_ = 0;
  std::thread thread_;
};

}  // namespace promotest
