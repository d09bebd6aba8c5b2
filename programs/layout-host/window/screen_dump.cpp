/*
 * Turns a signal into a flag that the program polls, and writes the state of the window as a
 * picture with a text file of one fact per line. writeScreenDump encodes the picture in memory,
 * builds the text with layoutText, writes both under temporary names and then renames them. The
 * text takes its positions from the same functions that serve the timeline strip and the marker
 * lane, so it follows their geometry without a copy of it.
 */
#include "window/screen_dump.h"

#include <cmath>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>

#include "window/marker_lane.h"
#include "window/panel_frames.h"
#include "png_file.h"

namespace layouthost {

namespace {

using tallytoolkit::Rect;

// The handler does no more than set this flag, as allocating or writing files is not allowed
// inside a signal handler; the work waits until dumpRequested() is polled. The type is the one the
// language lets a handler write.
volatile std::sig_atomic_t dumpAsked = 0;

void askForDump(int) {
  dumpAsked = 1;
}

std::string rectText(const tallytoolkit::Rect &rect) {
  return std::to_string(rect.x) + " " + std::to_string(rect.y) + " " + std::to_string(rect.width) +
         " " + std::to_string(rect.height);
}

int controlAttribute(PanelControl *control, int32_t attribute) {
  ControlValue value{};
  value.kind = VALUE_INTEGER;
  control->get(control, attribute, &value);
  return value.value.integer;
}

// "control N x y width height" in panel coordinates, for each control.
void writeControls(std::ostream &out, tallytoolkit::Toolkit &toolkit, PanelId panel) {
  // The number of controls is not asked for: "#1", "#2" and so on are looked up until one is not
  // found, so a gap in the numbering would end the list.
  for (int number = 1;; ++number) {
    PanelControl *control = toolkit.findControl(panel, "#" + std::to_string(number));
    if (control == nullptr) return;
    out << "control " << number << ' ' << controlAttribute(control, CONTROL_ATTR_X) << ' '
        << controlAttribute(control, CONTROL_ATTR_Y) << ' '
        << controlAttribute(control, CONTROL_ATTR_WIDTH) << ' '
        << controlAttribute(control, CONTROL_ATTR_HEIGHT) << '\n';
  }
}

// "group NAME" and "marker X FRAME LABEL" for each marker of the slider,
// with the label it shows ("-" for none).
void writeMarkers(std::ostream &out, const ScreenDump &dump) {
  if (dump.timeline.markers == nullptr || !dump.timeline.markers->present) return;
  out << "group " << dump.timeline.markers->groupName << '\n';
  const OutsideMarkers outside = markersOutside(dump.timeline);
  out << "outside " << outside.before << ' ' << outside.after << '\n';
  const Rect track = sliderTrack(dump.layout.timeline);
  // Labels and markers are walked together in one pass. A label is used up when its marker index
  // equals the current one, so this relies on labels coming in marker order; a marker without a
  // label leaves the label waiting for a later one.
  const auto labels = markerLabels(dump.layout.timeline, dump.timeline);
  auto label = labels.begin();
  const auto &markers = dump.timeline.markers->markers;
  for (size_t index = 0; index < markers.size(); ++index) {
    out << "marker " << std::lround(xOfFrame(track, dump.timeline, markers[index].frame)) << ' '
        << markers[index].frame << ' ';
    if (label != labels.end() && label->marker == index) {
      out << label->x << ' ' << label->width << ' ' << label->text << '\n';
      ++label;
    } else {
      out << "-\n";
    }
  }
}

std::string layoutText(const ScreenDump &dump) {
  std::ostringstream out;
  out << "window " << dump.layout.width() << ' ' << dump.layout.height() << '\n';
  out << "desktop " << rectText(dump.layout.desktop) << '\n';
  out << "track " << rectText(sliderTrack(dump.layout.timeline)) << ' ' << dump.timeline.first()
      << ' ' << dump.timeline.last() << '\n';
  out << "lane " << rectText(markerLane(dump.layout.timeline)) << '\n';
  out << "others " << rectText(otherGroupsLane(dump.layout.timeline)) << '\n';
  out << "framebox " << rectText(frameBox(dump.layout.timeline)) << '\n';
  writeMarkers(out, dump);
  // The index is used as it comes: a caller that passes 0 or more must also pass markers that hold
  // that index.
  if (dump.tipMarker >= 0)
    out << "tip " << dump.timeline.markers->markers[static_cast<size_t>(dump.tipMarker)].frame
        << '\n';
  out << "prompt " << rectText(dump.layout.commandLine) << " \"" << dump.promptText << "\"\n";
  out << "log " << rectText(dump.layout.log) << ' ' << dump.logTop << '\n';
  out << "keys " << dump.keyboardOwner << '\n';
  out << "keysnote " << rectText(dump.keysNote) << '\n';
  out << "drawn " << dump.framesDrawn << " reads " << dump.sceneReads << '\n';
  for (const PanelFrame &frame : openPanelFrames(dump.toolkit, dump.layout.desktop)) {
    out << "panel " << rectText(frame.content) << " title " << rectText(frame.titleBar) << " close "
        << rectText(frame.closeBox) << " \"" << dump.toolkit.title(frame.panel) << "\"\n";
    writeControls(out, dump.toolkit, frame.panel);
  }
  return out.str();
}

// A dump is asked for after every step of a test and read at once: it is
// written without the flushes to the disk that a scene's save makes, which
// a busy disk can hold up for many seconds.
bool writeQuickly(const std::string &path, std::string_view bytes, std::string &error) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes what is still buffered and can itself fail, so the state is tested only
  // afterwards; a failed open or write is still recorded in it by then.
  file.close();
  if (file) return true;
  error = "cannot write " + path;
  return false;
}

}  // namespace

void watchDumpSignal() {
  // Before this call SIGUSR1 has its default action, which ends the process, so it must run before
  // a dump is asked for.
  std::signal(SIGUSR1, askForDump);
}

bool dumpRequested() {
  // Asking clears the flag, so several signals between two calls lead to one dump.
  const bool asked = dumpAsked != 0;
  dumpAsked = 0;
  return asked;
}

bool writeScreenDump(const ScreenDump &dump, const std::string &path, std::string &error) {
  const std::string layoutPath = path + ".layout";
  std::string picture;
  if (!tallytoolkit::encodePng(dump.frame, tallytoolkit::PngPacking::quick, picture, error)) {
    error = "cannot write " + path + ": " + error;
    return false;
  }
  if (!writeQuickly(layoutPath + ".part", layoutText(dump), error) ||
      !writeQuickly(path + ".part.png", picture, error))
    return false;
  std::error_code failure;
  // Both temporary files are complete by now. When the layout's rename fails the picture's is not
  // tried, so a new picture does not appear beside an old layout.
  std::filesystem::rename(layoutPath + ".part", layoutPath, failure);
  if (!failure) std::filesystem::rename(path + ".part.png", path, failure);
  if (failure) error = "cannot write " + path + ": " + failure.message();
  return !failure;
}

}  // namespace layouthost
