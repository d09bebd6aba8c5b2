/*
 * Keeps the table of formats and answers from it: an exact-name lookup, lists of names for the
 * commands' usage errors, and the hand-over of a file's bytes to a row's reader. A row added to
 * the table shows in the lookup and the lists with no other change here.
 */
#include "formats.h"

#include "input_text.h"

namespace interchange {

const std::vector<Format> &formats() {
  // Built on the first call and constant after, so the pointers findFormat gives out stay good.
  static const std::vector<Format> all = {
      {"csv", readCsv, writeCsv, true, nullptr, false},
      {"json", readJson, writeJson, true, nullptr, false},
      {"audacity", readAudacity, writeAudacity, false, nullptr, false},
      {"rhubarb", readRhubarb, nullptr, false, nullptr, false},
      {"moho", readMoho, nullptr, false, nullptr, false},
      {"edl", readEdl, writeEdl, false, "01:00:00:00", false},
      {"otio", readOtio, writeOtio, false, nullptr, false},
      {"reaper", readReaper, writeReaper, false, nullptr, false},
      {"premiere", readPremiere, nullptr, false, "00:00:00:00", true},
      {"papagayo", readPapagayo, nullptr, false, nullptr, false},
  };
  return all;
}

ImportedMarkers readMarkers(const Format &format, std::string_view bytes,
                            const ReaderOptions &options) {
  // Without the mark, even a format that reads UTF-16 goes through utf8Text.
  if (format.readsUtf16 && hasUtf16Mark(bytes)) return format.read(utf8FromUtf16(bytes), options);
  return format.read(utf8Text(bytes), options);
}

const Format *findFormat(const std::string &name) {
  for (const Format &format : formats())
    if (name == format.name) return &format;
  return nullptr;
}

std::vector<std::string> formatNames(bool writable) {
  std::vector<std::string> names;
  for (const Format &format : formats())
    if (!writable || format.write) names.emplace_back(format.name);
  return names;
}

std::string formatList(bool writable) {
  const std::vector<std::string> names = formatNames(writable);
  std::string text;
  // Index 0 is tested before the last index, so a lone name gets no separator.
  for (std::size_t index = 0; index < names.size(); ++index)
    text += (index == 0 ? "" : index + 1 == names.size() ? " and " : ", ") + names[index];
  return text;
}

}  // namespace interchange
