// Text handed on in pieces of a bounded size: gathered in a buffer that goes
// to its drain (a file, say) whenever it fills, so that a text of any size
// is written from a buffer of one size.  Without a drain the text is
// gathered whole, for a caller that wants it as one string.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace tallyhost {

class TextOutput {
 public:
  // False stops the output: whatever follows is let go.
  using Drain = std::function<bool(std::string_view bytes)>;

  TextOutput() = default;
  TextOutput(std::size_t capacity, Drain drain);

  void append(std::string_view text) {
    if (text.size() > buffer_.size() - used_) return spill(text);
    std::char_traits<char>::copy(buffer_.data() + used_, text.data(), text.size());
    used_ += text.size();
  }
  // What is gathered goes to the drain; false once a drain has failed.
  bool flush();
  bool failed() const { return failed_; }
  // The text gathered without a drain.
  std::string take();

 private:
  void spill(std::string_view text);

  // Filled up to used_: appending copies into it without a check of its own.
  std::string buffer_;
  std::size_t used_ = 0;
  Drain drain_;
  bool failed_ = false;
};

}  // namespace tallyhost
