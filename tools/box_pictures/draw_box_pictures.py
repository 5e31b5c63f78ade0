#!/usr/bin/env python3
"""Draws the box border masks of assets/graphics/borders, the grass texture of
assets/textures and the two pitch grasses of assets/graphics/textures.

A border mask is read by the tinted frame: its alpha and red bytes are 0, the green byte
is the shade (128 the tint itself, below darker, above lighter) and the blue byte equals
the green one where the band is fully covered; green one above blue is no coverage. The
pictures carry no gamma chunk, so the importer's gamma leaves the bytes as written here.
Each mask is two bands with a middle of two pixels that the frame stretches.
Run it from anywhere; it rewrites the files.
"""
import os
import struct
import zlib

# Pixels as the PNG stores them: red, green, blue, alpha.
CLEAR = (0, 1, 0, 0)


def covered(shade):
    return (0, shade, shade, 0)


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


def bevel(band, indented, right_only=False):
    """A raised frame (light top and left, dark bottom and right), sunken when indented."""
    size = 2 * band + 2

    def pixel(x, y):
        edges = {'top': y, 'left': x, 'bottom': size - 1 - y, 'right': size - 1 - x}
        edge = min(edges, key=lambda e: (edges[e], e in ('bottom', 'right')))
        depth = edges[edge]
        if depth >= band:
            return CLEAR
        if right_only and edge != 'right':
            return CLEAR
        step = depth * 60 // band
        light = edge in ('top', 'left')
        if indented:
            light = not light
        return covered(230 - step if light else 40 + step)

    return size, size, pixel


def grass():
    """Short vertical strokes of greens over a darker green, from a fixed generator."""
    size = 64
    state = [12345]

    def draw():
        state[0] = (state[0] * 1103515245 + 12345) & 0x7FFFFFFF
        return state[0] >> 16

    field = [[(46, 110, 40) for _ in range(size)] for _ in range(size)]
    for _ in range(900):
        x, y, length = draw() % size, draw() % size, 2 + draw() % 4
        shade = draw() % 40
        for k in range(length):
            field[(y + k) % size][x] = (60 + shade // 2, 130 + shade, 50 + shade // 3)
    return size, size, lambda x, y: field[y][x] + (255,)


def pitch_grass(seed, shades):
    """A small scatter of a few greens; a pitch paints each of its pixels from a random
    one, so only the colours and their shares matter."""
    size = 8
    state = [seed]

    def draw():
        state[0] = (state[0] * 1103515245 + 12345) & 0x7FFFFFFF
        return state[0] >> 16

    field = [[shades[draw() % len(shades)] for _ in range(size)] for _ in range(size)]
    return size, size, lambda x, y: field[y][x] + (255,)


# The lighter and the darker stripe of a mown pitch.
PITCH_GRASS = {
    'grass1': (4321, [(58, 132, 52), (62, 138, 56), (54, 126, 48), (66, 142, 58)]),
    'grass2': (8765, [(44, 112, 40), (48, 118, 44), (40, 106, 38), (52, 122, 46)]),
}


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'assets')
    borders = os.path.join(root, 'graphics', 'borders')
    textures = os.path.join(root, 'textures')
    os.makedirs(borders, exist_ok=True)
    os.makedirs(textures, exist_ok=True)
    for name, band, right_only in (('standard_border', 4, False), ('thick_border', 10, False),
                                   ('thin_border', 2, False), ('right_border', 5, True)):
        for form, indented in (('normal', False), ('indented', True)):
            with open(os.path.join(borders, '%s_%s.png' % (name, form)), 'wb') as out:
                out.write(png(*bevel(band, indented, right_only)))
    with open(os.path.join(textures, 'grass3.png'), 'wb') as out:
        out.write(png(*grass()))
    pitch_textures = os.path.join(root, 'graphics', 'textures')
    os.makedirs(pitch_textures, exist_ok=True)
    for name, (seed, shades) in PITCH_GRASS.items():
        with open(os.path.join(pitch_textures, name + '.png'), 'wb') as out:
            out.write(png(*pitch_grass(seed, shades)))


if __name__ == '__main__':
    main()
