#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "platform/link_opener.h"

// Opens links on a Linux desktop by starting `xdg-open URL` directly, with no
// shell between, so nothing in the link is ever interpreted as a command.
class PosixLinkOpener : public LinkOpener {
 public:
  // `program` is found on PATH; tests pass a harmless one.
  explicit PosixLinkOpener(std::string program = "xdg-open");
  ~PosixLinkOpener() override;

  // Refuses links that are not openable; does not wait for the program.
  bool Open(const std::string& url) override;
  // Collects programs that have exited; returns how many are still running.
  size_t ReapFinished();

 private:
  std::string program_;
  std::vector<pid_t> running_;
};
