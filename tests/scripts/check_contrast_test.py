#!/usr/bin/env python3
"""Cases of scripts/check-contrast on small drawn pictures: a label over light grass needs its outline, the
PNG reader undoes every row filter, and labels that cannot be seen are passed over rather than failed.

    python3 tests/scripts/check_contrast_test.py
"""

import importlib.machinery
import io
import json
import os
import struct
import tempfile
import types
import unittest
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPT = os.path.join(HERE, "..", "..", "scripts", "check-contrast")
# A script without the .py suffix: its loader is named, and it runs into a fresh module.
checker = types.ModuleType("check_contrast")
checker.__file__ = SCRIPT
importlib.machinery.SourceFileLoader("check_contrast", SCRIPT).exec_module(checker)

WHITE = (255, 255, 255)
BLACK = (0, 0, 0)
LIGHT_GRASS = (150, 205, 120)
DARK_GRASS = (40, 80, 30)
WING = (250, 250, 250)


def paeth(left, up, corner):
    p = left + up - corner
    pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
    return left if pa <= pb and pa <= pc else (up if pb <= pc else corner)


def write_png(path, rows, channels=4):
    """Rows of RGB tuples as a PNG, each row with the next of the five filters, so all are read back."""
    height, width = len(rows), len(rows[0])
    previous = bytes(width * channels)
    packed = b""
    for y, row in enumerate(rows):
        line = bytearray()
        for pixel in row:
            line += bytes(pixel) + (b"\xff" if channels == 4 else b"")
        kind = y % 5
        out = bytearray()
        for i, value in enumerate(line):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            guess = [0, left, up, (left + up) // 2, paeth(left, up, corner)][kind]
            out.append((value - guess) & 255)
        packed += bytes([kind]) + bytes(out)
        previous = bytes(line)

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    colour_type = 6 if channels == 4 else 2
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, colour_type, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(packed)))
        f.write(chunk(b"IEND", b""))


def draw_label(background, text, outline=None, outline_pixels=0, under=None):
    """A 60x30 picture of `background` with three bars of ink (a stand-in for glyph strokes) in a label's
    rectangle (10, 5, 40, 20); `outline` rings each bar `outline_pixels` wide; `under` paints the rectangle
    first, as the hero's wings behind a banner."""
    rows = [[background] * 60 for _ in range(30)]
    if under:
        for y in range(5, 25):
            for x in range(10, 50):
                rows[y][x] = under
    bars = [(14, 8, 4, 14), (26, 8, 4, 14), (38, 8, 4, 14)]
    if outline:
        for bx, by, bw, bh in bars:
            for y in range(by - outline_pixels, by + bh + outline_pixels):
                for x in range(bx - outline_pixels, bx + bw + outline_pixels):
                    rows[y][x] = outline
    for bx, by, bw, bh in bars:
        for y in range(by, by + bh):
            for x in range(bx, bx + bw):
                rows[y][x] = text
    return rows


def label_json(text, outline=BLACK, outline_pixels=0.0, alpha=1.0):
    return {
        "name": "Label",
        "text": "III",
        "rect": [10, 5, 40, 20],
        "color": [c / 255 for c in text] + [alpha],
        "outlineColor": [c / 255 for c in outline] + [alpha],
        "outlinePixels": outline_pixels,
    }


class CheckContrastTest(unittest.TestCase):
    def run_check(self, rows, label, channels=4):
        with tempfile.TemporaryDirectory() as folder:
            png = os.path.join(folder, "shot.png")
            labels = os.path.join(folder, "labels.json")
            write_png(png, rows, channels)
            with open(labels, "w") as f:
                json.dump([label], f)
            out = io.StringIO()
            failed = checker.check(png, labels, out)
            return failed, out.getvalue()

    def test_labels_pass_or_fail_by_what_surrounds_their_ink(self):
        cases = [
            # name, picture, label, fails
            ("white on light grass, no outline", draw_label(LIGHT_GRASS, WHITE), label_json(WHITE), True),
            ("white on light grass, black outline", draw_label(LIGHT_GRASS, WHITE, BLACK, 2),
             label_json(WHITE, BLACK, 2.0), False),
            ("white on dark grass, no outline", draw_label(DARK_GRASS, WHITE), label_json(WHITE), False),
            ("black on light grass, no outline", draw_label(LIGHT_GRASS, BLACK), label_json(BLACK), False),
            ("white banner over white wings", draw_label(DARK_GRASS, WHITE, under=WING), label_json(WHITE), True),
            ("white banner over white wings, outlined", draw_label(DARK_GRASS, WHITE, BLACK, 2, under=WING),
             label_json(WHITE, BLACK, 2.0), False),
            ("an outline of the grass's own shade", draw_label(LIGHT_GRASS, WHITE, (160, 215, 130), 2),
             label_json(WHITE, (160, 215, 130), 2.0), True),
        ]
        for name, rows, label, fails in cases:
            with self.subTest(name):
                failed, report = self.run_check(rows, label)
                self.assertEqual(failed, 1 if fails else 0, report)
                self.assertIn("FAIL" if fails else "ok:", report)

    def test_labels_that_cannot_be_seen_are_passed_over(self):
        cases = [
            ("fading", draw_label(LIGHT_GRASS, WHITE), label_json(WHITE, alpha=0.5)),
            ("covered by a panel", [[DARK_GRASS] * 60 for _ in range(30)], label_json(WHITE)),
        ]
        for name, rows, label in cases:
            with self.subTest(name):
                failed, report = self.run_check(rows, label)
                self.assertEqual(failed, 0, report)
                self.assertIn("not measured", report)

    def test_the_reader_returns_the_drawn_pixels_for_every_row_filter(self):
        rows = [[((x * 37 + y * 11) % 256, (x * y) % 256, (255 - x * 5) % 256) for x in range(23)]
                for y in range(17)]
        for channels in (3, 4):
            with self.subTest(channels=channels), tempfile.TemporaryDirectory() as folder:
                png = os.path.join(folder, "shot.png")
                write_png(png, rows, channels)
                width, height, read = checker.read_png(png)
                self.assertEqual((width, height), (23, 17))
                self.assertEqual(read, rows)

    def test_contrast_ratio_matches_the_reference_values(self):
        cases = [(WHITE, BLACK, 21.0), (WHITE, WHITE, 1.0), ((118, 118, 118), WHITE, 4.54)]
        for a, b, ratio in cases:
            with self.subTest(a=a, b=b):
                self.assertAlmostEqual(checker.contrast(a, b), ratio, places=2)


if __name__ == "__main__":
    unittest.main()
