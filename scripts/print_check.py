#!/usr/bin/python3
"""Prints the workbooks of a synthetic region (120 farms, three breeds each, all nine tables): the
totals workbook, the first farm's workbook, the status report and the consistency report, through
LibreOffice Calc into PDF, once with the fonts as installed and once with Calibri's metric twin
Carlito hidden from LibreOffice. For each it compares the printed page count with the designed one
(the manual page breaks of every sheet plus one; the consistency report's findings flow freely) and
tells the smallest size at which a number is printed, read from the PDF's text. Run by hand after
a build:
    /usr/bin/python3 scripts/print_check.py [build/src/stavor]
Needs openpyxl and LibreOffice Calc (soffice), with fonts-crosextra-carlito for the first run.
Exits 1 when a page count differs or a number prints below 7.5 points with Carlito."""
import os
import re
import sqlite3
import subprocess
import sys
import tempfile
import zlib

import openpyxl

REGION, YEAR = "Оренбургская область", "2026"
DISTRICT, FARM = "Акбулакский район", "СПК «Колхоз имени Кирова»"
CATEGORIES = [11, 12, 13, 21, 22, 23, 24]
SMALLEST_LEGIBLE = 7.5
NO_CARLITO = """<?xml version="1.0"?><!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig><include ignore_missing="yes">/etc/fonts/fonts.conf</include>
<selectfont><rejectfont><pattern><patelt name="family"><string>Carlito</string></patelt></pattern>
</rejectfont></selectfont></fontconfig>"""


