/*
 * Starts an external program for each accepted link and remembers its process id. Open does not
 * wait, so finished children stay zombies until ReapFinished collects them, on the next Open, in
 * the destructor or when called directly.
 */
#include "platform/posix_link_opener.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>

#include "platform/application.h"
#include "platform/log.h"

extern char** environ;

PosixLinkOpener::PosixLinkOpener(std::string program) : program_(std::move(program)) {}

PosixLinkOpener::~PosixLinkOpener() {
  // The browser outlives the game; only the programs that already ended are collected.
  ReapFinished();
}

bool PosixLinkOpener::Open(const std::string& url) {
  ReapFinished();
  if (!Application::IsOpenableLink(url)) {
    Log::Warning("link refused by the opener: not a plain http or https address");
    return false;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  std::string program = program_;
  std::string link = url;
  // The spawn call takes non-const argument strings, hence the local copies; the null ends the
  // list.
  char* argv[] = {program.data(), link.data(), nullptr};
  pid_t pid = 0;
  int error = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) {
    Log::Warning("cannot start " + program_ + " to open a link: " + std::strerror(error));
    return false;
  }
  running_.push_back(pid);
  // True means the program started, not that it managed to show the link.
  return true;
}

size_t PosixLinkOpener::ReapFinished() {
  std::erase_if(running_, [](pid_t pid) {
    int status = 0;
    pid_t done = waitpid(pid, &status, WNOHANG);
    // waitpid gives 0 for a child still running, which stays listed; ECHILD means there is nothing
    // left to wait for.
    return done == pid || (done < 0 && errno == ECHILD);
  });
  return running_.size();
}
