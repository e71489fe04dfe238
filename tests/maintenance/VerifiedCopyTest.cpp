// The verified copy and its content hash.

#include "VerifiedCopy.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <cstdio>
#include <random>

#include "IoError.h"
#include "MaintenanceTestSupport.h"
#include "Sha256.h"

namespace qxtest {
namespace {

// Hashes the string's bytes viewed as unsigned bytes; the result is compared as 64 lowercase hex
// digits.
std::string hashOf(const std::string& text) {
  return qx::sha256Hex({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

TEST(Sha256, KnownDigests) {
  struct Case {
    std::string input;
    const char* digest;
  };
  // Inputs of 0, 3, 56 and a million bytes, each with its expected digest.
  const Case cases[] = {
      {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
       "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
      {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
  };
  for (const Case& c : cases) {
    // Each case is labelled by at most 20 characters, so the million-byte input is not printed.
    SCOPED_TRACE(c.input.substr(0, 20));
    EXPECT_EQ(hashOf(c.input), c.digest);
  }
}

// Against the system's own tool, across the lengths where the padding takes
// one block or two.
TEST(Sha256, AgreesWithSha256sum) {
  // Skips on systems without the sha256sum command.
  if (std::system("command -v sha256sum > /dev/null 2>&1") != 0) GTEST_SKIP() << "sha256sum missing";
  TempFolder folder;
  // A fixed seed gives the same bytes on every run.
  std::mt19937 random(7);
  // 55 and 119 bytes still leave room for the length in the last 64-byte block; 56 and 120 need
  // one more block.
  for (std::size_t length : {1u, 55u, 56u, 63u, 64u, 65u, 119u, 120u, 128u, 1000u, 70000u}) {
    SCOPED_TRACE(length);
    std::string bytes(length, '\0');
    // Keeps only the low byte of each 32-bit draw.
    for (char& c : bytes) c = char(random());
    const fs::path file = folder.path() / ("dati" + std::to_string(length));
    putFile(file, bytes);
    const std::string command = "sha256sum '" + file.string() + "'";
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_TRUE(pipe);
    char out[65] = {};
    // sha256sum prints the 64 hex digits first, then the file name, so only 64 characters are
    // read.
    ASSERT_EQ(std::fread(out, 1, 64, pipe), 64u);
    ::pclose(pipe);
    EXPECT_EQ(hashOf(bytes), std::string(out, 64));
  }
}

class VerifiedCopyTest : public ::testing::Test {
 protected:
  TempFolder folder;
  // Names a command line would split or run: the copy never builds one.
  fs::path source = folder.path() / "Disco USB & co; 'x'" / "OpzioneH" / "DBmain.rnd";
  fs::path destination = folder.path() / "Cartella di lavoro" / "DBmain.rnd";
};

TEST_F(VerifiedCopyTest, CopiesTheBytesAndTheModificationTimeAndLeavesNoTemporaryFile) {
  putFile(source, "nuova base\r\n");
  putFile(destination, "vecchia base, piu' lunga\r\n");
  // Access time first, then modification time; the nanoseconds check that the copy keeps the time
  // at full precision.
  struct timespec times[2] = {{1600000000, 0}, {1600000000, 123456789}};
  ASSERT_EQ(::utimensat(AT_FDCWD, source.c_str(), times, 0), 0);

  const qx::CopiedFile copied = qx::copyFileVerified(source, destination);
  // "nuova base" is 10 bytes, plus CR LF makes 12.
  EXPECT_EQ(copied.size, 12u);
  EXPECT_EQ(copied.sha256, hashOf("nuova base\r\n"));
  EXPECT_EQ(fileBytes(destination), "nuova base\r\n");
  struct stat st {};
  ASSERT_EQ(::stat(destination.c_str(), &st), 0);
  EXPECT_EQ(st.st_mtim.tv_sec, 1600000000);
  EXPECT_EQ(st.st_mtim.tv_nsec, 123456789);
  // Only the destination is left in its folder, so no temporary file remains.
  EXPECT_EQ(filesBelow(destination.parent_path()).size(), 1u);
}

TEST_F(VerifiedCopyTest, AFailedCopyLeavesTheDestinationAsItWas) {
  putFile(source, std::string(200000, 'n'));
  putFile(destination, "vecchia base\r\n");
  {
    // While `full` is in scope the 200000-byte copy must throw IoError.
    FileSizeLimit full(100000);
    EXPECT_THROW(qx::copyFileVerified(source, destination), qx::IoError);
  }
  EXPECT_EQ(fileBytes(destination), "vecchia base\r\n");
  // The old destination survives and no partial file is left beside it.
  EXPECT_EQ(filesBelow(destination.parent_path()).size(), 1u);

  try {
    qx::copyFileVerified(folder.path() / "manca.rnd", destination);
    ADD_FAILURE() << "a missing source copied";
  } catch (const qx::IoError& error) {
    // A missing source is reported as FileNotFound with the source's path.
    EXPECT_EQ(error.code(), qx::IoErrorCode::FileNotFound);
    EXPECT_EQ(error.file(), (folder.path() / "manca.rnd").string());
  }
  // A folder as the source also throws and leaves the destination unchanged.
  EXPECT_THROW(qx::copyFileVerified(source.parent_path(), destination), qx::IoError);  // a folder
  EXPECT_EQ(fileBytes(destination), "vecchia base\r\n");
}

}  // namespace
}  // namespace qxtest
