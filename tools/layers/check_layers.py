#!/usr/bin/env python3
"""Fails on an include that climbs from a lower layer of the game's code to a higher one.

The layers, lowest first, are declared in layers.txt beside this script; every include of a
higher layer's header that the code still needs is named, with its reason, in
allowed_includes.txt. The check reads every `#include "..."` of the project's sources and
reports each climbing include the allowed list does not name, with its file, its line and the
layer it climbs to, and each line of the allowed list whose include is no longer made, so the
list only ever shrinks. It ends with 0 when nothing is reported, 1 otherwise, 2 when its own
files cannot be read.

    check_layers.py                 checks the whole tree
    check_layers.py FILE...         checks those files only (paths below the root)
    check_layers.py --climbs        prints every climbing include in the allowed list's form
    check_layers.py --summary       counts the climbing includes by folder, from and to
"""
import argparse
import fnmatch
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE_ENDINGS = ('.cpp', '.h', '.c', '.cc', '.hpp', '.inl')
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
# Folders of the root that hold no source of the game: build output and tools' own state.
SKIPPED_FOLDERS = re.compile(r'^(build.*|\..*|Testing|assets)$')


class Layers:
    """The declared layers: a file's layer by its name's pattern, else by its folder."""

    def __init__(self):
        self.names = []
        self.folders = {}       # folder -> layer index
        self.patterns = []      # (file pattern, layer index)

    def read(self, path):
        problems = []
        with open(path, encoding='utf-8') as f:
            for number, line in enumerate(f, 1):
                line = line.split('#', 1)[0].strip()
                if not line:
                    continue
                name, colon, places = line.partition(':')
                name = name.strip()
                if not colon or not name or not places.split():
                    problems.append(f'{path}:{number}: not "layer: folder..."')
                    continue
                if name in self.names:
                    problems.append(f'{path}:{number}: layer "{name}" is declared twice')
                    continue
                index = len(self.names)
                self.names.append(name)
                for place in places.split():
                    if '*' in place:
                        self.patterns.append((place, index))
                    elif place.strip('/') in self.folders:
                        problems.append(f'{path}:{number}: folder "{place}" is in two layers')
                    else:
                        self.folders[place.strip('/')] = index
        if not self.names:
            problems.append(f'{path}: declares no layer')
        return problems

    def of_file(self, path):
        """The layer index of a file below the root, or None when it lies in no layer."""
        name = os.path.basename(path)
        for pattern, index in self.patterns:
            if fnmatch.fnmatchcase(name, pattern):
                return index
        return self.of_folder(os.path.dirname(path))

    def of_folder(self, folder):
        while folder:
            if folder in self.folders:
                return self.folders[folder]
            folder = os.path.dirname(folder)
        return None

    def folders_of(self, index):
        return [f for f, i in self.folders.items() if i == index] + \
               [p for p, i in self.patterns if i == index]


class Allowed:
    """The allowed list: each line names an including file, the header it includes, a reason."""

    def __init__(self):
        self.entries = {}       # (file, header) -> line number

    def read(self, path):
        problems = []
        with open(path, encoding='utf-8') as f:
            for number, line in enumerate(f, 1):
                text = line.strip()
                if not text or text.startswith('#'):
                    continue
                parts = text.split(None, 2)
                if len(parts) < 3:
                    problems.append(f'{path}:{number}: not "file header reason"')
                    continue
                key = (parts[0], parts[1])
                if key in self.entries:
                    problems.append(f'{path}:{number}: {parts[0]} including {parts[1]} is '
                                    f'already allowed on line {self.entries[key]}')
                    continue
                self.entries[key] = number
        return problems


def source_files(root):
    for folder, subfolders, files in os.walk(root):
        if folder == root:
            subfolders[:] = [s for s in subfolders if not SKIPPED_FOLDERS.match(s)]
        subfolders.sort()
        for name in sorted(files):
            if name.endswith(SOURCE_ENDINGS):
                yield os.path.relpath(os.path.join(folder, name), root).replace(os.sep, '/')


