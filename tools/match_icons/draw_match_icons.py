#!/usr/bin/env python3
"""Draws the match screen's small pictures in assets/graphics/icons: the yellow and the
red card of the team statistics and the team colour plate of the match title bar. The
plate is white inside a dark rim: the title bar tints its light pixels with the side's
colour and keeps the rim. Run it from anywhere; it rewrites the files.
"""
import os
import struct
import zlib


def chunk(kind, data):
    body = kind + data
    return struct.pack('>I', len(data)) + body + struct.pack('>I', zlib.crc32(body) & 0xFFFFFFFF)


def png(width, height, pixel):
    """pixel(x, y) gives (red, green, blue, alpha)."""
    raw = b''
    for y in range(height):
        raw += b'\0' + b''.join(bytes(pixel(x, y)) for x in range(width))
    header = struct.pack('>IIBBBBB', width, height, 8, 6, 0, 0, 0)
    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header) + chunk(b'IDAT', zlib.compress(raw, 9)) +
            chunk(b'IEND', b''))


def card(fill):
    """A card standing upright in a 15 by 15 square, with a darker edge."""
    edge = tuple(c * 3 // 5 for c in fill)

    def pixel(x, y):
        if x < 3 or x > 11 or y < 1 or y > 13:
            return (0, 0, 0, 0)
        if x in (3, 11) or y in (1, 13):
            return edge + (255,)
        return fill + (255,)

    return 15, 15, pixel


def plate():
    """A 24 by 24 plate: a white face in a one-pixel dark rim, its corners cut."""
    size = 24

    def pixel(x, y):
        corner = min(x, size - 1 - x) + min(y, size - 1 - y)
        if corner < 2:
            return (0, 0, 0, 0)
        if x in (0, size - 1) or y in (0, size - 1) or corner == 2:
            return (40, 40, 40, 255)
        return (255, 255, 255, 255)

    return size, size, pixel


def main():
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'assets', 'graphics', 'icons')
    pictures = {
        'yellow card.png': card((250, 214, 20)),
        'red card.png': card((214, 24, 24)),
        'team plate.png': plate(),
    }
    for name, (width, height, pixel) in pictures.items():
        with open(os.path.join(folder, name), 'wb') as out:
            out.write(png(width, height, pixel))


if __name__ == '__main__':
    main()
