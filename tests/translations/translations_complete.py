#!/usr/bin/env python3
"""Fails when a text of the code has no finished translation, when a translation is left over
from a text the code no longer has, or when a translation (each plural form of one) drops or invents a %1 … %9 or %n marker.

usage: translations_complete.py LUPDATE SOURCES_LIST TS_FILE... -- LUPDATE_OPTIONS...

lupdate runs on a copy of each .ts, so the check sees the code as it is now, not as the .ts
was last updated."""

import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path


def problems_of(ts_path):
    found = []
    for context in ET.parse(ts_path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else "missing"
            # A text worded for a count has one translation per plural form, each of them whole.
            forms = [form.text or "" for form in translation.iter("numerusform")] \
                if translation is not None else []
            texts = forms or [(translation.text or "") if translation is not None else ""]
            where = f"{name}: {source!r}"
            if kind in ("unfinished", "missing") or (kind is None and not all(texts)):
                found.append(f"untranslated  {where}")
            elif kind in ("obsolete", "vanished"):
                found.append(f"left over     {where}")
            else:
                for text in texts:
                    if sorted(re.findall(r"%[1-9n]", source)) != sorted(re.findall(r"%[1-9n]", text)):
                        found.append(f"markers differ {where} -> {text!r}")
    return found


def main():
    lupdate, sources_list, *rest = sys.argv[1:]
    split = rest.index("--")
    ts_files, options = rest[:split], rest[split + 1:]
    sources = [line for line in Path(sources_list).read_text().splitlines() if line]
    failures = []
    with tempfile.TemporaryDirectory() as temp:
        for ts_file in ts_files:
            copy = Path(temp) / Path(ts_file).name
            shutil.copyfile(ts_file, copy)
            subprocess.run([lupdate, *options, *sources, "-ts", str(copy)], check=True,
                           stdout=subprocess.DEVNULL)
            failures += [f"{Path(ts_file).name}: {p}" for p in problems_of(copy)]
    for failure in failures:
        print(failure)
    if failures:
        print(f"{len(failures)} translation problem(s); run the update_translations target "
              "and translate in the .ts")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
