// Room for a file's bytes that is not filled before they are read into it:
// a large file's room is touched once, by the read, not first by zeros.
#pragma once

#include <cstddef>
#include <string_view>

namespace tallyhost {

class FileBytes {
 public:
  FileBytes() = default;
  ~FileBytes();
  FileBytes(FileBytes &&other) noexcept;
  FileBytes &operator=(FileBytes &&other) noexcept;
  FileBytes(const FileBytes &) = delete;
  FileBytes &operator=(const FileBytes &) = delete;

  char *data() { return start_; }
  std::size_t size() const { return size_; }
  std::string_view text() const { return {start_, size_}; }
  // Grows, keeping the bytes (the new ones are not set), or shrinks;
  // std::bad_alloc when the memory cannot be had.
  void resize(std::size_t size);

 private:
  char *start_ = nullptr;
  std::size_t size_ = 0;
  std::size_t room_ = 0;
};

}  // namespace tallyhost
