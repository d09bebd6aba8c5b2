"""Prints the number of clips OpenTimelineIO reads from a file ("clips N"),
then its markers, one a line: NAME<TAB>SECONDS ON THE TIMELINE<TAB>COLOUR,
in time order.  An edit list is read at the rate given after the file."""
import sys

import opentimelineio as otio


def markers_of(timeline):
    found = [(m, m.marked_range.start_time) for m in timeline.tracks.markers]
    for track in timeline.tracks:
        for marker in track.markers:
            found.append((marker, marker.marked_range.start_time))
        for clip in track.find_clips():
            for marker in clip.markers:
                found.append((marker, clip.transformed_time(marker.marked_range.start_time,
                                                            timeline.tracks)))
    return found


def main():
    options = {"rate": float(sys.argv[2])} if len(sys.argv) > 2 else {}
    timeline = otio.adapters.read_from_file(sys.argv[1], **options)
    print(f"clips {len(list(timeline.find_clips()))}")
    lines = [(time.to_seconds(), marker.name, marker.color)
             for marker, time in markers_of(timeline)]
    for seconds, name, colour in sorted(lines, key=lambda line: line[0]):
        print(f"{name}\t{round(seconds, 9):g}\t{colour}")


main()
