/*
 * Answers GET / with one fixed status and JSON body from a background thread, so that a run of the
 * game can be pointed at it by URL or by a ready-made option.
 */
#pragma once

#include <httplib.h>

#include <chrono>
#include <string>
#include <thread>

// A geo-IP service on a local port that gives every request one answer.
class GeoIp {
 public:
  GeoIp(int status, std::string body) {
    server.Get("/", [status, body](const httplib::Request&, httplib::Response& response) {
      response.status = status;
      response.set_content(body, "application/json");
    });
    port = server.bind_to_any_port("127.0.0.1");
    // Waiting for is_running() keeps an early destructor from calling stop() before there is a
    // loop to stop.
    serving = std::thread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~GeoIp() {
    server.stop();
    serving.join();
  }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port) + "/"; }
  std::string Config() const {
    return "--config consent.geoip_url=http://127.0.0.1:" + std::to_string(port) + "/";
  }

 private:
  httplib::Server server;
  int port = 0;
  std::thread serving;
};
