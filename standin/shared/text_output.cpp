#include "text_output.h"

#include <utility>

namespace tallyhost {

TextOutput::TextOutput(std::size_t capacity, Drain drain)
    : buffer_(capacity, '\0'), drain_(std::move(drain)) {}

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

// Without a drain the buffer holds just the text and grows with it.  With
// one, a text as large as the buffer goes to the drain as it is, not
// through it.
void TextOutput::spill(std::string_view text) {
  if (!drain_) {
    buffer_.append(text);
    used_ = buffer_.size();
    return;
  }
  if (!flush()) return;
  if (text.size() < buffer_.size())
    append(text);
  else
    failed_ = !drain_(text);
}

}  // namespace tallyhost
