// Rows of comma-separated values (RFC 4180): fields split at commas, a
// field quoted as a whole with double quotes (a quote inside doubled) may
// hold commas and line breaks; rows end with LF, CRLF or a lone CR.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace interchange {

// A row's fields, read in place: views into the text, or into the reader's
// own copy of a quoted field that doubles a quote.
using Row = std::vector<std::string_view>;

class RowReader {
 public:
  explicit RowReader(std::string_view text) : text_(text) {}

  // The next row and the line it starts on; false at the end of the text.
  // The row's fields stay valid until the next call.
  bool next(Row &row, int &line);

 private:
  std::string_view plain();
  std::string_view quoted();

  std::string_view text_;
  std::size_t at_ = 0;
  int line_ = 1;
  std::deque<std::string> unquoted_;  // of the row read last; a deque keeps them in place
};

// The index of the header's column of that title, in any case and with
// blanks around it; the last such column, or -1 for none.
int columnOf(const Row &header, const char *title);

// The field as a row holds it: quoted when it holds a comma, quote, line
// break or blank at either end.
std::string csvField(const std::string &text);
// The same field put at the end of `row`.
void appendCsvField(std::string &row, const std::string &text);

}  // namespace interchange
