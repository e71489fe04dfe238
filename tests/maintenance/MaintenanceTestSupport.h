#pragma once
// What the maintenance tests share: a working folder with a small remedy
// database and repertory, the records a file holds, a write limit that makes
// the disk look full, and a child process killed at a random moment.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "FileSizeLimit.h"
#include "TempFolder.h"
#include "knowledge/KnowledgeTestSupport.h"
#include "knowledge/RemedyBaseBuilder.h"

namespace qxtest {

namespace fs = std::filesystem;

// The name and the indication of every record of "OpzioneH\\DBmain.rnd", record
// 0 included, as "name|indication".
inline std::vector<std::string> remedyKeys(const qx::WorkFolder& work) {
  std::vector<std::string> keys;
  for (const qx::RemedyRecord& r : qx::readRemedyRecords(work)) keys.push_back(r.Rimedio() + "|" + r.Indicazioni());
  return keys;
}

inline std::vector<std::string> repertoryKeys(const qx::WorkFolder& work) {
  std::vector<std::string> keys;
  for (const qx::RepertoryRecord& r : qx::readRepertoryRecords(work)) keys.push_back(r.Rimedio() + "|" + r.Patologia());
  return keys;
}

// Every file below `folder` (names relative to it) with its bytes.
inline std::map<std::string, std::string> filesBelow(const fs::path& folder) {
  std::map<std::string, std::string> files;
  if (!fs::exists(folder)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    if (entry.is_regular_file()) files[fs::relative(entry.path(), folder).string()] = fileBytes(entry.path());
  return files;
}

// Runs `action` in a child process and kills it with SIGKILL after a random
// wait of up to `longest`. Gives whether the child was killed before it ended.
inline bool runAndKill(const std::function<void()>& action, std::chrono::microseconds longest, std::mt19937& random) {
  const pid_t child = ::fork();
  if (child < 0) {
    ADD_FAILURE() << "fork failed";
    return false;
  }
  if (child == 0) {
    try {
      action();
    } catch (...) {
      ::_exit(3);
    }
    ::_exit(0);
  }
  std::this_thread::sleep_for(std::chrono::microseconds(random() % (std::uint64_t(longest.count()) + 1)));
  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_FALSE(WIFEXITED(status) && WEXITSTATUS(status) != 0) << "the child failed on its own";
  return WIFSIGNALED(status);
}

// How long `action` takes, run once in this process.
inline std::chrono::microseconds timeOf(const std::function<void()>& action) {
  const auto start = std::chrono::steady_clock::now();
  action();
  const auto took = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
  return std::max(took, std::chrono::microseconds(1));
}

}  // namespace qxtest
