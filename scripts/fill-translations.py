#!/usr/bin/env python3
"""Fills unfinished entries of a translation source file.

  fill-translations.py TARGET.ts [--from OTHER.ts ...] [--pairs FILE] [--source-as-translation]

Each unfinished message of TARGET takes the finished translation that an
OTHER file holds for the same context and source text (used when two
branches each translated their own new texts), or the one a pairs file gives
(lines "source<TAB>translation", backslash-n for a line break), or, with
--source-as-translation (the English file), its own source text.
"""
import argparse
import html
import re
import sys

MESSAGE = re.compile(r'(<message>\s*<source>)([^<]*)(</source>\s*)(<translation type="unfinished"\s*(?:/>|>[^<]*</translation>))')
CONTEXT = re.compile(r'<context>\s*<name>(.*?)</name>(.*?)</context>', re.S)
FINISHED = re.compile(r'<message>\s*<source>([^<]*)</source>\s*<translation>([^<]*)</translation>')


def finished_of(path):
    table = {}
    plain = {}
    text = open(path, encoding='utf-8').read()
    for context in CONTEXT.finditer(text):
        for message in FINISHED.finditer(context.group(2)):
            table[(context.group(1), message.group(1))] = message.group(2)
            plain.setdefault(message.group(1), message.group(2))
    return table, plain


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('target')
    parser.add_argument('--from', dest='others', action='append', default=[])
    parser.add_argument('--pairs')
    parser.add_argument('--source-as-translation', action='store_true')
    args = parser.parse_args()

    by_context, by_source = {}, {}
    for other in args.others:
        table, plain = finished_of(other)
        by_context.update(table)
        for key, value in plain.items():
            by_source.setdefault(key, value)
    pairs = {}
    if args.pairs:
        for line in open(args.pairs, encoding='utf-8'):
            line = line.rstrip('\n')
            if '\t' in line:
                source, translation = line.split('\t', 1)
                pairs[html.escape(source.replace('\\n', '\n'), quote=False).replace('"', '&quot;')] = \
                    html.escape(translation.replace('\\n', '\n'), quote=False)

    text = open(args.target, encoding='utf-8').read()
    left = []

    def fill_context(context):
        name = context.group(1)

        def fill(message):
            source = message.group(2)
            translation = by_context.get((name, source)) or pairs.get(source) or by_source.get(source)
            if translation is None and args.source_as_translation:
                translation = source
            if translation is None:
                left.append(html.unescape(source))
                return message.group(0)
            return message.group(1) + source + message.group(3) + '<translation>' + translation + '</translation>'

        return '<context>\n    <name>' + name + '</name>' + MESSAGE.sub(fill, context.group(2)) + '</context>'

    text = CONTEXT.sub(fill_context, text)
    open(args.target, 'w', encoding='utf-8').write(text)
    for source in left:
        print('unfinished: ' + source.replace('\n', '\\n'), file=sys.stderr)
    return 1 if left else 0


if __name__ == '__main__':
    sys.exit(main())
