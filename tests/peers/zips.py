#!/usr/bin/env python3
"""Writes the archives of the unpacking tests into FOLDER:

    good.zip      three files, one of them in a subfolder, and an empty folder
    one.zip       one file of 300000 bytes
    empty.zip     no entries
    absolute.zip  a file and then "/escaped.txt"
    climbing.zip  a file and then "inner/../../escaped.txt"
    backslash.zip a file and then "inner\\..\\..\\escaped.txt"
    link.zip      a file and then a symbolic link "link" to "/"
    through.zip   "outside/escaped.txt", for a folder where "outside" already leads elsewhere
    huge.zip      one small file that claims to be 4 GB
    nested.zip    good.zip and one.zip as they are ("stored.zip", "packed.zip"), and "outer.txt"

    zips.py FOLDER
"""

import os
import stat
import sys
import zipfile

folder = sys.argv[1]


def write(name, entries):
    with zipfile.ZipFile(os.path.join(folder, name), "w", zipfile.ZIP_DEFLATED) as archive:
        for entry, content in entries:
            archive.writestr(entry, content)


def read(name):
    with open(os.path.join(folder, name), "rb") as archive:
        return archive.read()


link = zipfile.ZipInfo("link")
link.create_system = 3
link.external_attr = (stat.S_IFLNK | 0o777) << 16

write("good.zip", [("a.txt", "first"), ("sub/b.txt", "second" * 1000), ("c.bin", bytes(range(256))),
                   ("hollow/", "")])
write("one.zip", [("only.bin", os.urandom(300000))])
write("empty.zip", [])
write("absolute.zip", [("fine.txt", "fine"), ("/escaped.txt", "out")])
write("climbing.zip", [("fine.txt", "fine"), ("inner/../../escaped.txt", "out")])
write("backslash.zip", [("fine.txt", "fine"), ("inner\\..\\..\\escaped.txt", "out")])
write("link.zip", [("fine.txt", "fine"), (link, "/")])
write("through.zip", [("outside/escaped.txt", "out")])

with zipfile.ZipFile(os.path.join(folder, "nested.zip"), "w") as nested:
    nested.writestr("outer.txt", "outer" * 2000, zipfile.ZIP_DEFLATED)
    nested.writestr("stored.zip", read("good.zip"), zipfile.ZIP_STORED)
    nested.writestr("packed.zip", read("one.zip"), zipfile.ZIP_DEFLATED)

write("huge.zip", [("huge.bin", "small")])
with open(os.path.join(folder, "huge.zip"), "r+b") as archive:
    data = bytearray(archive.read())
    for signature, at in ((b"PK\x03\x04", 22), (b"PK\x01\x02", 24)):
        start = data.index(signature)
        data[start + at:start + at + 4] = (0xFFFFFFF0).to_bytes(4, "little")
    archive.seek(0)
    archive.write(data)
