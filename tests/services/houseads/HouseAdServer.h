/*
 * Runs a real HTTP server on the loopback address, with answers that the test prepares and records
 * that it reads back. A handler locks the mutex to note the request and choose a Reply, then lets
 * go of it before Answer sleeps and writes the response. Handlers run on the server's threads
 * while the test queues replies and reads records on its own, so both sides go through that mutex.
 * A reply has to be queued before the request it is meant for arrives.
 */
#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <httplib.h>

#include <chrono>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace houseadstest {

// A PNG of one flat colour, made the way the server's artwork would arrive.
inline std::string MakePng(int width, int height, Uint32 rgba) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  // The colour is read from its top byte down: 0x3A86FFFF is red 3A, green 86, blue FF, alpha FF.
  // A short value such as 0xFF is therefore opaque black.
  SDL_FillRect(surface, nullptr,
               SDL_MapRGBA(surface->format, rgba >> 24, (rgba >> 16) & 255, (rgba >> 8) & 255, rgba & 255));
  // A memory stream cannot grow, so the buffer must hold the whole encoded file: the raw pixels
  // plus 4096 bytes for what PNG adds. An image of 40 by 60 gets 13696 bytes.
  std::vector<char> buffer(static_cast<std::size_t>(width * height * 4 + 4096));
  SDL_RWops* out = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
  // The 0 leaves the stream open, because its position is read next to learn how many bytes were
  // written.
  IMG_SavePNG_RW(surface, out, 0);
  const auto size = static_cast<std::size_t>(SDL_RWtell(out));
  SDL_RWclose(out);
  SDL_FreeSurface(surface);
  return std::string(buffer.data(), size);
}

// How one answer of the server goes.
struct Reply {
  // Normal sends the body whole, Cut sends half of it under the full length, and Huge ignores it.
  enum class Kind { Normal, Cut, Huge };
  // A default Reply is thus a 200 with an empty body, which is also what the ad and file routes
  // give while nothing is queued.
  int status = 200;
  std::string body;
  Kind kind = Kind::Normal;
  // Slept before the response is filled in, which lets a test outlast a client's time-out.
  std::chrono::milliseconds delay{0};
};

