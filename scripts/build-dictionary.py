#!/usr/bin/env python3
"""Builds the dictionary database of the dictionary panel from the FreeDict
dictionaries that Debian installs under /usr/share/dictd.

  English:  dict-freedict-eng-ces, completed by dict-freedict-ces-eng read backwards.
  Deutsch:  dict-freedict-deu-eng pivoted through the English-Czech pairs; only
            confident pairs are kept (see confident_czech below).

Each table has one row per foreign headword: Words (the headword), Slova (its
Czech translations joined by ", ") and the keys WordsKey and SlovaKey (the same
texts in lower case) with an index each, so a prefix search is a range scan that
ignores case for Czech and German letters too.

Usage: build-dictionary.py [--dictd FOLDER] OUTPUT.sqlite
A dictionary may be given as NAME.dict.dz or as plain NAME.dict beside NAME.index.
"""

import argparse
import gzip
import os
import re
import sqlite3
import sys

B64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"


def b64_number(text):
    n = 0
    for ch in text:
        n = n * 64 + B64.index(ch)
    return n


def read_entries(folder, name):
    """Yields the text of each entry of a dictd dictionary, in index order."""
    base = os.path.join(folder, "freedict-" + name)
    if os.path.exists(base + ".dict.dz"):
        with gzip.open(base + ".dict.dz") as f:
            data = f.read()
    elif os.path.exists(base + ".dict"):
        with open(base + ".dict", "rb") as f:
            data = f.read()
    else:
        raise FileNotFoundError(base + ".dict.dz")
    seen = set()
    with open(base + ".index", encoding="utf-8") as index:
        for line in index:
            parts = line.rstrip("\n").split("\t")
            if len(parts) != 3 or parts[0].startswith("00database") or parts[0].startswith("00-database"):
                continue
            start, length = b64_number(parts[1]), b64_number(parts[2])
            if (start, length) in seen:  # one entry may be indexed under several words
                continue
            seen.add((start, length))
            yield data[start:start + length].decode("utf-8", "replace")


PHONETIC = re.compile(r"\s*/[^/]*/")
GRAMMAR = re.compile(r"\s*<[^>]*>")
DOMAIN = re.compile(r"\s*\[[^\]]*\]\s*")
BLANKS = re.compile(r"\s+")


def clean(text):
    text = GRAMMAR.sub("", text)
    text = DOMAIN.sub(" ", text)
    return BLANKS.sub(" ", text).strip(" ,;")


def split_top(text):
    """Splits at commas that are not inside brackets."""
    parts, depth, current = [], 0, ""
    for ch in text:
        if ch in "([{":
            depth += 1
        elif ch in ")]}" and depth:
            depth -= 1
        if ch in ",;" and depth == 0:
            parts.append(current)
            current = ""
        else:
            current += ch
    parts.append(current)
    return [p for p in (clean(p) for p in parts) if p]


def parse(entry):
    """(headword, [translations]) of one entry; notes and cross references are dropped."""
    lines = entry.split("\n")
    head = clean(PHONETIC.sub("", lines[0]))
    senses = []
    for line in lines[1:]:
        stripped = line.strip()
        # Quoted examples ("ein Haus bauen" - build a house) are not translations.
        if not stripped or stripped.startswith('"') or re.match(r"^(see|Synonyms?|Note|Notes|Antonyms?|Example|Examples)\s*:", stripped):
            continue
        senses.extend(split_top(stripped))
    return head, senses


def add(table, word, translation):
    row = table.setdefault(word, [])
    if translation not in row:
        row.append(translation)


def english_czech(folder):
    table = {}
    for entry in read_entries(folder, "eng-ces"):
        word, senses = parse(entry)
        if not word:
            continue
        for czech in senses:
            add(table, word, czech)
    # The Czech-English dictionary read backwards adds what the other one lacks.
    for entry in read_entries(folder, "ces-eng"):
        czech, senses = parse(entry)
        if not czech:
            continue
        for word in senses:
            add(table, word, czech)
    return table


def confident_czech(english_words, by_english, by_czech, limit=8):
    """The Czech words a German headword gets through its English translations.

    A Czech word is kept when
      - two different English translations of the German word lead to it, or
      - it is the only Czech translation of one of them, or
      - the German word has a single English translation and the Czech word
        translates back to at most two English words (no other sense to confuse).
    At most `limit` are kept, those with more English sources first."""
    distinct = list(dict.fromkeys(e.lower() for e in english_words))
    found = {}
    for english in distinct:
        for czech in by_english.get(english, ()):
            found.setdefault(czech, []).append(english)
    kept = []
    for czech, sources in found.items():
        if (len(sources) >= 2
                or any(len(by_english[e]) == 1 for e in sources)
                or (len(by_czech.get(czech, ())) <= 2 and len(distinct) == 1)):
            kept.append(czech)
    kept.sort(key=lambda c: -len(found[c]))  # stable: ties keep the dictionary's order
    return kept[:limit]


def german_czech(folder, english):
    by_english, by_czech = {}, {}
    for word, czech in english.items():
        for c in czech:
            add(by_english, word.lower(), c)
            add(by_czech, c, word.lower())
    senses_of = {}
    for entry in read_entries(folder, "deu-eng"):
        word, senses = parse(entry)
        # Phrases with placeholders ("jdm.", "etw.") do not pivot well.
        if not word or len(word) > 60 or re.search(r"\b(jdm|jdn|etw|jds)\.", word):
            continue
        senses_of.setdefault(word, []).extend(s for s in senses if not re.search(r"\b(sb|sth)\.", s))
    table = {}
    for word, senses in senses_of.items():
        czech = confident_czech(senses, by_english, by_czech)
        if czech:
            table[word] = czech
    return table


def write(path, tables):
    tmp = path + ".tmp"
    if os.path.exists(tmp):
        os.remove(tmp)
    db = sqlite3.connect(tmp)
    for name, table in tables.items():
        db.execute(f'CREATE TABLE "{name}" (Words TEXT NOT NULL, Slova TEXT NOT NULL, '
                   "WordsKey TEXT NOT NULL, SlovaKey TEXT NOT NULL)")
        rows = sorted(((w, ", ".join(c)) for w, c in table.items()), key=lambda r: (r[0].lower(), r[0]))
        db.executemany(f'INSERT INTO "{name}" VALUES (?, ?, ?, ?)',
                       ((w, s, w.lower(), s.lower()) for w, s in rows))
        db.execute(f'CREATE INDEX "{name}_WordsKey" ON "{name}" (WordsKey)')
        db.execute(f'CREATE INDEX "{name}_SlovaKey" ON "{name}" (SlovaKey)')
    db.commit()
    db.execute("VACUUM")
    db.close()
    os.replace(tmp, path)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--dictd", default="/usr/share/dictd")
    parser.add_argument("output")
    args = parser.parse_args()
    try:
        english = english_czech(args.dictd)
        german = german_czech(args.dictd, english)
    except FileNotFoundError as missing:
        sys.exit(f"build-dictionary: {missing} is missing; install dict-freedict-eng-ces, "
                 "dict-freedict-ces-eng and dict-freedict-deu-eng (scripts/setup-debian.sh)")
    os.makedirs(os.path.dirname(os.path.abspath(args.output)), exist_ok=True)
    write(args.output, {"English": english, "Deutsch": german})
    print(f"build-dictionary: English {len(english)} rows, Deutsch {len(german)} rows -> {args.output}")


if __name__ == "__main__":
    main()
