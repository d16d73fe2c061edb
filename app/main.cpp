#include <cstdio>

#include "app/Application.h"
#include "app/LevelRequest.h"

int main(int argc, char** argv) {
  engine::LaunchOptions options;
  std::string error;
  if (!engine::LaunchOptions::Parse(argc, argv, options, error)) {
    std::fprintf(stderr, "%s\n%s", error.c_str(), engine::LaunchOptions::Usage());
    return 2;
  }
  if (options.help) {
    std::fputs(engine::LaunchOptions::Usage(), stdout);
    return 0;
  }
  // A level that is not there is a bad argument like any other, found before a window opens.
  if (options.play && !FindRequestedLevel(*options.play, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 2;
  }
  Application app(std::move(options));
  if (!app.Start()) return 1;
  return app.Run();
}
