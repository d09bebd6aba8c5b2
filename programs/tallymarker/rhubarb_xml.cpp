// The lip-sync tool's XML: the elements are read by a small scanner that
// knows tags, attributes in either quote, text, comments, the declaration
// and the five named character references and numeric ones; the cues are
// the mouthCue elements inside mouthCues inside rhubarbResult.
#include <cstdlib>
#include <map>
#include <optional>
#include <vector>

#include "frame_time.h"
#include "input_error.h"
#include "input_text.h"
#include "quoted_value.h"
#include "rhubarb_cues.h"

namespace interchange {

namespace {

using Attributes = std::map<std::string, std::string>;

// The character of a reference's name ("amp", "#233", "#xE9"), or none.
std::optional<std::string> character(std::string_view name) {
  static const std::pair<const char *, const char *> named[] = {
      {"amp", "&"}, {"lt", "<"}, {"gt", ">"}, {"quot", "\""}, {"apos", "'"}};
  for (const auto &[entity, text] : named)
    if (name == entity) return text;
  if (name.size() < 2 || name[0] != '#') return {};
  // Only a small x marks hexadecimal: "#xE9" reads E9 in base 16 as 233, the same character as
  // "#233".
  const bool hex = name[1] == 'x';
  const std::string digits(name.substr(hex ? 2 : 1));
  char *end = nullptr;
  const long code = std::strtol(digits.c_str(), &end, hex ? 16 : 10);
  // strtol must have used up all of digits. Surrogates are no characters of their own, and a
  // number too large for long comes back as LONG_MAX, which the upper bound refuses.
  if (digits.empty() || *end != '\0' || code <= 0 || code > 0x10FFFF ||
      (code >= 0xD800 && code < 0xE000))
    return {};
  std::string text;
  appendUtf8(text, static_cast<char32_t>(code));
  return text;
}

// The text with its character references replaced.
std::string decoded(std::string_view text, int line) {
  std::string out;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text[at] != '&') {
      out += text[at];
      continue;
    }
    // The name lies between & and the semicolon: in "a&lt;b" at is 1 and end is 4, so two
    // characters from 2 give "lt".
    const auto end = text.find(';', at);
    const auto found =
        end == std::string_view::npos ? std::nullopt : character(text.substr(at + 1, end - at - 1));
    if (!found)
      throw InputError(line, "the reference " + quotedValue(text.substr(at, end - at + 1)) +
                                 " is not a character");
    out += *found;
    // The loop's own step then passes the semicolon. What was put in is not scanned again, so
    // "&amp;lt;" becomes "&lt;" and not "<".
    at = end;
  }
  return out;
}

