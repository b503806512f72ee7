/*
 * Starts child processes, polls them, ends them and reads back what they wrote. spawn prepares the
 * arguments and environment, forks and returns the pid, which then goes to endedWith or stop. Both
 * reap the child, so a pid for which endedWith gave a status must not reach stop.
 */
#include "tests/wm/Spawn.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

extern char** environ;

namespace wmtest {

namespace {

// The pointers reach into the given strings, which must outlive the array unchanged; exec needs
// the null at the end.
std::vector<char*> pointersTo(std::vector<std::string>& strings) {
  std::vector<char*> p;
  p.reserve(strings.size() + 1);
  for (std::string& s : strings) p.push_back(s.data());
  p.push_back(nullptr);
  return p;
}

std::vector<std::string> environmentWith(const std::vector<std::string>& over) {
  std::vector<std::string> env = over;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string entry = *e;
    const std::string name = entry.substr(0, entry.find('='));
    bool overridden = false;
    // The = is compared too, so an override of DISPLAY2 leaves DISPLAY alone.
    for (const std::string& o : over)
      overridden = overridden || o.compare(0, name.size() + 1, name + "=") == 0;
    if (!overridden) env.push_back(entry);
  }
  return env;
}

}  // namespace

pid_t spawn(const Child& child) {
  // Everything the child needs is made before the fork: a process with threads
  // may do little more than exec after it.
  std::vector<std::string> args = child.argv;
  std::vector<std::string> env = environmentWith(child.env);
  std::vector<char*> argv = pointersTo(args);
  std::vector<char*> envp = pointersTo(env);
  const pid_t parent = ::getpid();
  const pid_t pid = ::fork();
  if (pid != 0) return pid;
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  // A parent that died before prctl took effect sends no signal, so the child looks for itself.
  if (::getppid() != parent) ::_exit(127);
  const int out = ::open(child.output.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (out >= 0) {
    ::dup2(out, STDOUT_FILENO);
    ::dup2(out, STDERR_FILENO);
  }
  ::close(STDIN_FILENO);
  if (child.keepFd >= 0) {
    // dup2 of 3 onto itself would leave a close-on-exec flag set; a copy starts without it.
    if (child.keepFd == 3)
      ::fcntl(3, F_SETFD, 0);
    else
      ::dup2(child.keepFd, 3);
  }
  ::execve(argv[0], argv.data(), envp.data());
  ::execvpe(argv[0], argv.data(), envp.data());
  ::_exit(127);
}

std::optional<int> endedWith(pid_t pid) {
  int status = 0;
  if (::waitpid(pid, &status, WNOHANG) != pid) return std::nullopt;
  return status;
}

void stop(pid_t pid) {
  // kill takes 0 and negative numbers as process groups, or as everything it may signal.
  if (pid <= 0) return;
  ::kill(pid, SIGTERM);
  int status = 0;
  ::waitpid(pid, &status, 0);
}

std::string contentsOf(const std::string& file) {
  std::ifstream in(file);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace wmtest
