#pragma once

#include <sys/types.h>

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

// A program started for a test, without a shell; ended when the test is done.
class ChildProcess {
 public:
  // Starts `argv` (argv[0] looked up on PATH) with the test's environment plus
  // `env`; its output goes to `logFile`. Throws std::runtime_error when it
  // cannot start.
  ChildProcess(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env,
               const std::string& logFile);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // The exit status once it has ended within `limit`; none while still running.
  std::optional<int> Wait(std::chrono::milliseconds limit);
  // Still running.
  bool Running();
  void Signal(int signal);
  pid_t pid() const { return pid_; }

 private:
  pid_t pid_ = -1;
  std::optional<int> status_;
};

// Runs `argv` to its end and returns its exit status (-1 when it could not start).
int RunToEnd(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env);
