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
texts in lower case) and Common (how common the headword is: more senses, more
common). Beside each table, <table>Slova has one row per single Czech
translation (Entry = the entry's rowid, Czech in lower case, Folded without
diacritics, Position in the entry), so a Czech search finds every translation,
not only the first one of the joined field.

Usage: build-dictionary.py [--dictd FOLDER] OUTPUT.sqlite
A dictionary may be given as NAME.dict.dz or as plain NAME.dict beside NAME.index.
"""

import argparse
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
BLANKS = re.compile(r"\s+")
# Letters of phonetic transcription that no Czech, English or German word has.
IPA = re.compile("[ˈˌːəɪʊæʃʒθðŋɔɒɑɛʌɡɲɟɣχʁ]")


def clean(text):
    text = GRAMMAR.sub("", text)
    text = DOMAIN.sub(" ", text)
    text = NUMBERING.sub("", text)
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
    row = table.setdefault(word, [])
    if translation not in row:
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


def english_czech(folder):
    """The English table: {headword: [czech...]} in order of evidence, and each headword's commonness."""
    table = {}
    senses = {}
    for entry in read_entries(folder, "eng-ces"):
        word, translations = parse(entry)
        if not word:
            continue
        senses[word] = senses.get(word, 0) + 1
        for czech in translations:
            add(table, word, czech)
    # Pairs the Czech-English dictionary lists: the reverse direction confirms them.
    confirmed = {}
    reverse = []
    for entry in read_entries(folder, "ces-eng"):
        czech, words = parse(entry)
        if not czech:
            continue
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
    common = {w: senses.get(w, 0) + confirmed_of(w) for w in table}
    return table, common, confirmed


def english_german_agreed(folder):
    """{german: [english...]} for the pairs both German dictionaries list, in deu-eng's order."""
    deu_eng = {}
    for entry in read_entries(folder, "deu-eng"):
        word, senses = parse(entry)
        # Phrases with placeholders ("jdm.", "etw.") and long phrases are no headwords.
        if not word or len(word) > 60 or re.search(r"\b(jdm|jdn|etw|jds)\.", word):
            continue
        for english in senses:
            if not re.search(r"\b(sb|sth)\.", english):
                add(deu_eng, word, english)
    eng_deu = set()
    for entry in read_entries(folder, "eng-deu"):
        english, senses = parse(entry)
        if not english:
            continue
        for german in senses:
            eng_deu.add((english.lower(), german.lower()))
    agreed = {}
    counts = {}
    for german, english_words in deu_eng.items():
        counts[german] = len(english_words)
        for english in english_words:
            if (english.lower(), german.lower()) in eng_deu:
                add(agreed, german, english.lower())
    return agreed, counts


def german_czech(folder, english, confirmed):
    """The German table: a Czech word for a German one only through an English word
    that both German dictionaries agree on and a confirmed English-Czech pair."""
    czech_of = {}
    for word, translations in english.items():
        for czech in translations:
            if (word.lower(), czech.lower()) in confirmed:
                add(czech_of, word.lower(), czech)
    agreed, counts = english_german_agreed(folder)
    table = {}
    for german, english_words in agreed.items():
        found = {}
        for english in english_words:
            for czech in czech_of.get(english, ()):
                found.setdefault(czech, []).append(english)
        if found:
            # In the order of the English words (deu-eng gives the main sense
            # first), then more English words leading to a Czech one first.
            order = list(found)
            table[german] = sorted(order, key=lambda c: (english_words.index(found[c][0]), -len(found[c]), order.index(c)))
    merge_case_variants(table, lambda w: len(table[w]))
    return table, {w: counts.get(w, 0) for w in table}


def write(path, tables):
    tmp = path + ".tmp"
    if os.path.exists(tmp):
        os.remove(tmp)
    db = sqlite3.connect(tmp)
    counts = {}
    for name, (table, common) in tables.items():
        db.execute(f'CREATE TABLE "{name}" (Words TEXT NOT NULL, Slova TEXT NOT NULL, '
                   "WordsKey TEXT NOT NULL, SlovaKey TEXT NOT NULL, Common INTEGER NOT NULL DEFAULT 0)")
        db.execute(f'CREATE TABLE "{name}Slova" (Entry INTEGER NOT NULL, Czech TEXT NOT NULL, '
                   "Folded TEXT NOT NULL, Position INTEGER NOT NULL)")
        # Alphabetical; of entries that share a headword in any case, the more common first.
        words = sorted(table, key=lambda w: (w.lower(), -common[w], w != w.lower(), w))
        index_rows = 0
        for rowid, word in enumerate(words, start=1):
            slova = ", ".join(table[word])
            db.execute(f'INSERT INTO "{name}" (rowid, Words, Slova, WordsKey, SlovaKey, Common) VALUES (?, ?, ?, ?, ?, ?)',
                       (rowid, word, slova, word.lower(), slova.lower(), common[word]))
            seen = set()
            for position, czech in enumerate(table[word]):
                key = czech.lower()
                if key in seen:
                    continue
                seen.add(key)
                db.execute(f'INSERT INTO "{name}Slova" VALUES (?, ?, ?, ?)', (rowid, key, fold(key), position))
                index_rows += 1
        db.execute(f'CREATE INDEX "{name}_WordsKey" ON "{name}" (WordsKey)')
        db.execute(f'CREATE INDEX "{name}_SlovaKey" ON "{name}" (SlovaKey)')
        db.execute(f'CREATE INDEX "{name}Slova_Czech" ON "{name}Slova" (Czech)')
        db.execute(f'CREATE INDEX "{name}Slova_Folded" ON "{name}Slova" (Folded)')
        db.execute(f'CREATE INDEX "{name}Slova_Entry" ON "{name}Slova" (Entry)')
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
        english, english_common, confirmed = english_czech(args.dictd)
        german, german_common = german_czech(args.dictd, english, confirmed)
    except FileNotFoundError as missing:
        sys.exit(f"build-dictionary: {missing} is missing; install dict-freedict-eng-ces, dict-freedict-ces-eng, "
                 "dict-freedict-deu-eng and dict-freedict-eng-deu (scripts/setup-debian.sh)")
    os.makedirs(os.path.dirname(os.path.abspath(args.output)), exist_ok=True)
    counts = write(args.output, {"English": (english, english_common), "Deutsch": (german, german_common)})
    print("build-dictionary: " + ", ".join(f"{name} {rows} rows ({single} translations)"
                                           for name, (rows, single) in counts.items()) + f" -> {args.output}")


if __name__ == "__main__":
    main()
