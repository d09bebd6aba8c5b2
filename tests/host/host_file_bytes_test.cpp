// A file read into room that is not filled first: the same bytes, stamp and
// refusals as a file read into a string, and room that keeps its bytes as
// it grows.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "file_bytes.h"
#include "whole_file.h"

namespace {

namespace fs = std::filesystem;

// Reads files into a FileBytes and checks the result against the same read into a std::string,
// which serves as the reference for contents, stamp and error text. The fixture writes its inputs
// into a temporary folder named after the process and removes it after each test. The last test
// needs no file: it resizes a FileBytes through a run of sizes beside a string that mirrors it,
// then moves it out and back.
class FileBytesRead : public testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("host_file_bytes_" + std::to_string(::getpid()));
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  std::string write(const std::string &name, const std::string &bytes) {
    const fs::path path = dir / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
  }

  fs::path dir;
};

// 7 and 256 share no factor, so the pattern takes all 256 byte values, zero included, before it
// repeats: index 37 gives 259 % 256 = 3.
std::string bytesOfEveryValue(std::size_t size) {
  std::string bytes(size, '\0');
  for (std::size_t at = 0; at < size; ++at) bytes[at] = static_cast<char>(at * 7 % 256);
  return bytes;
}

TEST_F(FileBytesRead, ReadsWhatAStringReadsWithItsStamp) {
  // The explicit length 5 keeps the zero byte inside the third text; built from the literal alone,
  // the string would end after "a".
  const std::string contents[] = {"", "\xEF\xBB\xBFLWSC\r3\r", std::string("a\0b\r\n", 5),
                                  bytesOfEveryValue(3 << 20)};
  for (const std::string &content : contents) {
    const std::string path = write("file.lws", content);
    tallyhost::FileBytes bytes;
    std::string text;
    std::string error;
    tallyhost::FileStamp stamp;
    tallyhost::FileStamp stringStamp;
    ASSERT_TRUE(tallyhost::readWholeFile(path, "scene file", bytes, error, &stamp)) << error;
    ASSERT_TRUE(tallyhost::readWholeFile(path, "scene file", text, error, &stringStamp));
    EXPECT_EQ(bytes.text(), content) << content.size() << " bytes";
    EXPECT_EQ(text, content);
    EXPECT_EQ(stamp, stringStamp);
  }
}

TEST_F(FileBytesRead, RefusesWhatAStringRefusesAndKeepsWhatItHeld) {
  const std::string paths[] = {dir.string(), (dir / "missing.lws").string()};
  for (const std::string &path : paths) {
    tallyhost::FileBytes bytes;
    // The bytes that resize adds have no set value, so the test writes byte 0 and later compares
    // that one alone.
    bytes.resize(3);
    bytes.data()[0] = 'k';
    std::string text = "kept";
    std::string error;
    std::string stringError;
    EXPECT_FALSE(tallyhost::readWholeFile(path, "scene file", bytes, error));
    EXPECT_FALSE(tallyhost::readWholeFile(path, "scene file", text, stringError));
    EXPECT_EQ(error, stringError);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(bytes.size(), 3u);
    EXPECT_EQ(bytes.text()[0], 'k');
  }
}

TEST(FileBytes, GrowingAndShrinkingKeepTheBytesHeld) {
  tallyhost::FileBytes bytes;
  std::string held;
  for (std::size_t size : {1, 5, 6, 100, 70000, 3, 200000}) {
    // The number of bytes that must survive this step: 100 when growing to 70000, 3 when shrinking
    // from there. The loop below fills just the bytes after them.
    const std::size_t kept = std::min(size, held.size());
    bytes.resize(size);
    held.resize(kept);
    for (std::size_t at = kept; at < size; ++at) {
      bytes.data()[at] = static_cast<char>('a' + at % 26);
      held += static_cast<char>('a' + at % 26);
    }
    ASSERT_EQ(bytes.text(), held) << size;
  }
  tallyhost::FileBytes moved = std::move(bytes);
  EXPECT_EQ(moved.text(), held);
  EXPECT_EQ(bytes.size(), 0u);  // the moved-from room is empty
  bytes = std::move(moved);
  EXPECT_EQ(bytes.text(), held);
}

}  // namespace
