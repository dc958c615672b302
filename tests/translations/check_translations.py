#!/usr/bin/env python3
"""check_translations.py LUPDATE SRC_DIR LUPDATE_OPTIONS... -- TS_FILE...

Runs lupdate over SRC_DIR into a copy of each .ts file and fails (exit 1, one line per
problem) when a text has no finished translation, when an entry's text is no longer in the
sources, or when a translation drops what the program relies on. The fix for the first two
is `cmake --build build --target update_translations`, then the translation in Qt Linguist
(or the .ts file itself).
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r'%[1-9]')


def text_of(element):
    if element is None:
        return ''
    out = element.text or ''
    for child in element:
        if child.tag == 'byte':
            out += chr(int(child.get('value').lstrip('x'), 16))
        out += child.tail or ''
    return out


def entries(path):
    found = {}
    for context in ET.parse(path).getroot().findall('context'):
        name = context.findtext('name')
        for message in context.findall('message'):
            translation = message.find('translation')
            found[(name, text_of(message.find('source')))] = (
                text_of(translation), translation.get('type') if translation is not None else 'missing')
    return found


def mnemonics(text):
    return len(re.findall(r'&(?!&)', text.replace('&&', '')))


def problems_of(source, translation):
    found = []
    if sorted(PLACEHOLDER.findall(source)) != sorted(PLACEHOLDER.findall(translation)):
        found.append('its %1.. differ')
    if mnemonics(source) != mnemonics(translation):
        found.append('it has %d mnemonic(s) where the English has %d' % (mnemonics(translation), mnemonics(source)))
    for mark, what in (('\r', 'line breaks'), ('\n', 'line breaks'), ('|', '"|" of a file filter')):
        if source.count(mark) != translation.count(mark):
            found.append('its %s differ' % what)
    if source.endswith('...') != translation.endswith('...'):
        found.append('"..." (a window follows) is not kept')
    if (source[:1] == ' ') != (translation[:1] == ' ') or (source[-1:] == ' ') != (translation[-1:] == ' '):
        found.append('the blank at its start or end is not kept')
    return found


def main(argv):
    split = argv.index('--')
    lupdate, src, options, ts_files = argv[1], argv[2], argv[3:split], argv[split + 1:]
    if not ts_files:
        print('no translations/tessaron_*.ts file')
        return 1
    failures = []
    with tempfile.TemporaryDirectory() as folder:
        for ts in ts_files:
            copy = os.path.join(folder, os.path.basename(ts))
            shutil.copy(ts, copy)
            run = subprocess.run([lupdate, *options, src, '-ts', copy], capture_output=True, text=True)
            if run.returncode != 0:
                print(run.stdout + run.stderr)
                return 1
            committed, current = entries(ts), entries(copy)
            name = os.path.basename(ts)
            for key in sorted(set(committed) - set(current)):
                failures.append('%s: [%s] %r is no longer in the sources' % (name, *key))
            for key, (translation, kind) in sorted(current.items()):
                if key not in committed:
                    failures.append('%s: [%s] %r is new and has no translation' % (name, *key))
                elif kind in ('unfinished', 'missing', 'vanished', 'obsolete') or not translation:
                    failures.append('%s: [%s] %r has no finished translation' % (name, *key))
                else:
                    for problem in problems_of(key[1], translation):
                        failures.append('%s: [%s] %r -> %r: %s' % (name, key[0], key[1], translation, problem))
    for failure in failures:
        print(failure)
    if failures:
        print('%d problem(s). New or changed texts: cmake --build build --target update_translations, '
              'then translate them in translations/*.ts (Qt Linguist or any editor).' % len(failures))
        return 1
    print('%d translation file(s) complete' % len(ts_files))
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
