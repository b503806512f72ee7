#pragma once
// Child processes of the window tests: an X server, a window manager, the
// game. Each dies with the test process however that ends, so that none is
// left behind by a test that failed or hung.

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace wmtest {

struct Child {
  std::vector<std::string> argv;
  std::vector<std::string> env;  // NAME=value, over the test's own environment
  std::string output;            // the file that takes its standard output and error
  int keepFd = -1;               // a descriptor the child keeps, as descriptor 3
};

pid_t spawn(const Child& child);

// The exit status of a child that has ended, without waiting; nullopt while it runs.
std::optional<int> endedWith(pid_t pid);

// Ends a child that may still run, and reaps it.
void stop(pid_t pid);

// What a child wrote, for a failure message.
std::string contentsOf(const std::string& file);

}  // namespace wmtest
