#include "formats.h"

namespace interchange {

const std::vector<Format> &formats() {
  static const std::vector<Format> all = {
      {"csv", readCsv, writeCsv, true},
      {"json", readJson, writeJson, true},
      {"audacity", readAudacity, writeAudacity, false},
      {"rhubarb", readRhubarb, nullptr, false},
      {"moho", readMoho, nullptr, false},
      {"edl", readEdl, writeEdl, false},
      {"otio", readOtio, writeOtio, false},
      {"reaper", readReaper, writeReaper, false},
  };
  return all;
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
  for (std::size_t index = 0; index < names.size(); ++index)
    text += (index == 0 ? "" : index + 1 == names.size() ? " and " : ", ") + names[index];
  return text;
}

}  // namespace interchange
