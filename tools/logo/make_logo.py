#!/usr/bin/env python3
"""Draws TallyMarker's logo and writes it as the module's constant data.

The logo is 100 x 200 RGB: a strip of film with a tally of five marks across
it, the name below, and a timeline with marker flags at the foot.  Shapes are
anti-aliased by sampling each pixel 4 x 4 times.

    make_logo.py [--data module/about/logo_data.cpp] [--png logo.png] [--scale N]

With no options it rewrites module/about/logo_data.cpp next to this script's
repository root.  --png also writes a picture to look at (--scale enlarges it).
Python 3 standard library only.
"""

import argparse
import math
import pathlib
import struct
import zlib

WIDTH = 100
HEIGHT = 200
CHUNK_SIZE = 8192
SAMPLES = 4

BACKGROUND_TOP = (29, 53, 87)
BACKGROUND_BOTTOM = (16, 27, 48)
FILM = (17, 19, 23)
SPROCKET = (226, 231, 238)
FRAME_TOP = (92, 128, 166)
FRAME_BOTTOM = (54, 82, 118)
OUTLINE = (10, 13, 18)
TALLY = (255, 183, 3)
NAME = (241, 243, 246)
TIMELINE = (170, 182, 198)

GLYPHS = {
    "A": [".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"],
    "E": ["#####", "#....", "#....", "####.", "#....", "#....", "#####"],
    "K": ["#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"],
    "L": ["#....", "#....", "#....", "#....", "#....", "#....", "#####"],
    "M": ["#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"],
    "R": ["####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"],
    "T": ["#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."],
    "Y": ["#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."],
}


class Picture:
    def __init__(self):
        self.pixels = [[(0, 0, 0)] * WIDTH for _ in range(HEIGHT)]

    def blend(self, x, y, colour, coverage):
        if coverage <= 0 or not (0 <= x < WIDTH and 0 <= y < HEIGHT):
            return
        old = self.pixels[y][x]
        self.pixels[y][x] = tuple(o + (c - o) * coverage for o, c in zip(old, colour))

    def paint(self, inside, box, colour):
        """Covers each pixel of box by the share of its samples that inside() accepts."""
        left, top, right, bottom = (int(math.floor(v)) for v in box)
        for y in range(max(top, 0), min(bottom + 1, HEIGHT)):
            for x in range(max(left, 0), min(right + 1, WIDTH)):
                hits = 0
                for sy in range(SAMPLES):
                    for sx in range(SAMPLES):
                        if inside(x + (sx + 0.5) / SAMPLES, y + (sy + 0.5) / SAMPLES):
                            hits += 1
                self.blend(x, y, colour, hits / (SAMPLES * SAMPLES))

    def rounded_box(self, x, y, width, height, radius, colour):
        def inside(px, py):
            dx = max(x + radius - px, 0.0, px - (x + width - radius))
            dy = max(y + radius - py, 0.0, py - (y + height - radius))
            return dx * dx + dy * dy <= radius * radius

        self.paint(inside, (x, y, x + width, y + height), colour)

    def stroke(self, x1, y1, x2, y2, thickness, colour):
        """A line with round ends."""
        radius = thickness / 2
        length2 = (x2 - x1) ** 2 + (y2 - y1) ** 2

        def inside(px, py):
            t = ((px - x1) * (x2 - x1) + (py - y1) * (y2 - y1)) / length2
            t = min(1.0, max(0.0, t))
            dx = px - (x1 + t * (x2 - x1))
            dy = py - (y1 + t * (y2 - y1))
            return dx * dx + dy * dy <= radius * radius

        box = (min(x1, x2) - radius, min(y1, y2) - radius, max(x1, x2) + radius, max(y1, y2) + radius)
        self.paint(inside, box, colour)

    def triangle(self, points, colour):
        (ax, ay), (bx, by), (cx, cy) = points

        def side(px, py, x1, y1, x2, y2):
            return (x2 - x1) * (py - y1) - (y2 - y1) * (px - x1)

        def inside(px, py):
            s1 = side(px, py, ax, ay, bx, by)
            s2 = side(px, py, bx, by, cx, cy)
            s3 = side(px, py, cx, cy, ax, ay)
            return (s1 >= 0 and s2 >= 0 and s3 >= 0) or (s1 <= 0 and s2 <= 0 and s3 <= 0)

        xs = [ax, bx, cx]
        ys = [ay, by, cy]
        self.paint(inside, (min(xs), min(ys), max(xs), max(ys)), colour)

    def vertical_gradient(self, x, y, width, height, top_colour, bottom_colour):
        for row in range(y, y + height):
            t = (row - y) / max(height - 1, 1)
            colour = tuple(a + (b - a) * t for a, b in zip(top_colour, bottom_colour))
            for column in range(x, x + width):
                self.blend(column, row, colour, 1.0)

    def text(self, words, y, scale, gap, colour):
        """Block letters centred across the picture."""
        advance = 5 * scale + gap
        x = (WIDTH - (len(words) * advance - gap)) // 2
        for letter in words:
            for row, pattern in enumerate(GLYPHS[letter]):
                for column, cell in enumerate(pattern):
                    if cell == "#":
                        for dy in range(scale):
                            for dx in range(scale):
                                self.blend(x + column * scale + dx, y + row * scale + dy, colour, 1.0)
            x += advance

    def rgb_bytes(self):
        return bytes(
            max(0, min(255, int(round(channel))))
            for row in self.pixels
            for pixel in row
            for channel in pixel
        )


