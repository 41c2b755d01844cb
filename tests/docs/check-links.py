#!/usr/bin/env python3
"""Every link and picture of the project's Markdown files resolves: a relative link names a file of the repository,
and its #anchor one of that file's headings, as a Git forge's renderer makes them (lower case, blanks to hyphens,
punctuation dropped). Usage: check-links.py <repository root> <file.md>..."""
import pathlib
import re
import sys

LINK = re.compile(r"!?\[[^\]]*\]\(([^)\s]+)\)")
HEADING = re.compile(r"^#{1,6}\s+(.*?)\s*$")


def anchor(heading):
    text = re.sub(r"[`*_]", "", heading).strip().lower()
    text = re.sub(r"[^\w\- ]", "", text)
    return text.replace(" ", "-")


def anchors(path):
    found, fenced = set(), False
    for line in path.read_text(encoding="utf-8").splitlines():
        if line.startswith("```"):
            fenced = not fenced
        elif not fenced and (match := HEADING.match(line)):
            found.add(anchor(match.group(1)))
    return found


def problems(root, path):
    fenced = False
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if line.startswith("```"):
            fenced = not fenced
            continue
        if fenced:
            continue
        for target in LINK.findall(line):
            if re.match(r"[a-z]+:", target):
                continue
            file, _, fragment = target.partition("#")
            linked = (path.parent / file).resolve() if file else path
            where = f"{path.relative_to(root)}:{number}: {target}"
            if root not in linked.parents and linked != root:
                yield f"{where}: outside the repository"
            elif not linked.exists():
                yield f"{where}: no such file"
            elif fragment and fragment not in anchors(linked):
                yield f"{where}: no heading #{fragment} in {linked.relative_to(root)}"


def main():
    root = pathlib.Path(sys.argv[1]).resolve()
    found = [problem for name in sys.argv[2:] for problem in problems(root, (root / name).resolve())]
    print("\n".join(found) or "every link resolves")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