// The ad server and the analytics endpoint on a local port. GetAd answers come from a queue (the last one
// repeats); files are served by name under /files/.
class HouseAdServer {
 public:
  // The routes are set up before the port is bound and the thread starts, and the constructor
  // returns once the server is running, so a test can send to Url() straight away.
  HouseAdServer() {
    server_.Post("/GetAd.php", [this](const httplib::Request& request, httplib::Response& response) {
      Reply reply;
      {
        // The lock ends before Answer runs; a delayed reply would otherwise hold up the other
        // handlers and the test's own getters.
        std::lock_guard lock(mutex_);
        getAdBodies_.push_back(request.body);
        contentTypes_.push_back(request.get_header_value("Content-Type"));
        // Two or more replies: the front one is taken out. One reply: it is copied and stays. With
        // 500 and 200 queued, the first request gets 500 and all later ones 200.
        reply = adReplies_.size() > 1 ? Pop(adReplies_) : (adReplies_.empty() ? Reply{} : adReplies_.front());
      }
      Answer(reply, response);
    });
    server_.Post("/analytics/", [this](const httplib::Request& request, httplib::Response&) {
      std::lock_guard lock(mutex_);
      analyticsBodies_.push_back(request.body);
    });
    // The name in the address is not looked at, so files must be queued in the order in which the
    // client will fetch them.
    server_.Get(R"(/files/(.*))", [this](const httplib::Request&, httplib::Response& response) {
      Reply reply;
      {
        std::lock_guard lock(mutex_);
        ++fileRequests_;
        reply = fileReplies_.size() > 1 ? Pop(fileReplies_)
                                        : (fileReplies_.empty() ? Reply{} : fileReplies_.front());
      }
      Answer(reply, response);
    });
    server_.Post("/GetStaticSprites.php",
                 [this](const httplib::Request& request, httplib::Response& response) {
                   Reply reply;
                   {
                     std::lock_guard lock(mutex_);
                     spritesBodies_.push_back(request.body);
                     // An empty queue answers 404 here, unlike the two routes above, so a client
                     // that asks for the list in a test that queued none sees a failure.
                     reply = spritesReplies_.size() > 1
                                 ? Pop(spritesReplies_)
                                 : (spritesReplies_.empty() ? Reply{404, ""} : spritesReplies_.front());
                   }
                   Answer(reply, response);
                 });
    // Frame images by name, each with its own answer, since they are fetched side by side.
    server_.Get(R"(/frames/(.*))", [this](const httplib::Request& request, httplib::Response& response) {
      Reply reply{404, ""};
      {
        std::lock_guard lock(mutex_);
        const std::string name = request.matches[1];
        // Counted before the lookup, so a request for a name without an answer, which gets the
        // 404, is counted too.
        ++frameRequests_[name];
        if (auto it = frames_.find(name); it != frames_.end()) reply = it->second;
      }
      Answer(reply, response);
    });
    // The system picks a free port, so test programs running side by side do not collide.
    port_ = server_.bind_to_any_port("127.0.0.1");
    // listen_after_bind blocks until the server is stopped, hence a thread of its own.
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~HouseAdServer() {
    // Stopping makes the listening call return, so the join can end. Destroying a thread that is
    // still joinable would terminate the program.
    server_.stop();
    thread_.join();
  }

  // Ends in a slash, so callers add a path without one, as in Url() + "files/a.png".
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

  void QueueAd(Reply reply) {
    std::lock_guard lock(mutex_);
    adReplies_.push_back(std::move(reply));
  }
  void QueueFile(Reply reply) {
    std::lock_guard lock(mutex_);
    fileReplies_.push_back(std::move(reply));
  }
  void QueueSprites(Reply reply) {
    std::lock_guard lock(mutex_);
    spritesReplies_.push_back(std::move(reply));
  }
  void SetFrame(const std::string& name, Reply reply) {
    std::lock_guard lock(mutex_);
    frames_[name] = std::move(reply);
  }
  // This and the getters below return copies made under the lock, so a test can walk through them
  // while handlers add more.
  std::vector<std::string> SpritesBodies() {
    std::lock_guard lock(mutex_);
    return spritesBodies_;
  }
  int FrameRequests(const std::string& name) {
    std::lock_guard lock(mutex_);
    // Indexing adds a zero entry for a name not yet asked for, which leaves the total below
    // unchanged.
    return frameRequests_[name];
  }
  int AllFrameRequests() {
    std::lock_guard lock(mutex_);
    int all = 0;
    for (const auto& [name, count] : frameRequests_) all += count;
    return all;
  }
  std::vector<std::string> GetAdBodies() {
    std::lock_guard lock(mutex_);
    return getAdBodies_;
  }
  std::vector<std::string> ContentTypes() {
    std::lock_guard lock(mutex_);
    return contentTypes_;
  }
  std::vector<std::string> AnalyticsBodies() {
    std::lock_guard lock(mutex_);
    return analyticsBodies_;
  }
  void ClearAnalytics() {
    std::lock_guard lock(mutex_);
    analyticsBodies_.clear();
  }
  int FileRequests() {
    std::lock_guard lock(mutex_);
    return fileRequests_;
  }

 private:
  // The caller holds the mutex and has checked that the queue is not empty, since front() of an
  // empty deque is undefined.
  static Reply Pop(std::deque<Reply>& queue) {
    Reply front = queue.front();
    queue.pop_front();
    return front;
  }

  static void Answer(const Reply& reply, httplib::Response& response) {
    std::this_thread::sleep_for(reply.delay);
    response.status = reply.status;
    if (reply.kind == Reply::Kind::Normal) {
      response.set_content(reply.body, "application/octet-stream");
    } else if (reply.kind == Reply::Kind::Cut) {
      // Promises more than it sends, then drops the connection.
      const std::string part = reply.body.substr(0, reply.body.size() / 2);
      // The announced length is the full one: for a body of 101 bytes, 50 are sent. Returning
      // false then ends the transfer, which leaves the client short of what it was promised.
      response.set_content_provider(reply.body.size(), "image/png",
                                    [part](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                      if (offset == 0) sink.write(part.data(), part.size());
                                      return false;
                                    });
    } else {
      // A hundred megabytes, made on the fly.
      response.set_chunked_content_provider("image/png", [](std::size_t offset, httplib::DataSink& sink) {
        // Static, so the megabyte is built once and not for every chunk of every request.
        static const std::string block(1 << 20, 'x');
        if (offset >= 100u * block.size()) {
          sink.done();
          return true;
        }
        // The write fails once the client has hung up, and returning that result ends the stream
        // early.
        return sink.write(block.data(), block.size());
      });
    }
  }

  httplib::Server server_;
  // Guards the queues, maps, records and the file count. port_ goes without it, being set before
  // the listening thread starts.
  std::mutex mutex_;
  std::deque<Reply> adReplies_;
  std::deque<Reply> fileReplies_;
  std::deque<Reply> spritesReplies_;
  std::map<std::string, Reply> frames_;
  std::map<std::string, int> frameRequests_;
  std::vector<std::string> spritesBodies_;
  std::vector<std::string> getAdBodies_;
  std::vector<std::string> contentTypes_;
  std::vector<std::string> analyticsBodies_;
  int fileRequests_ = 0;
  int port_ = 0;
  std::thread thread_;
};

}  // namespace houseadstest
