#pragma once

#include <sys/resource.h>
#include <sys/types.h>

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

// What a child may not do, so that a test running as root meets the refusals
// a player's machine gives: files the player may not write, a full disk.
struct ChildLimits {
  // Runs as this user and group (65534 is "nobody") instead of the test's.
  std::optional<uid_t> user;
  // Writes past this many bytes of any file fail with EFBIG, as on a full disk
  // (SIGXFSZ is ignored, so the write returns the error instead of killing it).
  std::optional<rlim_t> fileSize;
};

// A program started for a test, without a shell; ended when the test is done.
class ChildProcess {
 public:
  // Starts `argv` (argv[0] looked up on PATH; a path when `limits` are set)
  // with the test's environment plus `env`; its output goes to `logFile`.
  // Throws std::runtime_error when it cannot start.
  ChildProcess(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env,
               const std::string& logFile, const ChildLimits& limits = {});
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
