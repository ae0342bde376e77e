#!/usr/bin/env python3
"""Builds the dictionary database of the dictionary panel from the FreeDict
dictionaries that Debian installs under /usr/share/dictd.

  English:  dict-freedict-eng-ces, completed by dict-freedict-ces-eng read backwards.
            Within an entry the Czech translations are ordered by evidence (see
            order_by_evidence): pairs that the Czech-English dictionary confirms first.
  Deutsch:  derived: a German word reaches an English word only where deu-eng and
            eng-deu agree, and a Czech word only through a confirmed English-Czech pair.

Each table has one row per foreign headword: Words (the headword), Slova (its
Czech translations joined by ", "), the keys WordsKey and SlovaKey (the same
texts in lower case) and Common (how common the headword is: how often it
occurs in the text of the German dictionary that translates into its language). Beside each table, <table>Slova has one row per single Czech
translation (Entry = the entry's rowid, Czech in lower case, Folded without
diacritics, Position in the entry), so a Czech search finds every translation,
not only the first one of the joined field.

Usage: build-dictionary.py [--dictd FOLDER] OUTPUT.sqlite
A dictionary may be given as NAME.dict.dz or as plain NAME.dict beside NAME.index.
"""

import argparse
import collections
import gzip
import os
import re
import sqlite3
import sys
import unicodedata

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
NUMBERING = re.compile(r"^\s*\d+[.)]\s+")
EMPTY_BRACKETS = re.compile(r"\s*\(\s*\)")
BLANKS = re.compile(r"\s+")
# Letters of phonetic transcription that no Czech, English or German word has.
IPA = re.compile("[ˈˌːəɪʊæʃʒθðŋɔɒɑɛʌɡɲɟɣχʁ]")


def clean(text):
    text = GRAMMAR.sub("", text)
    text = DOMAIN.sub(" ", text)
    text = NUMBERING.sub("", text)
    text = EMPTY_BRACKETS.sub("", text)
    text = BLANKS.sub(" ", text).strip(" ,;")
    if IPA.search(text):
        return ""
    return text


def fold(text):
    """Lower case without diacritics: "Dům" -> "dum"."""
    return "".join(c for c in unicodedata.normalize("NFD", text.lower()) if not unicodedata.combining(c))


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
    """(headword, [translations]) of one entry; notes, examples and cross references are dropped."""
    lines = entry.split("\n")
    head = clean(PHONETIC.sub("", lines[0]))
    senses = []
    for line in lines[1:]:
        stripped = NUMBERING.sub("", line.strip())
        # Quoted examples ("ein Haus bauen" - build a house) are not translations.
        if not stripped or stripped.startswith('"') or re.match(r"^(see|Synonyms?|Note|Notes|Antonyms?|Example|Examples)\s*:", stripped):
            continue
        senses.extend(split_top(stripped))
    return head, senses


def add(table, word, translation):
    """Adds a translation unless the entry has it already, in any case."""
    row = table.setdefault(word, [])
    if all(t.lower() != translation.lower() for t in row):
        row.append(translation)


def merge_case_variants(table, confirmed_of):
    """Headwords that differ only in case ("Red", "red") become one entry when
    they share a translation; those that do not (cat / CAT) stay apart."""
    groups = {}
    for word in table:
        groups.setdefault(word.lower(), []).append(word)
    for variants in groups.values():
        if len(variants) < 2:
            continue
        # The one with most confirmed pairs, then the lower-case form, takes the others in.
        variants.sort(key=lambda w: (-confirmed_of(w), w != w.lower(), w))
        kept = []
        for word in variants:
            lowered = {c.lower() for c in table[word]}
            into = next((k for k in kept if lowered & {c.lower() for c in table[k]}), None)
            if into is None:
                kept.append(word)
                continue
            for czech in table.pop(word):
                if czech.lower() not in {c.lower() for c in table[into]}:
                    table[into].append(czech)


def order_by_evidence(word, translations, confirmed):
    """Sorts an entry's Czech translations, the main sense first:
      1. pairs the Czech-English dictionary confirms, the Czech words that list
         fewer English words first (a narrow word is the surer pair);
      2. translations of the largest word family in the entry (kočka, kočičí,
         kočkovitá šelma: the sense the dictionary gives in several forms);
      3. the shorter form (the base word before its derivatives: krev, krevní);
      4. the dictionary's own order."""
    family = {}
    for czech in translations:
        family[stem(czech)] = family.get(stem(czech), 0) + 1
    order = {c: i for i, c in enumerate(translations)}
    translations.sort(key=lambda c: (confirmed.get((word.lower(), c.lower()), UNCONFIRMED),
                                     -family[stem(c)], len(c), order[c]))


UNCONFIRMED = 1 << 30


def stem(czech):
    """What words of one family share: the first three letters without diacritics."""
    return fold(czech)[:3]


