#!/usr/bin/python3
"""Reads a package's copyright file as Debian's machine-readable format (python3-debian's parser, strict) and checks
that it says what the rest of the package says.

    check_copyright.py COPYRIGHT METAINFO MANUAL_PAGE_TEXT

The paragraph "Files: *" covers every file but those a later paragraph names (the fonts built into the program), with
a copyright and a licence whose text is given in full; that
licence is the metainfo's project_license, and "Copyright © <copyright>. <licence text>" is what the manual page
(as man shows it) says.
"""

import sys
import xml.etree.ElementTree as ElementTree

from debian.copyright import Copyright, Error


def problems(copyright_path, metainfo_path, page_path):
    with open(copyright_path, encoding="utf-8") as file:
        copyright = Copyright(file, strict=True)
    if not copyright.header.upstream_name:
        yield "its header names no Upstream-Name"
    files = copyright.find_files_paragraph("usr/bin/tallimo")
    if files is None or files.files != ("*",):
        yield "no paragraph 'Files: *' covers every file"
        return
    holder, licence = files.copyright, files.license
    if not holder or not licence.text:
        yield f"its copyright ({holder!r}) or its licence's text ({licence.text!r}) is empty"
    project_licence = ElementTree.parse(metainfo_path).findtext("project_license")
    if licence.synopsis != project_licence:
        yield f"its licence {licence.synopsis!r} is not the metainfo's {project_licence!r}"
    with open(page_path, encoding="utf-8") as file:
        page = " ".join(file.read().split())
    stated = f"Copyright © {holder}. {' '.join(licence.text.split())}"
    if stated not in page:
        yield f"the manual page does not say {stated!r}"


def main():
    try:
        found = list(problems(*sys.argv[1:]))
    except Error as error:
        found = [f"not in Debian's machine-readable format: {error}"]
    for problem in found:
        print(f"FAIL: {sys.argv[1]}: {problem}", file=sys.stderr)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
