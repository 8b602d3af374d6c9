/*
 * Plays a list of tasks, in this process or spread over forked workers, and gathers one record per
 * task. Workers share no memory with the parent after the fork: each sends its records as text
 * lines through its own pipe, and the parent polls the pipes, parses the lines and reports
 * progress. Once the pipes are closed the parent collects the exit statuses, checks that nothing
 * is missing and sorts the records. A failure in a worker reaches the caller as an exception.
 */
#include "sim/sim_run.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

#include "sim/level_play.h"

namespace {

// Writes all of `text` to `fd`; false when the reader has gone.
bool WriteAll(int fd, const std::string& text) {
  // write may take only part of the text, so the rest is offered again from `done`; a call
  // interrupted by a signal is simply repeated.
  size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

// A worker: plays every `jobs`-th task from `first` and sends each record as a
// line; a failure is sent as a line starting with "!".
[[noreturn]] void Work(int fd, const std::vector<SimTask>& tasks, size_t first, size_t jobs,
                       const SimOptions& options, const std::vector<LevelProfile>& levels) {
  int status = 0;
  // With 3 jobs the worker with `first` = 1 plays tasks 1, 4, 7 and so on, so the workers need no
  // coordination to divide the list.
  for (size_t i = first; i < tasks.size(); i += jobs) {
    std::string line;
    try {
      line = RunTask(tasks[i], options, levels).Line() + "\n";
    } catch (const std::exception& e) {
      line = "!level " + std::to_string(tasks[i].level) + " play " + std::to_string(tasks[i].play) +
             ": " + e.what() + "\n";
      status = 1;
    }
    // After a failure its line is still sent, then the worker gives up its remaining tasks.
    if (!WriteAll(fd, line) || status) break;
  }
  close(fd);
  // _exit skips the exit handlers and the stdio buffers inherited from the parent, which would
  // otherwise be run or written a second time.
  _exit(status);
}

}  // namespace

// `index` counts through all levels, so a shard takes a share of each stretch of plays rather than
// whole levels. For shard 2/3 with two levels of 4 plays, indexes 1, 4 and 7 are chosen: play 1 of
// the first level, plays 0 and 3 of the second.
std::vector<SimTask> SimTasks(const SimOptions& options, const std::vector<int>& levels) {
  std::vector<SimTask> tasks;
  size_t index = 0;
  for (int level : levels)
    for (int play = 0; play < options.plays; ++play, ++index)
      if (static_cast<int>(index % static_cast<size_t>(options.shardCount)) ==
          options.shardIndex - 1)
        tasks.push_back({level, play, SimOptions::PlaySeed(options.seed, level, play)});
  return tasks;
}

PlayRecord RunTask(const SimTask& task, const SimOptions& options,
                   const std::vector<LevelProfile>& levels) {
  PlayRequest request;
  request.level = task.level;
  request.seed = task.seed;
  request.bot = options.bot;
  request.maxFrames = options.maxFrames;
  request.thinkSeconds = options.thinkSeconds;
  // Recording is on for each play, since only its end shows whether it got stuck and the replay is
  // wanted.
  request.record = true;
  const PlayOutcome outcome = PlayLevel(request, levels);
  PlayRecord r;
  r.level = task.level;
  r.play = task.play;
  r.seed = task.seed;
  r.bot = options.bot;
  r.result = ResultName(outcome.result);
  r.stars = outcome.stars;
  r.score = outcome.score;
  r.limitKind = outcome.timeLimit ? "seconds" : "moves";
  r.limit = outcome.limit;
  r.used = outcome.used;
  r.shuffles = outcome.shuffles;
  r.frames = outcome.frames;
  r.drags = outcome.drags;
  r.stuckState = outcome.stuckState;
  // Kept to one CSV field.
  std::replace(r.stuckState.begin(), r.stuckState.end(), ',', ' ');
  // Level, play and seed in the name keep workers that share the folder from overwriting each
  // other's replays.
  if (outcome.result == PlayResult::Stuck && outcome.replay) {
    const std::filesystem::path file =
        options.replays /
        ("stuck-level" + std::to_string(task.level) + "-play" + std::to_string(task.play) +
         "-seed" + std::to_string(task.seed) + ".replay.json");
    outcome.replay->Write(file);
    r.replay = file.string();
  }
  return r;
}

std::vector<PlayRecord> RunTasks(const std::vector<SimTask>& tasks, const SimOptions& options,
                                 const std::vector<LevelProfile>& levels, int jobs,
                                 const std::function<void(size_t)>& progress) {
  std::vector<PlayRecord> records;
  // No more workers than tasks. An empty list gives one job, which takes the path below and
  // returns no records.
  jobs = std::max(1, std::min<int>(jobs, static_cast<int>(tasks.size())));
  // A single job needs no fork, and an exception from a play goes straight to the caller.
  if (jobs == 1) {
    for (const SimTask& task : tasks) {
      records.push_back(RunTask(task, options, levels));
      progress(records.size());
    }
    return records;
  }
  struct Worker {
    pid_t pid;
    int fd;
    std::string buffer;
  };
  std::vector<Worker> workers;
  for (int k = 0; k < jobs; ++k) {
    int fds[2];
    if (pipe(fds) != 0)
      throw std::runtime_error(std::string("cannot make a pipe: ") + strerror(errno));
    const pid_t pid = fork();
    if (pid < 0) throw std::runtime_error(std::string("cannot start a worker: ") + strerror(errno));
    if (pid == 0) {
      close(fds[0]);
      // The child inherits the read ends of the workers started before it. If it kept them, those
      // pipes would still have a reader after the parent was gone.
      for (const Worker& w : workers) close(w.fd);
      Work(fds[1], tasks, static_cast<size_t>(k), static_cast<size_t>(jobs), options, levels);
    }
    // The parent has to drop its copy of the write end, or read would never report the end of the
    // data and the loop below would not finish. Closing it before the next fork also keeps it out
    // of later workers.
    close(fds[1]);
    workers.push_back({pid, fds[0], {}});
  }
  std::string failure;
  size_t open = workers.size();
  while (open > 0) {
    std::vector<pollfd> polls;
    for (const Worker& w : workers)
      if (w.fd >= 0) polls.push_back({w.fd, POLLIN, 0});
    if (poll(polls.data(), polls.size(), -1) < 0) {
      if (errno == EINTR) continue;
      throw std::runtime_error(std::string("cannot wait for the workers: ") + strerror(errno));
    }
    for (const pollfd& p : polls) {
      // A hang-up is handled by reading too: data may still be in the pipe, and the end shows only
      // when read returns 0.
      if (!(p.revents & (POLLIN | POLLHUP | POLLERR))) continue;
      // The search finds its worker: `polls` was built from these descriptors, and one is set to
      // -1 only in its own turn.
      Worker& w = *std::find_if(workers.begin(), workers.end(),
                                [&](const Worker& x) { return x.fd == p.fd; });
      char chunk[4096];
      const ssize_t n = read(w.fd, chunk, sizeof chunk);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        close(w.fd);
        w.fd = -1;
        --open;
        continue;
      }
      w.buffer.append(chunk, static_cast<size_t>(n));
      // A read can end in the middle of a line or bring several. Complete lines are taken off the
      // front, and an unfinished tail waits in the buffer for the next read.
      for (size_t end; (end = w.buffer.find('\n')) != std::string::npos;) {
        const std::string line = w.buffer.substr(0, end);
        w.buffer.erase(0, end + 1);
        std::string error;
        if (!line.empty() && line.front() == '!') {
          // Only the first failure is kept, but reading goes on so that the other workers are not
          // blocked on a full pipe and can end.
          if (failure.empty()) failure = line.substr(1);
        } else if (auto record = PlayRecord::Parse(line, error)) {
          records.push_back(*record);
          progress(records.size());
        } else if (failure.empty()) {
          failure = "a worker sent a line that is not a play: " + error;
        }
      }
    }
  }
  // Reaps the children so that none stays a zombie. A message sent by a worker takes precedence
  // over its exit status, which says less.
  for (const Worker& w : workers) {
    int status = 0;
    waitpid(w.pid, &status, 0);
    if (failure.empty() && !(WIFEXITED(status) && WEXITSTATUS(status) == 0))
      failure = "a worker ended abnormally (status " + std::to_string(status) + ")";
  }
  if (!failure.empty()) throw std::runtime_error(failure);
  // Catches what the checks above let through, such as a last line without its newline that stayed
  // in a buffer.
  if (records.size() != tasks.size())
    throw std::runtime_error("the workers sent " + std::to_string(records.size()) + " plays of " +
                             std::to_string(tasks.size()));
  // Lines arrive in whatever order the workers finish; sorting makes the result independent of
  // that timing.
  std::sort(records.begin(), records.end());
  return records;
}
