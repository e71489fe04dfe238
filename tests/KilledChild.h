#pragma once
// The kill tests' machinery: a child process works through numbered steps and
// is killed with SIGKILL at a random moment; the parent learns how many steps
// the child finished, so that it can check the files against the state before
// and after the step in flight.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <random>
#include <thread>

namespace qxtest {

struct KilledRun {
  int finished = 0;         // steps the child reported done
  bool killed = false;      // ended by the kill (not on its own)
  bool failed = false;      // the child failed on its own (a step raised, or a pipe failed)
};

// Forks a child that runs step(i) for i = first .. last - 1, reporting each
// one done; kills it after a random wait of `shortest` to `longest` (a late
// window aims the kills at the end of a long operation).
inline KilledRun runAndKill(int first, int last, const std::function<void(int)>& step,
                            std::chrono::microseconds longest, std::mt19937& random,
                            std::chrono::microseconds shortest = std::chrono::microseconds(0)) {
  KilledRun run;
  run.finished = first;
  int progress[2];
  if (::pipe(progress) != 0) {
    run.failed = true;
    return run;
  }
  const pid_t child = ::fork();
  if (child < 0) {
    run.failed = true;
    return run;
  }
  if (child == 0) {
    ::close(progress[0]);
    try {
      for (int i = first; i < last; ++i) {
        step(i);
        const char mark = 1;
        if (::write(progress[1], &mark, 1) != 1) ::_exit(4);
      }
    } catch (...) {
      ::_exit(3);
    }
    ::_exit(0);
  }
  ::close(progress[1]);
  const std::uint64_t span = std::uint64_t(std::max(longest - shortest, std::chrono::microseconds(0)).count());
  std::this_thread::sleep_for(shortest + std::chrono::microseconds(random() % (span + 1)));
  ::kill(child, SIGKILL);
  int status = 0;
  if (::waitpid(child, &status, 0) != child) run.failed = true;
  run.killed = WIFSIGNALED(status);
  if (WIFEXITED(status) && WEXITSTATUS(status) != 0) run.failed = true;
  char marks[64];
  for (ssize_t n; (n = ::read(progress[0], marks, sizeof marks)) > 0;) run.finished += int(n);
  ::close(progress[0]);
  return run;
}

}  // namespace qxtest
