/*
 * Starts programs for the tests and collects their exit status. Without limits the constructor
 * uses posix_spawnp; with limits it forks, and the child restricts itself before it becomes the
 * program. From then on Wait is the one place that reaps the child and fills `status_`, and
 * Running, Signal and the destructor build on that.
 */
#include "child_process.h"

#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <thread>

extern char** environ;

namespace {

// Inherited entries that `extra` also names are dropped, so each such name appears once: with
// DISPLAY set to "" in `extra`, "DISPLAY=:0" goes and "DISPLAY=" is added.
std::vector<std::string> Environment(const std::map<std::string, std::string>& extra) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    if (!extra.count(entry.substr(0, entry.find('=')))) env.push_back(entry);
  }
  for (const auto& [key, value] : extra) env.push_back(key + "=" + value);
  return env;
}

// The pointers lead into `strings` itself, which must outlive them unchanged; the closing null
// ends the list for exec.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  for (std::string& s : strings) pointers.push_back(s.data());
  pointers.push_back(nullptr);
  return pointers;
}

// The forked child: its output and limits set, then the program. Only calls
// that are safe between fork and exec in a process with threads.
[[noreturn]] void ExecLimited(char* const* argv, char* const* envp, const char* logFile,
                              const ChildLimits& limits) {
  const int log = open(logFile, O_WRONLY | O_CREAT | O_APPEND, 0644);
  const int input = open("/dev/null", O_RDONLY);
  if (log < 0 || input < 0 || dup2(log, STDOUT_FILENO) < 0 || dup2(log, STDERR_FILENO) < 0 ||
      dup2(input, STDIN_FILENO) < 0)
    _exit(127);
  if (limits.fileSize) {
    struct sigaction ignore {};
    // An ignored signal stays ignored across execve, and so does the size limit, so both hold in
    // the started program.
    ignore.sa_handler = SIG_IGN;
    const rlimit size{*limits.fileSize, *limits.fileSize};
    if (sigaction(SIGXFSZ, &ignore, nullptr) != 0 || setrlimit(RLIMIT_FSIZE, &size) != 0)
      _exit(127);
  }
  if (limits.user) {
    const gid_t group = static_cast<gid_t>(*limits.user);
    // The user changes last, because dropping groups and setting the group need the privileges
    // that setuid gives up.
    if (setgroups(0, nullptr) != 0 || setgid(group) != 0 || setuid(*limits.user) != 0) _exit(127);
  }
  execve(argv[0], argv, envp);
  // Reached only when execve fails. The parent's constructor has no part in this, so the failure
  // shows as exit status 127 and not as an exception.
  _exit(127);
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& argv,
                           const std::map<std::string, std::string>& env,
                           const std::string& logFile, const ChildLimits& limits) {
  std::vector<std::string> args = argv;
  std::vector<std::string> vars = Environment(env);
  if (limits.user || limits.fileSize) {
    // Built before the fork: allocating in the child could deadlock on a lock that another thread
    // held.
    std::vector<char*> argPointers = Pointers(args), varPointers = Pointers(vars);
    pid_ = fork();
    if (pid_ < 0) throw std::runtime_error("cannot start " + args[0]);
    if (pid_ == 0) ExecLimited(argPointers.data(), varPointers.data(), logFile.c_str(), limits);
    return;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, logFile.c_str(),
                                   O_WRONLY | O_CREAT | O_APPEND, 0644);
  // Actions run in the order added, so stdout must already be the log when stderr is copied from
  // it.
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  const int failed = posix_spawnp(&pid_, args[0].c_str(), &actions, nullptr, Pointers(args).data(),
                                  Pointers(vars).data());
  posix_spawn_file_actions_destroy(&actions);
  if (failed) throw std::runtime_error("cannot start " + args[0]);
}

ChildProcess::~ChildProcess() {
  if (!Running()) return;
  Signal(SIGKILL);
  // Reaps the killed child, so that no zombie stays behind.
  Wait(std::chrono::seconds(5));
}

std::optional<int> ChildProcess::Wait(std::chrono::milliseconds limit) {
  const auto until = std::chrono::steady_clock::now() + limit;
  while (!status_) {
    int raw = 0;
    const pid_t done = waitpid(pid_, &raw, WNOHANG);
    if (done == pid_) {
      // Death by a signal is reported the way shells do it: SIGKILL, 9, gives 137.
      status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
      break;
    }
    // The deadline is tested after the poll, so a limit of 0 still polls once, which Running
    // relies on. A failing waitpid also ends the loop without a status.
    if (done < 0 || std::chrono::steady_clock::now() >= until) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return status_;
}

bool ChildProcess::Running() {
  return !Wait(std::chrono::milliseconds(0)).has_value();
}

void ChildProcess::Signal(int signal) {
  // Until it is reaped, the child's pid cannot pass to another process; afterwards it could, so
  // nothing is sent.
  if (!status_) kill(pid_, signal);
}

// Also returns -1 when the program has not ended after 30 seconds; the destructor then kills it.
int RunToEnd(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env) {
  try {
    ChildProcess child(argv, env, "/dev/null");
    return child.Wait(std::chrono::seconds(30)).value_or(-1);
  } catch (const std::runtime_error&) {
    return -1;
  }
}
