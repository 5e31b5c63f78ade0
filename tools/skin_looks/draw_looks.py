#!/usr/bin/env python3
"""Writes the widget looks of the "retro" skin into assets/skins/retro/graphics from the
look table below: one row a look, in every state its widget class uses.

A look is one of four forms:
  box      a styled-box description: property XML with 'mode' 1, 'styl' (box style
           flag names), 'colr' and 'tran'; any size, drawn by the toolkit's box drawing.
  bar      a horizontal bar of three PNG pieces N_left, N_middle, N_right, its height the
           look's; the middle piece is tiled along the width.
  column   a vertical bar N_top, N_middle, N_bottom, its width the look's.
  frame    nine PNG pieces N_top_left ... N_bottom_right for any size (a file name has
           at most 26 characters, so only short names can be frames in every state).
  line     a dotted line description: 'mode' 2, 'lsty' and 'colr'.
  picture  one PNG N at its own size.
Looks whose class fixes or measures their size are PNG pieces; the others are boxes. Each
state gets its own files: N (normal), N_over (with rollover), N_clicked, N_disabled.
Borders ('brdl', 'brdt', 'brdr', 'brdb') and other keys of a row go into the description
N.xml (for boxes into every state's description). PNG pixels are written as red, green,
blue, alpha, without a gamma chunk, so the importer keeps the bytes.

Later looks are added as rows of LOOKS. Run it from anywhere; it rewrites every file it
names and removes the looks' files of earlier runs that no row names any more.
"""
import os
import sys

# The PNG writer the border masks are drawn with.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'box_pictures'))
from draw_box_pictures import png  # noqa: E402

# The control height of the skin (its 'dcht'): buttons, pop-up faces and edit lines.
CONTROL_HEIGHT = 22
BAR_HEIGHT = 16

CLEAR = (0, 0, 0, 0)
PAPER = (232, 232, 224)
PANEL = (240, 238, 230)
WHITE = (255, 255, 255)
FACE = (214, 212, 202)
FACE_OVER = (228, 226, 216)
FACE_DOWN = (190, 188, 178)
FACE_OFF = (224, 222, 214)
EDGE = (96, 96, 90)
EDGE_OFF = (168, 168, 160)
LIGHT = (252, 252, 248)
SHADE = (156, 154, 146)
INK = (20, 20, 20)
INK_OFF = (160, 160, 152)
NAVY = (24, 56, 120)
HILITE = (32, 96, 192)
TROUGH = (200, 198, 190)
AWAY = (150, 44, 40)
TICKER = (22, 26, 36)
# A chosen menu item or row behind dark text.
CHOSEN = (190, 206, 232)

# Each state of a face: its fill, its outline, its ink and whether it is pressed in.
STATES = {
    '': dict(fill=FACE, edge=EDGE, ink=INK, sunk=False),
    '_over': dict(fill=FACE_OVER, edge=HILITE, ink=INK, sunk=False),
    '_clicked': dict(fill=FACE_DOWN, edge=EDGE, ink=INK, sunk=True),
    '_disabled': dict(fill=FACE_OFF, edge=EDGE_OFF, ink=INK_OFF, sunk=False),
}


def rgba(colour, alpha=255):
    return tuple(colour[:3]) + (alpha,)


# ---------------------------------------------------------------------------------------
# Pixel art


def face_pixel(width, height, state, fill=None, sunk=None):
    """A raised face with a one-pixel outline, light top and left, shaded bottom and
    right; pressed in, the light and the shade change places."""
    s = STATES[state]
    fill = fill or s['fill']
    sunk = s['sunk'] if sunk is None else sunk

    def pixel(x, y):
        if x == 0 or y == 0 or x == width - 1 or y == height - 1:
            return rgba(s['edge'])
        if x == 1 or y == 1:
            return rgba(SHADE if sunk else LIGHT)
        if x == width - 2 or y == height - 2:
            return rgba(LIGHT if sunk else SHADE)
        return rgba(fill)
    return pixel


