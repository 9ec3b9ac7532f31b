#!/usr/bin/python3
"""Draws the rich-text editor's fallback tool pictures (22 by 22 PNG files in
mac/), used where the desktop's icon theme has none. Standard library only;
run it again after changing a drawing and commit the pictures."""
import math
import os
import struct
import zlib

SIZE = 22
INK = (40, 40, 48, 255)
PAPER = (250, 250, 250, 255)


class Canvas:
    def __init__(self):
        self.px = [[(0, 0, 0, 0)] * SIZE for _ in range(SIZE)]

    def dot(self, x, y, colour):
        if 0 <= x < SIZE and 0 <= y < SIZE:
            self.px[y][x] = colour

    def rect(self, x0, y0, x1, y1, colour):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.dot(x, y, colour)

    def frame(self, x0, y0, x1, y1, fill, edge=INK):
        self.rect(x0, y0, x1, y1, edge)
        self.rect(x0 + 1, y0 + 1, x1 - 1, y1 - 1, fill)

    def line(self, x0, y0, x1, y1, colour, width=1):
        steps = max(abs(x1 - x0), abs(y1 - y0), 1)
        for i in range(steps + 1):
            x = x0 + (x1 - x0) * i / steps
            y = y0 + (y1 - y0) * i / steps
            for dx in range(width):
                for dy in range(width):
                    self.dot(int(round(x)) + dx, int(round(y)) + dy, colour)

    def ring(self, cx, cy, r, colour):
        for a in range(0, 360, 4):
            self.dot(int(round(cx + r * math.cos(math.radians(a)))),
                     int(round(cy + r * math.sin(math.radians(a)))), colour)

    def glyph(self, rows, x0, y0, scale, colour, slant=0.0):
        for j, row in enumerate(rows):
            shift = int(round((len(rows) - j) * slant))
            for i, c in enumerate(row):
                if c == '#':
                    self.rect(x0 + shift + i * scale, y0 + j * scale,
                              x0 + shift + i * scale + scale - 1, y0 + j * scale + scale - 1, colour)

    def png(self, path):
        raw = b''.join(b'\0' + b''.join(struct.pack('4B', *p) for p in row) for row in self.px)

        def chunk(kind, data):
            body = kind + data
            return struct.pack('>I', len(data)) + body + struct.pack('>I', zlib.crc32(body) & 0xffffffff)

        header = struct.pack('>IIBBBBB', SIZE, SIZE, 8, 6, 0, 0, 0)
        with open(path, 'wb') as out:
            out.write(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header)
                      + chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b''))


def page(c, x0=4, y0=2, x1=17, y1=19):
    c.frame(x0, y0, x1, y1, PAPER)
    c.rect(x1 - 4, y0, x1, y0 + 4, (0, 0, 0, 0))
    c.line(x1 - 4, y0, x1, y0 + 4, INK)
    c.line(x1 - 4, y0, x1 - 4, y0 + 4, INK)
    c.line(x1 - 4, y0 + 4, x1, y0 + 4, INK)


def text_lines(c, widths_and_offsets):
    for n, (x0, x1) in enumerate(widths_and_offsets):
        y = 4 + n * 4
        c.rect(x0, y, x1, y + 1, INK)


def arrow(c, pointing_left):
    blue = (40, 90, 200, 255)
    if pointing_left:
        c.line(5, 11, 17, 11, blue, 2)
        c.line(5, 11, 10, 6, blue, 2)
        c.line(5, 11, 10, 16, blue, 2)
    else:
        c.line(4, 11, 16, 11, blue, 2)
        c.line(16, 11, 11, 6, blue, 2)
        c.line(16, 11, 11, 16, blue, 2)


GLYPHS = {
    'B': ['####.', '#...#', '#...#', '####.', '#...#', '#...#', '####.'],
    'I': ['###', '.#.', '.#.', '.#.', '.#.', '.#.', '###'],
    'U': ['#...#', '#...#', '#...#', '#...#', '#...#', '#...#', '.###.'],
}


def draw(name):
    c = Canvas()
    if name == 'filenew':
        page(c)
    elif name == 'fileopen':
        c.frame(2, 5, 10, 9, (230, 190, 60, 255))
        c.frame(2, 8, 19, 18, (240, 200, 70, 255))
    elif name == 'filesave':
        c.frame(3, 3, 18, 18, (50, 90, 180, 255))
        c.rect(6, 4, 15, 9, PAPER)
        c.rect(7, 13, 14, 18, (200, 200, 210, 255))
    elif name == 'fileprint':
        c.frame(6, 2, 15, 9, PAPER)
        c.frame(2, 8, 19, 16, (150, 150, 160, 255))
        c.frame(6, 14, 15, 20, PAPER)
    elif name == 'exportpdf':
        page(c)
        c.rect(5, 11, 16, 16, (200, 30, 30, 255))
    elif name == 'editundo':
        arrow(c, True)
    elif name == 'editredo':
        arrow(c, False)
    elif name == 'editcut':
        c.line(7, 2, 14, 13, INK, 2)
        c.line(14, 2, 7, 13, INK, 2)
        c.ring(6, 16, 3, (200, 30, 30, 255))
        c.ring(15, 16, 3, (200, 30, 30, 255))
    elif name == 'editcopy':
        c.frame(2, 2, 12, 14, PAPER)
        c.frame(8, 7, 19, 19, PAPER)
    elif name == 'editpaste':
        c.frame(3, 3, 17, 19, (160, 110, 60, 255))
        c.rect(7, 2, 13, 5, INK)
        c.frame(6, 7, 19, 20, PAPER)
    elif name == 'textbold':
        c.glyph(GLYPHS['B'], 4, 3, 2, INK)
        c.glyph(GLYPHS['B'], 5, 3, 2, INK)
    elif name == 'textitalic':
        c.glyph(GLYPHS['I'], 7, 3, 2, INK, slant=0.8)
    elif name == 'textunder':
        c.glyph(GLYPHS['U'], 6, 2, 2, INK)
        c.rect(4, 18, 17, 19, INK)
    elif name == 'textleft':
        text_lines(c, [(3, 18), (3, 12), (3, 18), (3, 12)])
    elif name == 'textcenter':
        text_lines(c, [(3, 18), (6, 15), (3, 18), (6, 15)])
    elif name == 'textright':
        text_lines(c, [(3, 18), (9, 18), (3, 18), (9, 18)])
    elif name == 'textjustify':
        text_lines(c, [(3, 18), (3, 18), (3, 18), (3, 18)])
    return c


NAMES = ['filenew', 'fileopen', 'filesave', 'fileprint', 'exportpdf', 'editundo', 'editredo',
         'editcut', 'editcopy', 'editpaste', 'textbold', 'textitalic', 'textunder', 'textleft',
         'textcenter', 'textright', 'textjustify']

if __name__ == '__main__':
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'mac')
    os.makedirs(folder, exist_ok=True)
    for name in NAMES:
        draw(name).png(os.path.join(folder, name + '.png'))
