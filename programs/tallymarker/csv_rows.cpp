#include "csv_rows.h"

#include <strings.h>

#include <algorithm>

#include "input_error.h"
#include "input_text.h"

namespace interchange {

std::optional<Row> RowReader::next(int &line) {
  if (at_ >= text_.size()) return {};
  line = line_;
  // Rows are as wide as the one before them, as a rule.
  Row row;
  row.reserve(fields_);
  row.emplace_back();
  while (at_ < text_.size()) {
    const char c = text_[at_];
    if (c == '"' && row.back().empty() && !quotedField_) {
      quoted(row.back());
    } else if (c == ',') {
      row.emplace_back();
      quotedField_ = false;
      ++at_;
    } else if (const std::size_t end = lineEndAt(text_, at_); end > 0) {
      at_ += end;
      ++line_;
      break;
    } else if (c == '"' || quotedField_) {
      throw InputError(line_, "a quote mark inside a field that is not quoted as a whole");
    } else {
      plain(row.back());
    }
  }
  quotedField_ = false;
  fields_ = row.size();
  return row;
}

// The run of characters up to the next comma, quote or line end, at once.
void RowReader::plain(std::string &field) {
  const auto ends = [](char c) { return c == ',' || c == '"' || c == '\r' || c == '\n'; };
  const auto from = text_.begin() + static_cast<std::ptrdiff_t>(at_);
  const auto to = std::find_if(from, text_.end(), ends);
  field.append(from, to);
  at_ += static_cast<std::size_t>(to - from);
}

void RowReader::quoted(std::string &field) {
  const int start = line_;
  for (++at_; at_ < text_.size(); ++at_) {
    const char c = text_[at_];
    if (lineEndAt(text_, at_) == 1) ++line_;
    if (c != '"') {
      field += c;
    } else if (at_ + 1 < text_.size() && text_[at_ + 1] == '"') {
      field += '"';
      ++at_;
    } else {
      ++at_;
      quotedField_ = true;
      return;
    }
  }
  throw InputError(start, "a quoted field is not closed");
}

int columnOf(const Row &header, const char *title) {
  int found = -1;
  for (std::size_t index = 0; index < header.size(); ++index)
    if (strcasecmp(std::string(trimBlanks(header[index])).c_str(), title) == 0)
      found = static_cast<int>(index);
  return found;
}

std::string csvField(const std::string &text) {
  std::string field;
  appendCsvField(field, text);
  return field;
}

void appendCsvField(std::string &row, const std::string &text) {
  const bool plain =
      std::none_of(text.begin(), text.end(),
                   [](char c) { return c == ',' || c == '"' || c == '\r' || c == '\n'; }) &&
      (text.empty() || (text.front() != ' ' && text.back() != ' '));
  if (plain) {
    row += text;
    return;
  }
  row += '"';
  for (char c : text) {
    if (c == '"') row += '"';
    row += c;
  }
  row += '"';
}

}  // namespace interchange