def english_czech(folder, english_text):
    """The English table: {headword: [czech...]} in order of evidence, each
    headword's commonness, and the confirmed pairs."""
    table = {}
    for entry in read_entries(folder, "eng-ces"):
        word, translations = parse(entry)
        if not word:
            continue
        for czech in translations:
            add(table, word, czech)
    # Pairs the Czech-English dictionary lists: the reverse direction confirms them.
    confirmed = {}
    reverse = []
    for entry in read_entries(folder, "ces-eng"):
        czech, words = parse(entry)
        if not czech:
            continue
        # Its headwords carry stray capitals ("Škola", "avŠak"); only names keep
        # theirs, and a name translates to a name ("Praha": "Prague").
        if not any(w[:1].isupper() for w in words):
            czech = czech.lower()
        for word in words:
            # A Czech word with fewer English words is the surer pair.
            confirmed[(word.lower(), czech.lower())] = len(words)
            reverse.append((word, czech))
    # It read backwards adds what the other one lacks.
    for word, czech in reverse:
        if not any(c.lower() == czech.lower() for c in table.get(word, ())):
            add(table, word, czech)

    def confirmed_of(word):
        return sum((word.lower(), c.lower()) in confirmed for c in table[word])

    merge_case_variants(table, confirmed_of)

    for word, translations in table.items():
        order_by_evidence(word, translations, confirmed)
    common = {w: frequency(w, english_text) for w in table}
    return table, common, confirmed


WORD = re.compile(r"[^\W\d_]+(?:'[^\W\d_]+)?")


def count_words(entry, counter):
    """Counts the words of an entry's translations and of the translated half
    of its examples ("Tag für Tag" - day after day): text in the target
    language, so the counts tell how common a word of it is."""
    for line in entry.split("\n")[1:]:
        text = line.strip()
        if not text or re.match(r"^(see|Synonyms?|Note|Notes|Antonyms?)\s*:", text):
            continue
        if text.startswith('"'):
            cut = re.search(r'"\s+-\s+', text)
            text = text[cut.end():] if cut else ""
        text = DOMAIN.sub(" ", GRAMMAR.sub(" ", text))
        counter.update(w.lower() for w in WORD.findall(text))


def frequency(word, counter):
    """How common a headword is: for a phrase, its rarest word."""
    words = WORD.findall(word.lower())
    return min((counter[w] for w in words), default=0)


def german_english(folder):
    """Reads both German dictionaries: {german: [english...]} for the pairs
    both list, in deu-eng's order, eng-deu's pairs (english, german) in lower
    case, and how often each English and each German word occurs in their text."""
    deu_eng = {}
    english_text, german_text = collections.Counter(), collections.Counter()
    for entry in read_entries(folder, "deu-eng"):
        count_words(entry, english_text)
        word, senses = parse(entry)
        # Phrases with placeholders ("jdm.", "etw.") and long phrases are no headwords.
        if not word or len(word) > 60 or re.search(r"\b(jdm|jdn|etw|jds)\.", word):
            continue
        for english in senses:
            if not re.search(r"\b(sb|sth)\.", english):
                add(deu_eng, word, english)
    eng_deu = set()
    for entry in read_entries(folder, "eng-deu"):
        count_words(entry, german_text)
        english, senses = parse(entry)
        if not english:
            continue
        for german in senses:
            eng_deu.add((english.lower(), german.lower()))
    agreed = {}
    for german, english_words in deu_eng.items():
        for english in english_words:
            if (english.lower(), german.lower()) in eng_deu:
                add(agreed, german, english.lower())
    return agreed, eng_deu, english_text, german_text


def german_czech(german, english, confirmed):
    """The German table: a Czech word for a German one only through an English word
    that both German dictionaries agree on and a confirmed English-Czech pair.

    An English word of several senses still leads astray (Niveau -> "plane" ->
    letadlo), so the Czech word's other English words must agree too: where
    eng-deu knows any of them, one must lead back to the German word
    (letadlo is also "aeroplane", which is Flugzeug, not Niveau)."""
    agreed, eng_deu, german_text = german
    czech_of, english_of = {}, {}
    for word, translations in english.items():
        for czech in translations:
            if (word.lower(), czech.lower()) in confirmed:
                add(czech_of, word.lower(), czech)
    for word, czech in confirmed:
        add(english_of, czech, word)
    known = {e for e, _ in eng_deu}

    def agrees(german_word, english_word, czech):
        others = [e for e in english_of.get(czech.lower(), ()) if e != english_word and e in known]
        return not others or any((e, german_word.lower()) in eng_deu for e in others)

    table = {}
    for word, english_words in agreed.items():
        found = {}
        for english_word in english_words:
            for czech in czech_of.get(english_word, ()):
                if agrees(word, english_word, czech):
                    found.setdefault(czech, []).append(english_word)
        if found:
            # In deu-eng's order of the English words that lead to them, then
            # more English words leading to a Czech one first.
            order = list(found)
            table[word] = sorted(order, key=lambda c: (english_words.index(found[c][0]), -len(found[c]), order.index(c)))
    merge_case_variants(table, lambda w: len(table[w]))
    return table, {w: frequency(w, german_text) for w in table}