def fill(database):
    db = sqlite3.connect(database)
    for table in range(1, 10):
        cells = [c[1] for c in db.execute(f"PRAGMA table_info(tmjs{table})") if c[1].lower().startswith("tm")]
        names = cells + ["oblm", "rnm", "khm", "kkhm", "porm", "godm"]
        insert = f"INSERT INTO tmjs{table}({','.join(names)}) VALUES({','.join('?' * len(names))})"
        for farm in range(120):
            for breed in range(3):
                values = [(farm * 31 + k * 17 + breed * 7) % 200 + 1 for k in range(len(cells))]
                title = [56, farm // 12 + 1, farm + 1, CATEGORIES[farm % 7], (farm + breed) % 8 + 1, int(YEAR)]
                db.execute(insert, values + title)
    db.execute("INSERT INTO kodra(kodr, kodraj, im) VALUES(56, 1, ?)", (DISTRICT,))
    db.execute("INSERT INTO kodxoz(kodr, kodraj, kodx, im) VALUES(56, 1, 1, ?)", (FARM,))
    db.commit()


def pdf_objects(data):
    return {int(m.group(1)): m.group(2) for m in re.finditer(rb"(\d+) 0 obj(.*?)endobj", data, re.S)}


def stream_of(obj):
    body = re.search(rb"stream\r?\n(.*)endstream", obj, re.S).group(1)
    return zlib.decompress(body) if b"FlateDecode" in obj.split(b"stream")[0] else body


def ref(obj, key):
    found = re.search(rb"/" + key + rb"\s+(\d+) 0 R", obj)
    return int(found.group(1)) if found else None


def to_unicode(objects, font):
    """The glyph codes of a font as text, from its ToUnicode map."""
    codes = {}
    cmap = stream_of(objects[ref(font, b"ToUnicode")]).decode("latin1")
    for block in re.findall(r"beginbfchar(.*?)endbfchar", cmap, re.S):
        for code, text in re.findall(r"<([0-9A-Fa-f]+)>\s*<([0-9A-Fa-f]+)>", block):
            codes[code.upper()] = bytes.fromhex(text).decode("utf-16-be")
    for block in re.findall(r"beginbfrange(.*?)endbfrange", cmap, re.S):
        for first, last, text in re.findall(r"<([0-9A-Fa-f]+)>\s*<([0-9A-Fa-f]+)>\s*<([0-9A-Fa-f]+)>", block):
            start = ord(bytes.fromhex(text).decode("utf-16-be")[0])
            for i, code in enumerate(range(int(first, 16), int(last, 16) + 1)):
                codes[f"{code:0{len(first)}X}"] = chr(start + i)
    space = re.search(r"begincodespacerange\s*<([0-9A-Fa-f]+)>", cmap)
    return codes, len(space.group(1)) if space else 2


def page_fonts(objects, page):
    resources = objects[ref(page, b"Resources")]
    fonts = {}
    for name, number in re.findall(rb"/(\w+)\s+(\d+) 0 R", objects[ref(resources, b"Font")]):
        fonts[name.decode()] = to_unicode(objects, objects[int(number)])
    return fonts


def texts_of(content, fonts):
    """(size, text) of every text shown by the content stream: Tf's size scaled by any cm before it."""
    scale, stack, font, size = 1.0, [], None, 0.0
    tokens = re.finditer(rb"(-?[\d.]+(?:\s+-?[\d.]+){5})\s+cm|\bq\b|\bQ\b|/(\w+)\s+([\d.]+)\s+Tf|(\[.*?\])\s*TJ|<([0-9A-Fa-f]*)>\s*Tj",
                         content, re.S)
    for t in tokens:
        if t.group(1):
            a, b = (float(x) for x in t.group(1).split()[:2])
            scale *= (a * a + b * b) ** 0.5
        elif t.group(0) == b"q":
            stack.append(scale)
        elif t.group(0) == b"Q":
            scale = stack.pop() if stack else 1.0
        elif t.group(2):
            font, size = fonts.get(t.group(2).decode()), float(t.group(3))
        elif font:
            codes, width = font
            hexes = "".join(re.findall(r"<([0-9A-Fa-f]*)>", (t.group(4) or b"<" + t.group(5) + b">").decode()))
            text = "".join(codes.get(hexes[i:i + width].upper(), "?") for i in range(0, len(hexes), width))
            yield size * scale, text


def printed_pages(pdf):
    """For every page of the PDF, the sizes at which its numbers are printed."""
    objects = pdf_objects(open(pdf, "rb").read())
    pages = []
    for number, obj in sorted(objects.items()):
        if re.search(rb"/Type\s*/Page[^s]", obj):
            fonts = page_fonts(objects, obj)
            sizes = [size for size, text in texts_of(stream_of(objects[ref(obj, b"Contents")]), fonts)
                     if re.fullmatch(r"[\d\s,.\-]*\d[\d\s,.\-]*", text)]
            pages.append(sizes)
    return pages


def convert(book, fonts_config):
    env = dict(os.environ)
    if fonts_config:
        env["FONTCONFIG_FILE"] = fonts_config
    profile = tempfile.mkdtemp(prefix="stavor-lo-")
    subprocess.run(["soffice", f"-env:UserInstallation=file://{profile}", "--headless", "--convert-to", "pdf",
                    "--outdir", os.path.dirname(book), book],
                   check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=env)
    return printed_pages(book[:-len("xlsx")] + "pdf")


def designed_pages(book, flowing):
    if flowing:
        return None
    return sum(len(ws.row_breaks.brk) + 1 for ws in openpyxl.load_workbook(book).worksheets)


def report(name, designed, pages, carlito):
    numbers = [min(sizes) for sizes in pages if sizes]
    smallest = min(numbers) if numbers else 0
    label = "with Carlito   " if carlito else "without Carlito"
    wanted = "" if designed is None else f"designed pages {designed}, "
    print(f"{name}.xlsx {label}: {wanted}printed {len(pages)}, smallest number {smallest:.2f} pt")
    wrong_count = designed is not None and designed != len(pages)
    return wrong_count or (carlito and smallest < SMALLEST_LEGIBLE)


def main():
    stavor = sys.argv[1] if len(sys.argv) > 1 else "build/src/stavor"
    home = tempfile.mkdtemp(prefix="stavor-print-")
    region = ["--home", home, "--region", REGION, "--year", YEAR]
    subprocess.run([stavor, "totals"] + region, check=True, stdout=subprocess.DEVNULL)  # creates the database
    fill(os.path.join(home, "stavor.mdb"))
    farm = ["--district", DISTRICT, "--farm", FARM, "--category", "Сельскохозяйственные организации",
            "--breed", "Калмыцкая"]
    runs = {"outstavor": ["totals", "--export"], "stavor": ["farm-workbook"] + farm, "spravka": ["status", "--export"],
            "check": ["check", "--export"]}
    no_carlito = os.path.join(home, "no-carlito.conf")
    with open(no_carlito, "w") as config:
        config.write(NO_CARLITO)
    failed = 0
    for name, command in runs.items():
        subprocess.run([stavor] + command + region, stdout=subprocess.DEVNULL)  # check exits 3 on findings
        book = os.path.join(home, "doc", name + ".xlsx")
        designed = designed_pages(book, name == "check")
        failed += report(name, designed, convert(book, None), True)
        failed += report(name, designed, convert(book, no_carlito), False)
    print(home)
    return 1 if failed else 0


sys.exit(main())
