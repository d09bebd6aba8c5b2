#include "text_output.h"

#include <algorithm>

namespace tallyhost {

TextOutput::TextOutput(std::size_t capacity, Drain drain)
    : buffer_(capacity, '\0'), drain_(std::move(drain)) {}

void TextOutput::reserve(std::size_t size) {
  if (!drain_ && size > buffer_.size()) buffer_.resize(size);
}

bool TextOutput::flush() {
  if (failed_ || !drain_ || used_ == 0) return !failed_;
  failed_ = !drain_(std::string_view(buffer_).substr(0, used_));
  used_ = 0;
  return !failed_;
}

std::string TextOutput::take() {
  buffer_.resize(used_);
  used_ = 0;
  return std::move(buffer_);
}

// Without a drain the buffer grows.  With one, a text as large as the
// buffer goes to the drain as it is, not through it.
void TextOutput::spill(std::string_view text) {
  if (!drain_) {
    buffer_.resize(std::max(buffer_.size() * 2, used_ + text.size()));
    return append(text);
  }
  if (!flush()) return;
  if (text.size() < buffer_.size())
    append(text);
  else
    failed_ = !drain_(text);
}

}  // namespace tallyhost
