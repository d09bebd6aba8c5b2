#include "text_output.h"

namespace tallyhost {

TextOutput::TextOutput(std::size_t capacity, Drain drain)
    : capacity_(capacity), drain_(std::move(drain)) {
  buffer_.reserve(capacity);
}

bool TextOutput::flush() {
  if (failed_ || !drain_ || buffer_.empty()) return !failed_;
  failed_ = !drain_(buffer_);
  buffer_.clear();
  return !failed_;
}

// A text as large as the buffer goes to the drain as it is, not through it.
void TextOutput::spill(std::string_view text) {
  if (!flush()) return;
  if (text.size() < capacity_)
    buffer_.append(text);
  else
    failed_ = !drain_(text);
}

}  // namespace tallyhost