def draw_film(picture):
    left, right, bottom = 18, 82, 126
    picture.vertical_gradient(left, 0, right - left, bottom, FILM, FILM)
    for top in range(3, bottom - 6, 10):
        picture.rounded_box(22, top, 6, 6, 1.5, SPROCKET)
        picture.rounded_box(72, top, 6, 6, 1.5, SPROCKET)
    for top in range(5, bottom - 34, 41):
        picture.vertical_gradient(33, top, 34, 34, FRAME_TOP, FRAME_BOTTOM)


def draw_tally(picture):
    marks = [(x, 26, x, 100) for x in (32, 44, 56, 68)]
    slash = (20, 88, 80, 38)
    for thickness, colour in ((9, OUTLINE), (5, TALLY)):
        for mark in marks:
            picture.stroke(*mark, thickness, colour)
    picture.stroke(*slash, 9, OUTLINE)
    picture.stroke(*slash, 5, TALLY)


def draw_timeline(picture):
    line_y = 186
    picture.rounded_box(8, line_y, 84, 2, 1, TIMELINE)
    for x in range(10, 92, 8):
        tall = (x - 10) % 24 == 0
        picture.rounded_box(x - 0.5, line_y - (5 if tall else 3), 1, 5 if tall else 3, 0.5, TIMELINE)
    for x in (26, 50, 82):
        picture.stroke(x, line_y - 1, x, line_y - 13, 1.5, TALLY)
        picture.triangle(((x, line_y - 13), (x + 7, line_y - 10), (x, line_y - 7)), TALLY)


def draw_logo():
    picture = Picture()
    picture.vertical_gradient(0, 0, WIDTH, HEIGHT, BACKGROUND_TOP, BACKGROUND_BOTTOM)
    draw_film(picture)
    draw_tally(picture)
    picture.text("TALLY", 136, 2, 2, NAME)
    picture.text("MARKER", 156, 2, 2, NAME)
    draw_timeline(picture)
    return picture.rgb_bytes()


def write_data(data, path):
    chunks = [data[start:start + CHUNK_SIZE] for start in range(0, len(data), CHUNK_SIZE)]
    lines = [
        "// The logo's pixels, written by tools/logo/make_logo.py: edit the script, not this file.",
        '#include "about/logo_data.h"',
        "",
        "namespace tallymarker {",
        "",
        "namespace {",
        "",
    ]
    for index, chunk in enumerate(chunks):
        lines.append(f"const uint8_t logoChunk{index}[] = {{")
        for start in range(0, len(chunk), 16):
            lines.append("    " + " ".join(f"0x{byte:02x}," for byte in chunk[start:start + 16]))
        lines.append("};")
        size = "logoLastChunkSize" if index == len(chunks) - 1 else "logoChunkSize"
        lines.append(f"static_assert(sizeof(logoChunk{index}) == {size});")
        lines.append("")
    first = ", ".join(f"logoChunk{index}" for index in range(4))
    second = ", ".join(f"logoChunk{index}" for index in range(4, len(chunks)))
    lines += [
        "}  // namespace",
        "",
        f"const uint8_t *const logoChunks[logoChunkCount] = {{{first},",
        f"{' ' * 51}{second}}};",
        "",
        "}  // namespace tallymarker",
    ]
    path.write_text("\n".join(lines) + "\n")


def write_png(data, path, scale):
    rows = []
    for y in range(HEIGHT):
        row = bytearray()
        for x in range(WIDTH):
            row += data[(y * WIDTH + x) * 3:(y * WIDTH + x) * 3 + 3] * scale
        rows.extend([b"\x00" + bytes(row)] * scale)

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    header = struct.pack(">IIBBBBB", WIDTH * scale, HEIGHT * scale, 8, 2, 0, 0, 0)
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
    png += chunk(b"IDAT", zlib.compress(b"".join(rows), 9)) + chunk(b"IEND", b"")
    path.write_bytes(png)


def main():
    root = pathlib.Path(__file__).resolve().parents[2]
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--data", type=pathlib.Path, default=root / "module" / "about" / "logo_data.cpp")
    parser.add_argument("--png", type=pathlib.Path)
    parser.add_argument("--scale", type=int, default=1)
    options = parser.parse_args()
    data = draw_logo()
    assert len(data) == WIDTH * HEIGHT * 3
    write_data(data, options.data)
    if options.png:
        write_png(data, options.png, options.scale)


if __name__ == "__main__":
    main()
