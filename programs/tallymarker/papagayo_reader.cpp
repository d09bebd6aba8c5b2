// A lip-sync drawing tool's project (.pgo): the line "lipsync version 1",
// the sound file, the frame rate, the sound's length in frames, the number
// of voices; then each voice's name, text and number of phrases, each
// phrase's text, start and end frames and number of words, each word as
// "TEXT START END PHONEMES" and each phoneme as "FRAME PHONEME".  Lines are
// indented with tabs; frames count from 0 at the project's rate.  Each
// phoneme is a marker at its frame named by the phoneme; with --words each
// word is one too, at its start frame with its length.
#include "formats.h"
#include "input_error.h"
#include "input_text.h"
#include "number_text.h"
#include "quoted_value.h"

namespace interchange {

namespace {

class ProjectReader {
 public:
  explicit ProjectReader(std::string_view text) : lines_(splitLines(text)) {}

  void read(ImportedMarkers &imported, const ReaderOptions &options) {
    if (lines_.empty() || trimBlanks(lines_[0]) != "lipsync version 1")
      throw InputError(1, "a project begins with the line \"lipsync version 1\"");
    next_ = 3;  // past the sound file
    const double rate = decimal("the frame rate");
    if (!(rate > 0)) throw InputError(number(), "the frame rate is not above 0");
    imported.framesPerSecond = rate;
    count("the sound's length in frames");
    for (long voices = count("the number of voices"); voices > 0; --voices) {
      next_ += 2;  // its name and text
      for (long phrases = count("the number of phrases"); phrases > 0; --phrases) {
        next_ += 3;  // its text, start and end frames
        for (long words = count("the number of words"); words > 0; --words) word(imported, options);
      }
    }
  }

 private:
  std::string_view line(const char *what) {
    if (next_ > lines_.size())
      throw InputError(static_cast<int>(lines_.size()),
                       std::string("the project ends before ") + what);
    return trimBlanks(lines_[next_++ - 1]);
  }

  int number() const { return static_cast<int>(next_) - 1; }

  long wholeOf(std::string_view text, const char *what) const {
    const auto value = tallyhost::parseWholeNumber(text);
    if (!value || *value < 0)
      throw InputError(number(),
                       std::string(what) + " " + quotedValue(text) + " is not a whole number");
    return *value;
  }

  long count(const char *what) { return wholeOf(line(what), what); }

  double decimal(const char *what) {
    const std::string_view text = line(what);
    if (const auto value = readDecimal(text)) return *value;
    throw InputError(number(), std::string(what) + " " + quotedValue(text) + " is not a number");
  }

  // "TEXT START END PHONEMES", then its phonemes.
  void word(ImportedMarkers &imported, const ReaderOptions &options) {
    const std::string_view text = line("a word");
    const int at = number();
    std::vector<std::string_view> parts;
    std::string_view rest = text;
    for (int field = 0; field < 3; ++field) {
      const auto blank = rest.find_last_of(" \t");
      if (blank == std::string_view::npos)
        throw InputError(at, "a word line is TEXT START END PHONEMES, not " + quotedValue(text));
      parts.insert(parts.begin(), rest.substr(blank + 1));
      rest = trimBlanks(rest.substr(0, blank));
    }
    const long start = wholeOf(parts[0], "the word's start frame");
    const long end = wholeOf(parts[1], "the word's end frame");
    if (options.words) {
      ImportedMarker marker =
          markerAtFrame(static_cast<double>(start), blockName(std::string(rest)), at);
      if (end > start) marker.setLength(static_cast<double>(end - start));
      imported.markers.push_back(std::move(marker));
    }
    for (long phonemes = wholeOf(parts[2], "the word's number of phonemes"); phonemes > 0;
         --phonemes)
      phoneme(imported);
  }

  // "FRAME PHONEME".
  void phoneme(ImportedMarkers &imported) {
    const std::string_view text = line("a phoneme");
    const auto blank = text.find_first_of(" \t");
    if (blank == std::string_view::npos)
      throw InputError(number(), "a phoneme line is FRAME PHONEME, not " + quotedValue(text));
    const long frame = wholeOf(text.substr(0, blank), "the phoneme's frame");
    const std::string name = blockName(std::string(trimBlanks(text.substr(blank))));
    imported.markers.push_back(markerAtFrame(static_cast<double>(frame), name, number()));
  }

  std::vector<std::string_view> lines_;
  std::size_t next_ = 1;  // the number of the next line to read, from 1
};

}  // namespace

ImportedMarkers readPapagayo(std::string_view text, const ReaderOptions &options) {
  ImportedMarkers imported;
  ProjectReader(text).read(imported, options);
  return imported;
}

}  // namespace interchange