def field_pixel(width, height, state, fill=WHITE):
    """A sunken field: outline, shaded top and left inside it, the fill within."""
    s = STATES[state]
    edge = NAVY if state == '_clicked' else s['edge']
    inside = FACE_OFF if state == '_disabled' else fill

    def pixel(x, y):
        if x == 0 or y == 0 or x == width - 1 or y == height - 1:
            return rgba(edge)
        if x == 1 or y == 1:
            return rgba(SHADE)
        return rgba(inside)
    return pixel


def flat_pixel(colour, alpha=255, edge=None):
    def pixel(x, y, width, height):
        if edge and (y == 0 or y == height - 1):
            return rgba(edge)
        return rgba(colour, alpha)
    return pixel


def glyph(rows, colours):
    """Pixel art: a list of equal strings, one character a pixel."""
    height = len(rows)
    width = len(rows[0])

    def pixel(x, y):
        return colours.get(rows[y][x], CLEAR)
    return width, height, pixel


def triangle(direction, size, colour):
    """A filled triangle pointing up, down, left or right in a size-by-size square."""
    half = size // 2

    def pixel(x, y):
        along, across = {'up': (y, x), 'down': (size - 1 - y, x), 'left': (x, y), 'right': (size - 1 - x, y)}[direction]
        # Rows widen by one pixel each side as they move from the point.
        top = (size - half) // 2
        depth = along - top
        if 0 <= depth < half + 1 and abs(across - half) <= depth:
            return rgba(colour)
        return CLEAR
    return size, size, pixel


def boxed(width, height, inner, state, round_box=False):
    """A check or radio box of 12 pixels centred in width by height, with a mark drawn by
    inner(x, y) inside it."""
    s = STATES[state]
    size = 12
    left = (width - size) // 2
    top = (height - size) // 2
    field = FACE_DOWN if state == '_clicked' else FACE_OFF if state == '_disabled' else WHITE

    def pixel(x, y):
        bx, by = x - left, y - top
        if not (0 <= bx < size and 0 <= by < size):
            return CLEAR
        if round_box:
            dx, dy = bx - 5.5, by - 5.5
            d = (dx * dx + dy * dy) ** 0.5
            if d > 6.0:
                return CLEAR
            if d > 5.0:
                return rgba(s['edge'])
        elif bx in (0, size - 1) or by in (0, size - 1):
            return rgba(s['edge'])
        mark = inner(bx, by)
        if mark:
            return rgba(NAVY if state != '_disabled' else INK_OFF)
        return rgba(field)
    return width, height, pixel


def tick_mark(bx, by):
    points = {(3, 6), (4, 7), (5, 8), (6, 7), (7, 6), (8, 5), (9, 4),
              (3, 5), (4, 6), (5, 7), (6, 6), (7, 5), (8, 4), (9, 3)}
    return (bx, by) in points


def mixed_mark(bx, by):
    return 3 <= bx <= 8 and 5 <= by <= 6


def dot_mark(bx, by):
    dx, dy = bx - 5.5, by - 5.5
    return dx * dx + dy * dy <= 6.5


def no_mark(bx, by):
    return False


def step_face(symbol, size=CONTROL_HEIGHT):
    """A square button face, control-height unless given, with a symbol: plus, minus or an
    arrow."""

    def make(state):
        face = face_pixel(size, size, state)
        ink = STATES[state]['ink']
        c = size // 2
        _, _, arrow = triangle(symbol, 9, ink) if symbol in ('up', 'down', 'left', 'right') else (0, 0, None)

        def pixel(x, y):
            if symbol == 'plus' and ((abs(x - c) <= 4 and y in (c - 1, c)) or (abs(y - c) <= 4 and x in (c - 1, c))):
                return rgba(ink)
            if symbol == 'minus' and abs(x - c) <= 4 and y in (c - 1, c):
                return rgba(ink)
            if arrow and c - 5 <= x < c + 4 and c - 5 <= y < c + 4:
                p = arrow(x - (c - 5), y - (c - 5))
                if p[3]:
                    return p
            return face(x, y)
        return size, size, pixel
    return make


