#!/usr/bin/python3
"""Prints what a Windows program file carries for Windows to read: its application manifest and
the strings and numbers of its version resource, one "name: value" a line, for the Windows
package check (scripts/windows-package-check.sh) to compare. Needs Debian's python3-pefile (and
so Debian's own python3, not whichever comes first on PATH).

    pe-resources.py FILE
"""
import sys

import pefile

RT_MANIFEST = 24


def manifest(pe):
    if not hasattr(pe, "DIRECTORY_ENTRY_RESOURCE"):
        return ""
    for kind in pe.DIRECTORY_ENTRY_RESOURCE.entries:
        if kind.id != RT_MANIFEST:
            continue
        for name in kind.directory.entries:
            for language in name.directory.entries:
                data = language.data.struct
                return pe.get_data(data.OffsetToData, data.Size).decode("utf-8", "replace")
    return ""


def main():
    pe = pefile.PE(sys.argv[1])
    text = manifest(pe)
    print("Manifest: " + (" ".join(text.split()) if text else "(none)"))
    if hasattr(pe, "VS_FIXEDFILEINFO"):
        fixed = pe.VS_FIXEDFILEINFO[0]
        ms, ls = fixed.FileVersionMS, fixed.FileVersionLS
        print(f"FixedFileVersion: {ms >> 16}.{ms & 0xFFFF}.{ls >> 16}.{ls & 0xFFFF}")
    for info in getattr(pe, "FileInfo", []):
        for entry in info:
            for table in getattr(entry, "StringTable", []):
                for key, value in table.entries.items():
                    print(f"{key.decode()}: {value.decode()}")


if __name__ == "__main__":
    main()
