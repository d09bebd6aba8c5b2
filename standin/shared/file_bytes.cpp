#include "file_bytes.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <utility>

namespace tallyhost {

FileBytes::~FileBytes() {
  ::operator delete(start_);
}

FileBytes::FileBytes(FileBytes &&other) noexcept
    : start_(std::exchange(other.start_, nullptr)),
      size_(std::exchange(other.size_, 0)),
      room_(std::exchange(other.room_, 0)) {}

FileBytes &FileBytes::operator=(FileBytes &&other) noexcept {
  FileBytes gone(std::move(*this));
  std::swap(start_, other.start_);
  std::swap(size_, other.size_);
  std::swap(room_, other.room_);
  return *this;
}

// A file that grows while it is read doubles the room, so that its bytes are
// copied a few times at most.
void FileBytes::resize(std::size_t size) {
  if (size > room_) {
    const std::size_t room = std::max(size, room_ * 2);
    auto *start = static_cast<char *>(::operator new(room));
    if (size_ > 0) std::memcpy(start, start_, size_);
    ::operator delete(start_);
    start_ = start;
    room_ = room;
  }
  size_ = size;
}

}  // namespace tallyhost
