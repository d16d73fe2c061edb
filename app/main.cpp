#include <cstdio>

#include "app/Application.h"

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
  Application app(std::move(options));
  if (!app.Start()) return 1;
  return app.Run();
}
