#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The turing-markov developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Turns the translation catalogues (translations/LANG.po, GNU gettext) into
# what the programs load: a C++ source that adds every catalogue to the core
# (the desktop and the checker), or one language's JSON (the page).
# A text with no translation, or one marked fuzzy, is left out: the program
# then shows it in Russian, and the catalogue test names it.
# Usage: catalogue.py cpp OUT.cpp LANG.po...
#        catalogue.py json OUT.json LANG.po
import json
import os
import sys

ESCAPES = {'n': '\n', 't': '\t', '"': '"', '\\': '\\', 'r': '\r'}


def unquote(text, where):
    text = text.strip()
    if len(text) < 2 or text[0] != '"' or text[-1] != '"':
        sys.exit(f'{where}: a quoted string was expected')
    out, i, body = [], 0, text[1:-1]
    while i < len(body):
        c = body[i]
        if c == '\\':
            i += 1
            if i == len(body) or body[i] not in ESCAPES:
                sys.exit(f'{where}: an unknown escape')
            out.append(ESCAPES[body[i]])
        else:
            out.append(c)
        i += 1
    return ''.join(out)


def read_po(path):
    """The catalogue's translated entries: [(key, source, text)] in file order."""
    entries, entry, field, fuzzy = [], {}, None, False

    def finish():
        nonlocal entry, field, fuzzy
        if 'msgid' in entry and entry.get('msgctxt') and entry.get('msgstr') and not fuzzy:
            entries.append((entry['msgctxt'], entry['msgid'], entry['msgstr']))
        entry, field, fuzzy = {}, None, False

    with open(path, encoding='utf-8') as po:
        for number, line in enumerate(po, 1):
            where = f'{path}:{number}'
            line = line.rstrip('\n')
            if not line.strip():
                finish()
            elif line.startswith('#~'):
                continue
            elif line.startswith('#,'):
                if 'msgid' in entry:
                    finish()
                fuzzy = 'fuzzy' in line[2:].replace(',', ' ').split()
            elif line.startswith('#'):
                continue
            elif line.startswith('"'):
                if field is None:
                    sys.exit(f'{where}: a continued string with no keyword')
                entry[field] += unquote(line, where)
            else:
                keyword, _, rest = line.partition(' ')
                if keyword not in ('msgctxt', 'msgid', 'msgstr'):
                    sys.exit(f'{where}: unknown keyword {keyword}')
                if keyword in entry or (keyword == 'msgctxt' and 'msgid' in entry):
                    finish()
                field = keyword
                entry[field] = unquote(rest, where)
    finish()
    return entries


def c_string(text):
    return '"' + ''.join(
        '\\"' if c == '"' else '\\\\' if c == '\\' else '\\n' if c == '\n' else '\\t' if c == '\t' else c
        for c in text) + '"'


def write_cpp(out, paths):
    lines = ['// Written by scripts/catalogue.py from translations/*.po: do not edit.',
             '#include "translations/catalogues.h"', '', '#include "common/language.h"', '',
             'namespace emu {', '', 'void AddCompiledCatalogues() {']
    for path in sorted(paths):
        language = os.path.splitext(os.path.basename(path))[0]
        lines.append(f'  AddCatalogue({c_string(language)}, {{')
        for key, source, text in read_po(path):
            lines.append(f'      {{{c_string(key)}, {c_string(source)}, {c_string(text)}}},')
        lines.append('  });')
    lines += ['}', '', '}  // namespace emu', '']
    write_if_changed(out, '\n'.join(lines))


def write_json(out, path):
    texts = [{'key': key, 'source': source, 'text': text} for key, source, text in read_po(path)]
    write_if_changed(out, json.dumps(texts, ensure_ascii=False, separators=(',', ':')) + '\n')


def write_if_changed(out, text):
    try:
        with open(out, encoding='utf-8') as old:
            if old.read() == text:
                return
    except FileNotFoundError:
        pass
    with open(out, 'w', encoding='utf-8') as new:
        new.write(text)


if __name__ == '__main__':
    if len(sys.argv) >= 3 and sys.argv[1] == 'cpp':
        write_cpp(sys.argv[2], sys.argv[3:])
    elif len(sys.argv) == 4 and sys.argv[1] == 'json':
        write_json(sys.argv[2], sys.argv[3])
    else:
        sys.exit(__doc__ or 'usage: catalogue.py cpp OUT.cpp LANG.po... | json OUT.json LANG.po')
