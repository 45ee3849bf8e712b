#!/usr/bin/env python3
"""Packs an unpacked DOCX template folder into a ZIP file: "[Content_Types].xml" first, every
other file by name, deflated, with the sizes in the local headers (no data descriptors), as word
processors write them and as the program's checked extraction reads them."""
import os
import sys
import zipfile

folder, target = sys.argv[1], sys.argv[2]
names = []
for root, _, files in os.walk(folder):
    for name in files:
        names.append(os.path.relpath(os.path.join(root, name), folder).replace(os.sep, "/"))
names.sort(key=lambda n: (n != "[Content_Types].xml", n))
temporary = target + ".part"
with zipfile.ZipFile(temporary, "w", zipfile.ZIP_DEFLATED) as z:
    for name in names:
        info = zipfile.ZipInfo(name, date_time=(2026, 1, 1, 0, 0, 0))
        info.compress_type = zipfile.ZIP_DEFLATED
        with open(os.path.join(folder, name), "rb") as f:
            z.writestr(info, f.read())
os.replace(temporary, target)