std::string_view trimmedSpace(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// Walks the text once with at_ as the cursor that the helpers move. open_ is the path of elements
// from the root to the innermost one; cueAttributes_, cueLine_ and content_ belong to the tag
// opened last and are used up when a mouthCue ends. text_ is only a view, so the caller's text
// must outlive the scanner.
class XmlScanner {
 public:
  explicit XmlScanner(std::string_view text) : text_(text) {}

  // The cues: each mouthCue's attributes and text, with its line.
  void read(ImportedMarkers &imported, const ReaderOptions &options) {
    while (at_ < text_.size()) {
      if (text_[at_] != '<') {
        const auto next = std::min(text_.find('<', at_), text_.size());
        // Appended, not assigned, because a comment inside a cue splits its text into two runs.
        content_ += text_.substr(at_, next - at_);
        // Tried before tag(), which would take "!--" or "?xml" for an element's name. The body is
        // empty because skipped() has already moved at_.
        at_ = next;
      } else if (skipped("<!--", "-->") || skipped("<?", "?>") || skipped("<!DOCTYPE", ">")) {
      } else {
        tag(imported, options);
      }
    }
    if (!open_.empty()) fail("the element <" + open_.back() + "> is not closed");
    if (!rooted_)
      throw InputError(0, "the document is not the lip-sync tool's XML: it has no <rhubarbResult>");
  }

 private:
  bool skipped(std::string_view begin, std::string_view end) {
    // A mismatch leaves at_ alone, so that the next form can be tried from the same place.
    if (text_.compare(at_, begin.size(), begin) != 0) return false;
    const auto found = text_.find(end, at_ + begin.size());
    if (found == std::string_view::npos) fail("a " + std::string(begin) + " that is not closed");
    at_ = found + end.size();
    return true;
  }

  [[noreturn]] void fail(const std::string &reason) const {
    throw InputError(lineAt(text_, at_), reason);
  }

  // Serves tags and attributes alike, and leaves at_ on the character that ended the name.
  std::string_view name() {
    const auto end = std::min(text_.find_first_of(" \t\r\n/>=", at_), text_.size());
    const std::string_view found = text_.substr(at_, end - at_);
    if (found.empty()) fail("a < that begins no tag");
    at_ = end;
    return found;
  }

  void blanks() { at_ = std::min(text_.find_first_not_of(" \t\r\n", at_), text_.size()); }

  Attributes attributes() {
    Attributes found;
    for (blanks(); at_ < text_.size() && text_[at_] != '>' && text_[at_] != '/'; blanks()) {
      const std::string key(name());
      blanks();
      // Looking one character ahead also refuses a text that ends right after the =.
      if (at_ + 1 >= text_.size() || text_[at_] != '=')
        fail("the attribute " + key + " has no value");
      ++at_;
      blanks();
      // The null character stands for the end of the text; it matches neither quote and so meets
      // the same error as an unquoted value.
      const char quote = at_ < text_.size() ? text_[at_] : '\0';
      const auto end =
          quote == '"' || quote == '\'' ? text_.find(quote, at_ + 1) : std::string_view::npos;
      if (end == std::string_view::npos) fail("the attribute " + key + " has no quoted value");
      found[key] = decoded(text_.substr(at_ + 1, end - at_ - 1), lineAt(text_, at_));
      at_ = end + 1;
    }
    return found;
  }

  // Reads one whole tag, then updates open_: an opening tag pushes its element, a closing one pops
  // it, and an empty one such as <x/> does both.
  void tag(ImportedMarkers &imported, const ReaderOptions &options) {
    // Taken before the cursor moves, so a tag spread over several lines is reported at its <.
    const int line = lineAt(text_, at_);
    ++at_;
    const bool closing = at_ < text_.size() && text_[at_] == '/';
    if (closing) ++at_;
    const std::string element(name());
    const Attributes found = closing ? Attributes() : attributes();
    const bool empty = at_ < text_.size() && text_[at_] == '/';
    if (empty) ++at_;
    if (at_ >= text_.size() || text_[at_] != '>') fail("the tag <" + element + " is not closed");
    ++at_;
    if (closing) {
      if (open_.empty() || open_.back() != element)
        fail("</" + element + "> closes no open <" + element + ">");
      // By now content_ holds the cue's text. This must come before pop_back(), as inCue() looks
      // at open_.
      if (inCue()) cue(imported, options);
      open_.pop_back();
      return;
    }
    // Set only while no element is open, so the answer holds for all that is nested below.
    if (open_.empty()) rooted_ = element == "rhubarbResult";
    open_.push_back(element);
    cueAttributes_ = found;
    cueLine_ = line;
    content_.clear();
    if (empty) {
      if (inCue()) cue(imported, options);
      open_.pop_back();
    }
  }

  // The size is tested before the indexes are used, and exactly 3 keeps out a mouthCue at any
  // other depth.
  bool inCue() const {
    return rooted_ && open_.size() == 3 && open_[1] == "mouthCues" && open_[2] == "mouthCue";
  }

  // An absent attribute gives no value, which cue() refuses for the start and accepts for the end;
  // one that is there but unreadable throws.
  std::optional<double> seconds(const char *attribute) const {
    const auto found = cueAttributes_.find(attribute);
    if (found == cueAttributes_.end()) return {};
    if (const auto value = readDecimal(trimBlanks(found->second))) return value;
    throw InputError(cueLine_, std::string("the ") + attribute + " " + quotedValue(found->second) +
                                   " is not a time in seconds");
  }

  void cue(ImportedMarkers &imported, const ReaderOptions &options) const {
    const auto start = seconds("start");
    if (!start) throw InputError(cueLine_, "a mouthCue has no start");
    // Decoded before it is trimmed, so a blank written as &#32; at either end goes too.
    const std::string text = decoded(content_, cueLine_);
    const std::string shape(trimmedSpace(text));
    if (shape.empty()) throw InputError(cueLine_, "a mouthCue names no mouth shape");
    addCue(imported, *start, seconds("end"), shape, options, cueLine_);
  }

  std::string_view text_;
  std::size_t at_ = 0;
  std::vector<std::string> open_;
  bool rooted_ = false;
  Attributes cueAttributes_;
  int cueLine_ = 0;
  std::string content_;
};

}  // namespace

ImportedMarkers readRhubarbXml(std::string_view text, const ReaderOptions &options) {
  ImportedMarkers imported;
  XmlScanner(text).read(imported, options);
  return imported;
}

}  // namespace interchange