def included_path(root, layers, source, written):
    """The path below the root of a header an include names, or None for one outside it.

    The game's includes name their headers from the root; a name that starts with no declared
    folder is looked for beside the including file, as the compiler does first.
    """
    from_root = os.path.normpath(written).replace(os.sep, '/')
    if layers.of_folder(os.path.dirname(from_root)) is not None:
        return from_root
    beside = os.path.normpath(os.path.join(os.path.dirname(source), written)).replace(os.sep, '/')
    if not beside.startswith('../') and os.path.isfile(os.path.join(root, beside)):
        return beside
    return None


def climbs_of(root, layers, source):
    """Each climbing include of one file: (line, written name, header path, header's layer)."""
    own = layers.of_file(source)
    found = []
    try:
        with open(os.path.join(root, source), encoding='latin-1') as f:
            for number, line in enumerate(f, 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                header = included_path(root, layers, source, match.group(1))
                if header is None:
                    continue
                layer = layers.of_file(header)
                if layer is not None and own is not None and layer > own:
                    found.append((number, match.group(1), header, layer))
    except OSError as error:
        raise SystemExit(f'{source}: cannot be read ({error.strerror})')
    return found


def top_folder(path):
    return path.split('/', 1)[0]


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n', 1)[0])
    parser.add_argument('--root', default=os.path.dirname(os.path.dirname(HERE)),
                        help='the tree to check (the repository holding this script)')
    parser.add_argument('--layers', default=os.path.join(HERE, 'layers.txt'))
    parser.add_argument('--allowed', default=os.path.join(HERE, 'allowed_includes.txt'))
    parser.add_argument('--climbs', action='store_true',
                        help="print every climbing include in the allowed list's form")
    parser.add_argument('--summary', action='store_true',
                        help='count the climbing includes by folder, from and to')
    parser.add_argument('files', nargs='*', help='files below the root (every source when none)')
    options = parser.parse_args()
    root = os.path.abspath(options.root)

    layers = Layers()
    allowed = Allowed()
    try:
        problems = layers.read(options.layers) + allowed.read(options.allowed)
    except OSError as error:
        print(f'{error.filename}: cannot be read ({error.strerror})', file=sys.stderr)
        return 2
    if problems:
        print('\n'.join(problems), file=sys.stderr)
        return 2

    whole_tree = not options.files
    sources = list(source_files(root)) if whole_tree else \
        [os.path.normpath(f).replace(os.sep, '/') for f in options.files]

    failures = []
    climbs = []
    used = set()
    for source in sources:
        own = layers.of_file(source)
        if own is None:
            failures.append(f'{source}: lies in no layer; place its folder in {options.layers}')
            continue
        for number, written, header, layer in climbs_of(root, layers, source):
            climbs.append((source, header, layer))
            if (source, header) in allowed.entries:
                used.add((source, header))
                continue
            failures.append(
                f'{source}:{number}: includes "{written}" of layer "{layers.names[layer]}" '
                f'({", ".join(layers.folders_of(layer))}), above its own layer '
                f'"{layers.names[own]}"; move the code it needs down or name the include, '
                f'with its reason, in {options.allowed}')
    if whole_tree:
        for (source, header), number in sorted(allowed.entries.items(), key=lambda e: e[1]):
            if (source, header) not in used:
                failures.append(f'{options.allowed}:{number}: {source} no longer includes '
                                f'{header} of a higher layer; remove the line')

    if options.climbs:
        for source, header, layer in climbs:
            print(f'{source} {header} uses {layers.names[layer]}')
        return 0
    if options.summary:
        pairs = {}
        for source, header, layer in climbs:
            pair = (top_folder(source), top_folder(header))
            pairs[pair] = pairs.get(pair, 0) + 1
        for (source, header), count in sorted(pairs.items(), key=lambda p: (-p[1], p[0])):
            print(f'{count:5} {source}/ -> {header}/')
        print(f'{len(climbs):5} climbing includes in '
              f'{len({s for s, _, _ in climbs})} files')
        return 0

    for failure in failures:
        print(failure, file=sys.stderr)
    if failures:
        print(f'layer check: {len(failures)} problems in {len(sources)} files', file=sys.stderr)
        return 1
    print(f'layer check: {len(sources)} files, {len(used)} allowed climbing includes, '
          f'no other include climbs')
    return 0


if __name__ == '__main__':
    sys.exit(main())