def heading_bar(first):
    """A flat column heading face: a light top line, a dark bottom line and a divider at
    its right; the first heading also closes the row on its left."""
    def draw(state):
        st = STATES[state]

        def make(w, h):
            def pixel(x, y):
                if y == h - 1:
                    return rgba(st['edge'])
                if x == w - 1 or (first and x == 0):
                    return rgba(SHADE if state != '_disabled' else EDGE_OFF)
                if y == 0:
                    return rgba(SHADE if st['sunk'] else LIGHT)
                return rgba(st['fill'])
            return pixel
        return make
    return ('bar', dict(height=CONTROL_HEIGHT, draw=draw))


FOLDER_ICON = [
    '................',
    '................',
    '.oooo...........',
    'oyyyyo..........',
    'oyyyyyoooooooo..',
    'oyyyyyyyyyyyyyo.',
    'oyyyyyyyyyyyyyo.',
    'oyyyyyyyyyyyyyo.',
    'oyyyyyyyyyyyyyo.',
    'oyyyyyyyyyyyyyo.',
    'oyyyyyyyyyyyyyo.',
    'oyyyyyyyyyyyyyo.',
    'oyyyyyyyyyyyyyo.',
    '.ooooooooooooo..',
    '................',
    '................',
]

FILE_ICON = [
    '................',
    '..ooooooooo.....',
    '..owwwwwwwoo....',
    '..owwwwwwwowo...',
    '..owwwwwwwoooo..',
    '..owllllwwwwwo..',
    '..owwwwwwwwwwo..',
    '..owllllllllwo..',
    '..owwwwwwwwwwo..',
    '..owllllllllwo..',
    '..owwwwwwwwwwo..',
    '..owllllllwwwo..',
    '..owwwwwwwwwwo..',
    '..owwwwwwwwwwo..',
    '..oooooooooooo..',
    '................',
]


def icon(rows, colours):
    """A 16 by 16 list icon; the disabled state greys it."""
    def make(state):
        if state == '_disabled':
            return glyph(rows, {k: rgba(INK_OFF if k == 'o' else FACE_OFF) for k in colours})
        return glyph(rows, {k: rgba(v) for k, v in colours.items()})
    return picture(make)


# ---------------------------------------------------------------------------------------
# Piece writers


class WRITER:
    def __init__(self, folder):
        self.folder = folder
        self.written = set()

    def path(self, name, kind):
        # The resource scan keeps no more of a file's name.
        assert len(name.split('/')[-1]) <= 26, name
        return os.path.join(self.folder, *name.split('/')) + kind

    def picture(self, name, width, height, pixel):
        path = self.path(name, '.png')
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, 'wb') as out:
            out.write(png(width, height, pixel))
        self.written.add(os.path.normpath(path))

    def description(self, name, entries):
        path = self.path(name, '.xml')
        os.makedirs(os.path.dirname(path), exist_ok=True)
        lines = ['<?xml version="1.0" encoding="windows-1252"?>', '<properties>']
        for key, value in entries:
            if isinstance(value, bool):
                lines.append('  <boolean id="%s" value="%s"/>' % (key, 'true' if value else 'false'))
            elif isinstance(value, int):
                lines.append('  <integer id="%s" value="%d"/>' % (key, value))
            elif isinstance(value, float):
                lines.append('  <real id="%s" value="%.2f"/>' % (key, value))
            elif isinstance(value, tuple):
                lines.append('  <colour id="%s" red="%d" green="%d" blue="%d"/>' % ((key,) + value[:3]))
            else:
                lines.append('  <string id="%s" value="%s"/>' % (key, value))
        lines.append('</properties>')
        with open(path, 'w', newline='\n') as out:
            out.write('\n'.join(lines) + '\n')
        self.written.add(os.path.normpath(path))

    def bar(self, name, height, pixel_for, ends=3):
        """pixel_for(width, height) draws the whole bar; the pieces are cut from a bar of
        2 * ends + 1 pixels."""
        width = 2 * ends + 1
        whole = pixel_for(width, height)
        self.picture(name + '_left', ends, height, lambda x, y: whole(x, y))
        self.picture(name + '_middle', 1, height, lambda x, y: whole(ends, y))
        self.picture(name + '_right', ends, height, lambda x, y: whole(ends + 1 + x, y))

    def column(self, name, width, pixel_for, ends=3):
        height = 2 * ends + 1
        whole = pixel_for(width, height)
        self.picture(name + '_top', width, ends, lambda x, y: whole(x, y))
        self.picture(name + '_middle', width, 1, lambda x, y: whole(x, ends))
        self.picture(name + '_bottom', width, ends, lambda x, y: whole(x, ends + 1 + y))

    def frame(self, name, pixel_for, ends=3):
        size = 2 * ends + 1
        whole = pixel_for(size, size)
        spans = {'left': (0, ends), 'middle': (ends, 1), 'right': (ends + 1, ends)}
        rows = {'top': (0, ends), 'middle': (ends, 1), 'bottom': (ends + 1, ends)}
        for row, (y0, h) in rows.items():
            for col, (x0, w) in spans.items():
                self.picture('%s_%s_%s' % (name, row, col), w, h,
                             lambda x, y, x0=x0, y0=y0: whole(x0 + x, y0 + y))