# The single translations' indexes: Czech for exact matches, Folded (covering)
# for longer texts, and for texts of one or two letters the entries in the order
# shown (main sense first, the more common first), so a list of thousands shows
# without sorting them.
SLOVA_INDEXES = [
    ("Czech", "Czech"),
    ("Folded", "Folded, Czech, Position, Entry, Common"),
    ("Entry", "Entry"),
    ("Initial", "Initial, First1, NotMain, Common DESC, Entry"),
    ("Initial2", "Initial2, First2, NotMain, Common DESC, Entry"),
]


def index_rows_of(rowid, translations, common):
    """The rows of <table>Slova for an entry: each translation once, with its
    first one or two letters without diacritics and whether it is the entry's
    first translation with them."""
    rows, seen, first1, first2 = [], set(), set(), set()
    for position, czech in enumerate(translations):
        key = czech.lower()
        if key in seen:
            continue
        seen.add(key)
        folded = fold(key)
        rows.append((rowid, key, folded, position, common, folded[:1], folded[:2],
                     int(folded[:1] not in first1), int(folded[:2] not in first2), int(position > 0)))
        first1.add(folded[:1])
        first2.add(folded[:2])
    return rows


def write(path, tables):
    tmp = path + ".tmp"
    if os.path.exists(tmp):
        os.remove(tmp)
    db = sqlite3.connect(tmp)
    counts = {}
    for name, (table, common) in tables.items():
        db.execute(f'CREATE TABLE "{name}" (Words TEXT NOT NULL, Slova TEXT NOT NULL, '
                   "WordsKey TEXT NOT NULL, SlovaKey TEXT NOT NULL, Common INTEGER NOT NULL DEFAULT 0)")
        db.execute(f'CREATE TABLE "{name}Slova" (Entry INTEGER NOT NULL, Czech TEXT NOT NULL, Folded TEXT NOT NULL, '
                   "Position INTEGER NOT NULL, Common INTEGER NOT NULL, Initial TEXT NOT NULL, Initial2 TEXT NOT NULL, "
                   "First1 INTEGER NOT NULL, First2 INTEGER NOT NULL, NotMain INTEGER NOT NULL)")
        # Alphabetical; of entries that share a headword in any case, the more common first.
        words = sorted(table, key=lambda w: (w.lower(), -common[w], w != w.lower(), w))
        index_rows = 0
        for rowid, word in enumerate(words, start=1):
            slova = ", ".join(table[word])
            db.execute(f'INSERT INTO "{name}" (rowid, Words, Slova, WordsKey, SlovaKey, Common) VALUES (?, ?, ?, ?, ?, ?)',
                       (rowid, word, slova, word.lower(), slova.lower(), common[word]))
            rows = index_rows_of(rowid, table[word], common[word])
            db.executemany(f'INSERT INTO "{name}Slova" VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)', rows)
            index_rows += len(rows)
        db.execute(f'CREATE INDEX "{name}_WordsKey" ON "{name}" (WordsKey)')
        db.execute(f'CREATE INDEX "{name}_SlovaKey" ON "{name}" (SlovaKey)')
        for index, columns in SLOVA_INDEXES:
            db.execute(f'CREATE INDEX "{name}Slova_{index}" ON "{name}Slova" ({columns})')
        counts[name] = (len(words), index_rows)
    db.commit()
    db.execute("VACUUM")
    db.close()
    os.replace(tmp, path)
    return counts


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--dictd", default="/usr/share/dictd")
    parser.add_argument("output")
    args = parser.parse_args()
    try:
        agreed, eng_deu, english_text, german_text = german_english(args.dictd)
        english, english_common, confirmed = english_czech(args.dictd, english_text)
        german, german_common = german_czech((agreed, eng_deu, german_text), english, confirmed)
    except FileNotFoundError as missing:
        sys.exit(f"build-dictionary: {missing} is missing; install dict-freedict-eng-ces, dict-freedict-ces-eng, "
                 "dict-freedict-deu-eng and dict-freedict-eng-deu (scripts/setup-debian.sh)")
    os.makedirs(os.path.dirname(os.path.abspath(args.output)), exist_ok=True)
    counts = write(args.output, {"English": (english, english_common), "Deutsch": (german, german_common)})
    print("build-dictionary: " + ", ".join(f"{name} {rows} rows ({single} translations)"
                                           for name, (rows, single) in counts.items()) + f" -> {args.output}")


if __name__ == "__main__":
    main()