# ---------------------------------------------------------------------------------------
# The look table. Each row: name, the states' suffixes, the form and how to draw it, the
# description's keys (borders and flags).

ALL = ('', '_over', '_clicked', '_disabled')
STILL = ('', '_clicked', '_disabled')


def borders(left, top, right, bottom):
    return [('brdl', left), ('brdt', top), ('brdr', right), ('brdb', bottom)]


def box(style, colour, opacity=1.0, states=None):
    """A styled box; states maps a suffix to (style, colour, opacity) overriding the
    normal one."""
    return ('box', dict(style=style, colour=colour, opacity=opacity, states=states or {}))


def line(style, colour):
    """A dotted line across the middle (style 'centre_y') or down it ('centre_x')."""
    return ('line', dict(style=style, colour=colour))


def state_shade(colour, state):
    """A marker's colour in a state: darker pressed, grey when disabled."""
    if state == '_disabled':
        grey = sum(colour) // 3
        return (grey + (255 - grey) // 2,) * 3
    if state == '_clicked':
        return tuple(c * 4 // 5 for c in colour)
    return colour


def status_icon(colour, mark, ink=WHITE, shape='disc'):
    """A 16 by 16 status marker: a disc or a warning triangle of the colour with its mark,
    one of 'bar', 'cross', 'bang' or 'info', in the ink."""
    def make(state):
        fill = state_shade(colour, state)
        mark_ink = state_shade(ink, state) if state != '_disabled' else WHITE

        def inside(x, y):
            if shape == 'disc':
                return (x - 7.5) ** 2 + (y - 7.5) ** 2 <= 7.2 ** 2
            # A triangle standing on its base, its point at the top.
            return 1 <= y <= 14 and abs(x - 7.5) <= (y - 0.5) * 0.55

        def marked(x, y):
            if mark == 'bar':
                return 4 <= x <= 11 and 6 <= y <= 9
            if mark == 'cross':
                return 4 <= x <= 11 and 4 <= y <= 11 and (abs(x - y) <= 1 or abs(x + y - 15) <= 1)
            if mark == 'bang':
                return 7 <= x <= 8 and (4 <= y <= 9 or 11 <= y <= 12)
            if mark == 'info':
                return 7 <= x <= 8 and (3 <= y <= 4 or 6 <= y <= 12)
            return False

        def pixel(x, y):
            if not inside(x, y):
                return CLEAR
            return rgba(mark_ink if marked(x, y) else fill)
        return 16, 16, pixel
    return picture(make)


def card(colour):
    """A referee's card, upright in a 16 by 16 square."""
    def make(state):
        fill = state_shade(colour, state)
        edge = state_shade(EDGE, state)

        def pixel(x, y):
            if not (3 <= x <= 12 and 1 <= y <= 14):
                return CLEAR
            return rgba(edge if x in (3, 12) or y in (1, 14) else fill)
        return 16, 16, pixel
    return picture(make)


def injury_mark():
    """A red cross on a white square."""
    def make(state):
        red = state_shade((200, 30, 30), state)
        white = state_shade(WHITE, state) if state != '_disabled' else FACE_OFF

        def pixel(x, y):
            if not (1 <= x <= 14 and 1 <= y <= 14):
                return CLEAR
            if x in (1, 14) or y in (1, 14):
                return rgba(state_shade(EDGE, state))
            return rgba(red if 6 <= x <= 9 or 6 <= y <= 9 else white)
        return 16, 16, pixel
    return picture(make)


def button_bar(fill_for=None):
    def draw(state):
        fill = fill_for(state) if fill_for else None
        return lambda w, h: face_pixel(w, h, state, fill=fill)
    return ('bar', dict(height=CONTROL_HEIGHT, draw=draw))


def strip(height, colours, edge=EDGE):
    """A flat bar of one colour per state, outlined top and bottom when edge is given."""
    def draw(state):
        colour = colours.get(state, colours[''])

        def make(w, h):
            flat = flat_pixel(colour, 255, edge if state != '_disabled' else EDGE_OFF)
            return lambda x, y: flat(x, y, w, h)
        return make
    return ('bar', dict(height=height, draw=draw))


def field_bar():
    return ('bar', dict(height=CONTROL_HEIGHT, draw=lambda state: (lambda w, h: field_pixel(w, h, state))))


def outlined_frame(fill, edge):
    def draw(state):
        def make(w, h):
            def pixel(x, y):
                if x in (0, w - 1) or y in (0, h - 1):
                    return rgba(edge)
                return rgba(fill)
            return pixel
        return make
    return ('frame', dict(draw=draw))


def picture(make):
    """make(state) -> (width, height, pixel)."""
    return ('picture', dict(make=make))


def arrow(direction, size=9):
    return picture(lambda state: triangle(direction, size, STATES[state]['ink'] if state != '_clicked' else NAVY))


def check(mark, round_box=False):
    return picture(lambda state: boxed(16, CONTROL_HEIGHT, mark, state, round_box))


def toggle(open_):
    def make(state):
        ink = NAVY if state in ('_over', '_clicked') else STATES[state]['ink']
        return triangle('down' if open_ else 'right', 11, ink)
    return picture(make)


def menu_tick(state):
    rows = ['.........',
            '........X',
            '.......XX',
            'X.....XX.',
            'XX...XX..',
            '.XX.XX...',
            '..XXX....',
            '...X.....',
            '.........']
    return glyph(rows, {'X': rgba(INK if state != '_disabled' else INK_OFF)})


LABELLED = borders(6, 3, 6, 3)
CELL = borders(4, 0, 4, 0)

LOOKS = [
    # Pop-up menus: the frame, the items and their marks.
    ('menu/box', STILL, outlined_frame(PANEL, EDGE), borders(2, 3, 2, 3)),
    # The item backgrounds span the menu's width at its row height: a nine-piece frame
    # in four states would need file names past their 26 characters, so they are boxes.
    ('menu/item', ALL, box('no_border', PANEL, states={
        '_over': ('no_border', CHOSEN, 1.0), '_clicked': ('no_border', CHOSEN, 1.0)}), []),
    ('menu/item_alt', ALL, box('no_border', (234, 232, 222), states={
        '_over': ('no_border', CHOSEN, 1.0), '_clicked': ('no_border', CHOSEN, 1.0)}), []),
    ('menu/separator', ALL, line('centre_y', SHADE), []),
    ('menu/line', ALL, line('centre_y', (226, 224, 214)), []),
    ('menu/up', STILL, arrow('up'), []),
    ('menu/down', STILL, arrow('down'), []),
    ('menu/left', STILL, arrow('left'), []),
    ('menu/right', STILL, arrow('right'), []),
    ('menu/tick', STILL, picture(menu_tick), []),
    ('menu/button', ALL, button_bar(), LABELLED + [('darr', True)]),
    # Tables: rows, stripes, the chosen row and the column headings.
    ('table/row', STILL, box('no_border', (250, 249, 245)), []),
    ('table/stripe', STILL, box('no_border', (0, 0, 0), 0.05), []),
    ('table/row_hilight', STILL, box('no_border', HILITE, 0.30), []),
    ('table/heading/first', ALL, heading_bar(True), LABELLED),
    ('table/heading/normal', ALL, heading_bar(False), LABELLED),
    ('table/heading/last', ALL, heading_bar(False), LABELLED),
    # Boxes.
    ('boxes/plain', STILL, box('thin_border', PANEL), borders(4, 4, 4, 4)),
    ('boxes/dialog', STILL, box('outlined', (236, 234, 226)), borders(8, 8, 8, 8)),
    ('boxes/bordered', STILL, box('thin_border', PANEL), borders(4, 4, 4, 4) + [('dbwc', True)]),
    # Check boxes and radio buttons: the box beside the label.
    ('checkbox/off', ALL, check(no_mark), borders(0, 0, 0, 0)),
    ('checkbox/on', ALL, check(tick_mark), borders(0, 0, 0, 0)),
    ('checkbox/mixed', ALL, check(mixed_mark), borders(0, 0, 0, 0)),
    ('radio/off', ALL, check(no_mark, True), borders(0, 0, 0, 0)),
    ('radio/on', ALL, check(dot_mark, True), borders(0, 0, 0, 0)),
    ('radio/mixed', ALL, check(mixed_mark, True), borders(0, 0, 0, 0)),
    # Step lists: the pop-up face and the step buttons.
    ('selection/button', ALL, button_bar(), LABELLED),
    ('selection/plus', ALL, picture(step_face('plus')), borders(0, 0, 0, 0)),
    ('selection/minus', ALL, picture(step_face('minus')), borders(0, 0, 0, 0)),
    ('selection/left', ALL, picture(step_face('left')), borders(0, 0, 0, 0)),
    ('selection/right', ALL, picture(step_face('right')), borders(0, 0, 0, 0)),
    ('selection/up', ALL, picture(step_face('up')), borders(0, 0, 0, 0)),
    ('selection/down', ALL, picture(step_face('down')), borders(0, 0, 0, 0)),
    # Scroll bars.
    ('scrollbar/vertical/less', ALL, picture(step_face('up', BAR_HEIGHT)), []),
    ('scrollbar/vertical/more', ALL, picture(step_face('down', BAR_HEIGHT)), []),
    ('scrollbar/vertical/thumb', ALL, ('column', dict(width=BAR_HEIGHT, draw=lambda state: (
        lambda w, h: face_pixel(w, h, state)))), []),
    ('scrollbar/vertical/body', STILL, ('column', dict(width=BAR_HEIGHT, draw=lambda state: (
        lambda w, h: (lambda x, y: rgba(EDGE if x in (0, w - 1) else TROUGH if state != '_disabled' else FACE_OFF))))),
     []),
    # Progress and possession bars.
    ('progress/empty', STILL, strip(BAR_HEIGHT, {'': TROUGH, '_disabled': FACE_OFF}), []),
    ('progress/full', STILL, strip(BAR_HEIGHT, {'': HILITE, '_clicked': NAVY, '_disabled': INK_OFF}), []),
    ('progress/label', STILL, strip(BAR_HEIGHT, {'': PANEL}), borders(4, 1, 4, 1)),
    ('possession/label', STILL, strip(BAR_HEIGHT, {'': PANEL}), borders(4, 1, 4, 1)),
    ('possession/home', STILL, strip(BAR_HEIGHT, {'': NAVY, '_disabled': INK_OFF}), []),
    ('possession/away', STILL, strip(BAR_HEIGHT, {'': AWAY, '_disabled': INK_OFF}), []),
    ('possession/well', STILL, strip(BAR_HEIGHT, {'': TROUGH, '_disabled': FACE_OFF}), []),
    ('possession/centre', STILL, strip(BAR_HEIGHT, {'': WHITE}, edge=None), []),
    # Edit boxes: the one-line field and the multi-line one.
    ('edit_box/frame', STILL, field_bar(), borders(4, 3, 4, 3)),
    ('edit_box/multi', STILL, box('thin_border indented', WHITE, states={
        '_disabled': ('thin_border indented', FACE_OFF, 1.0)}), borders(4, 4, 4, 4)),
    # Folding boxes, sort marks, hints.
    ('toggle/open', ALL, toggle(True), []),
    ('toggle/closed', ALL, toggle(False), []),
    ('icons/sort_ascending', STILL, arrow('up', 7), []),
    ('icons/sort_descending', STILL, arrow('down', 7), []),
    # The file dialog's list: a folder and a file.
    ('icons/folder', STILL, icon(FOLDER_ICON, {'o': (120, 92, 24), 'y': (236, 196, 92)}), []),
    ('icons/file', STILL, icon(FILE_ICON, {'o': (96, 96, 90), 'w': (255, 255, 255), 'l': (150, 160, 180)}), []),
    ('hints/hint', STILL, box('outlined no_border', (255, 250, 214)), borders(4, 3, 4, 3)),
    # Buttons of every kind.
    ('embeddable', ALL, box('no_border transparent', PANEL, states={
        '_over': ('no_border', HILITE, 0.15), '_clicked': ('no_border', HILITE, 0.30)}), borders(2, 0, 2, 0)),
    ('icon', STILL, box('thin_border', FACE, states={
        '_clicked': ('thin_border indented', FACE_DOWN, 1.0), '_disabled': ('thin_border', FACE_OFF, 1.0)}), []),
    ('number', ALL, box('no_border transparent', PANEL, states={
        '_over': ('no_border', HILITE, 0.15), '_clicked': ('no_border', HILITE, 0.30)}), CELL),
    ('ticker/frame', STILL, strip(CONTROL_HEIGHT, {'': TICKER}), borders(6, 2, 6, 2)),
    ('option/button', ALL, button_bar(lambda state: PANEL if state == '' else None), LABELLED),
    ('button/button', ALL, button_bar(), LABELLED),
    # The application bars: the menu bar's push buttons and drop-downs, the title bar's
    # drop-down, and the tabs of the sub-options.
    ('menubar/option', ALL, button_bar(lambda state: PANEL if state == '' else None), LABELLED),
    ('menubar/popup', ALL, button_bar(), LABELLED + [('darr', True)]),
    ('titlebar/popup', ALL, button_bar(), LABELLED + [('darr', True)]),
    # Tabs take any width, so they are boxes: the file names of bar pieces would be too long.
    ('tab', ALL, box('thin_border', FACE, states={
        '_over': ('thin_border', FACE_OVER, 1.0), '_clicked': ('thin_border indented', FACE_DOWN, 1.0),
        '_disabled': ('thin_border', FACE_OFF, 1.0)}), CELL),
    ('tab_selected', ALL, box('thin_border', PANEL, states={
        '_disabled': ('thin_border', FACE_OFF, 1.0)}), CELL),
    # Team selection: the captain's armband and the instruction marker.
    ('tactics/captain', ALL, strip(18, {'': (236, 196, 92), '_over': (246, 214, 120), '_clicked': (200, 160, 60),
                                        '_disabled': FACE_OFF}), CELL),
    # One picture: its name is too long for bar pieces in every state.
    ('tactics/instruction', ALL, picture(lambda state: (25, 18, lambda x, y: flat_pixel(
        {'': (150, 170, 200), '_over': (176, 194, 222), '_clicked': NAVY}.get(state, FACE_OFF), 255,
        EDGE if state != '_disabled' else EDGE_OFF)(x, y, 25, 18))), CELL),
    # Table label cells and the chosen line of a list.
    ('column label', ALL, box('thin_border', FACE, states={
        '_over': ('thin_border', FACE_OVER, 1.0), '_clicked': ('thin_border indented', FACE_DOWN, 1.0),
        '_disabled': ('thin_border', FACE_OFF, 1.0)}), CELL),
    ('selection', ALL, strip(CONTROL_HEIGHT, {'': PANEL, '_over': CHOSEN, '_clicked': CHOSEN, '_disabled': FACE_OFF},
                             edge=None), CELL),
    # Activity buttons that can be dragged, in four colours.
    ('drag0', ALL, button_bar(lambda state: None), LABELLED),
    ('drag1', ALL, button_bar(lambda state: (200, 222, 196) if state == '' else None), LABELLED),
    ('drag2', ALL, button_bar(lambda state: (226, 206, 190) if state == '' else None), LABELLED),
    ('drag3', ALL, button_bar(lambda state: (206, 202, 228) if state == '' else None), LABELLED),
    # Squad lists: the selection cell's places and players, and the status icons.
    ('picked/filled', ALL, strip(18, {'': (150, 170, 200), '_over': (176, 194, 222), '_clicked': NAVY,
                                      '_disabled': FACE_OFF}), CELL),
    ('picked/empty', ALL, strip(18, {'': PANEL, '_over': FACE_OVER, '_clicked': FACE_DOWN, '_disabled': FACE_OFF}),
     CELL),
    ('picked/picked', ALL, strip(18, {'': CHOSEN, '_over': (206, 220, 240), '_clicked': (160, 180, 214),
                                      '_disabled': FACE_OFF}, edge=None), CELL),
    ('picked/unpicked', ALL, strip(18, {'': PANEL, '_over': FACE_OVER, '_clicked': FACE_DOWN, '_disabled': PANEL},
                                   edge=None), CELL),
    ('status/cant_play_bad', STILL, status_icon((170, 20, 20), 'bar'), []),
    ('status/cant_play', STILL, status_icon((210, 50, 40), 'cross'), []),
    ('status/shouldnt_play', STILL, status_icon((230, 120, 20), 'bang'), []),
    ('status/warning', STILL, status_icon((236, 196, 40), 'bang', ink=INK, shape='triangle'), []),
    ('status/advisory', STILL, status_icon((40, 100, 190), 'info'), []),
    # League tables: a team that has climbed or dropped since the last table.
    ('table_arrow_up', ('',), picture(lambda state: triangle('up', 11, (30, 140, 50))), []),
    ('table_arrow_down', ('',), picture(lambda state: triangle('down', 11, (190, 40, 40))), []),
    # Tactics screens: the on and off marker, the cards and the injury.
    ('tactics/on', ALL, strip(18, {'': (120, 184, 112), '_over': (150, 204, 140), '_clicked': (80, 140, 72),
                                   '_disabled': FACE_OFF}), CELL),
    ('tactics/off', ALL, strip(18, {'': FACE, '_over': FACE_OVER, '_clicked': FACE_DOWN, '_disabled': FACE_OFF}),
     CELL),
    ('tactics/yellow_card', STILL, card((240, 208, 40)), []),
    ('tactics/red_card', STILL, card((204, 32, 32)), []),
    ('tactics/injured', STILL, injury_mark(), []),
    # The screens' default backdrop: paper with faint diagonal stripes, 64 pixels square.
    ('backgrounds/default/default', ('',), picture(lambda state: (64, 64, lambda x, y: rgba(
        (236, 234, 226) if (x + y) % 16 >= 8 else (230, 228, 220)))), []),
]


def write_look(writer, name, states, form, keys):
    kind, how = form
    for suffix in states:
        full = name + suffix
        if kind == 'box':
            style, colour, opacity = how['states'].get(suffix, (how['style'], how['colour'], how['opacity']))
            writer.description(full, [('mode', 1), ('styl', style), ('colr', colour), ('tran', float(opacity))] +
                               keys)
            continue
        if kind == 'line':
            writer.description(full, [('mode', 2), ('lsty', how['style']), ('colr', how['colour'])] + keys)
            continue
        if kind == 'bar':
            writer.bar(full, how['height'], how['draw'](suffix))
        elif kind == 'column':
            writer.column(full, how['width'], how['draw'](suffix))
        elif kind == 'frame':
            writer.frame(full, how['draw'](suffix))
        elif kind == 'picture':
            writer.picture(full, *how['make'](suffix))
        if keys and suffix == '':
            writer.description(full, keys)


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'assets', 'skins', 'retro',
                        'graphics')
    writer = WRITER(os.path.normpath(root))
    for name, states, form, keys in LOOKS:
        write_look(writer, name, states, form, keys)
    # Files of looks an earlier table had.
    for folder, _, files in os.walk(writer.folder):
        for f in files:
            path = os.path.normpath(os.path.join(folder, f))
            if path not in writer.written and f.endswith(('.png', '.xml')):
                os.remove(path)


if __name__ == '__main__':
    main()
