#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the seed corpus of the fuzz targets byte by byte: one small book of each generation,
key files under both decoding rules, and the books whose key lines the import reads."""

import pathlib

HIER = pathlib.Path(__file__).resolve().parent / "korpus"

UMLAUTE = "ÄÖÜäöüß" * 5


def tastenzeilen(anzahl, ansi, ende=b"\r\n"):
    """Key 1 "+   4930Porto", key 13 a seven-digit account and umlauts, every other key empty."""
    zeilen = b""
    for n in range(1, anzahl + 1):
        if n == 1:
            zeilen += b"+   4930Porto"
        elif n == 13:
            zeilen += b"-1234567" + UMLAUTE.encode("cp1252" if ansi else "utf-8")
        else:
            zeilen += b"-       "
        zeilen += ende
    return zeilen


BUECHER = {
    "gen7.qor": b"Qorvik<#Ver.12.0#>\r\nKasse S\xc3\xbcd\r\n2025\r\n100,00\r\nEUR\r\n1000\r\nKassenbericht\r\n10\r\n"
    + tastenzeilen(24, False)
    + b"S;1.234,56;8400;05.01.;Verkauf; bar\r\nH;1.300,00;;06.01.;\r\n",
    "gen6.qor": b"Qorvik<#Ver.11.0#>\nKasse S\xc3\xbcd\n2025\n-5,00\nUSD\n4711\n"
    + tastenzeilen(24, False, b"\n")
    + b"S;10,00;8400;05.01.;Kaffee\n",
    "gen5.qor": b"Qorvik\xb0#\xb0Ver.#9.0\r\nKasse S\xfcd\r\n2025\r\n50,00\r\nEUR\r\n1000\r\n"
    + tastenzeilen(24, True)
    + b"H;80,00;4930;03.01.;B\xfcrobedarf\r\nS;1234,56;8400;04.01.;Erl\xf6s\r\n",
    "gen4.qor": b"Qorvik\xb0#\xb0Ver.#8.0\nKasse\n2025\n10,00\nEUR\n1000\n"
    + tastenzeilen(24, True, b"\n")
    + b"1.234,56\n\n8400\n1.244,56\n05.01.\nB\xfcro\n\n20,00\n\n1.224,56\n06.01.\n\n",
    "gen3.qor": b"Qorvik\xb0#\xb0Ver.#7.0\rKasse\r2025\r10,00\rEUR\r1000\r"
    + tastenzeilen(12, True, b"\r")
    + b"1,00\r\r4930\r11,00\r02.01.\rPorto\r",
    "gen2.qor": b"Kasse S\xfcd\r\n2025\r\n1.000,00\r\n\r\n12,50\r\n4930\r\n987,50\r\n07.02.\r\nPorto\r\n"
    b"5,00\r\n\r\n\r\n992,50\r\n08.02.\r\n\x1aKeine Buchung\r\n",
    "gen1.qor": b"  Kasse S\x81d \r\n 2025\r\n -500\r\n"
    b"123456\r\n 8400 \r\n123956\r\n105\r\n  B\x81robedarf  \r\n"
    b"-2000\r\n\r\n-1500\r\n1224\r\n\xb3 Rahmen \x81\r\n",
}

TASTEN = {
    "standard.tas": b"Porto\r\n4930\r\n+\r\nBank\r\n1200\r\n-\r\nMiete\r\n\r\n+ja\r\nNur Text",
    "zeilenenden.tas": b"a\n 12 \n+x\nb\n2\n +\rc\r3\r-\r\nd\r\n4\r\n\r\ne\r\n5\r\nx\r\n",
    "ansi.tas": b"B\xfcrobedarf\r\n4930\r\n+\r\n",
    "utf8.tas": b"B\xc3\xbcrobedarf\r\n4930\r\n+\r\n",
    "voll.tas": b"".join(b"Text %d\r\n%d\r\n%s\r\n" % (n, 4900 + n, b"+" if n % 2 else b"-") for n in range(1, 25)),
    "gen2.qor": b"Kasse\r\n2025\r\n5,00\r\n",
}
for name in ("gen3.qor", "gen4.qor", "gen5.qor", "gen6.qor", "gen7.qor"):
    TASTEN[name] = BUECHER[name]

# The export: five bytes of choice (layout, nine field bits, first and last month), then a book.
EXPORT = {
    "benutzer-alle-" + name: b"\x00\xff\x01\x00\x0b" + daten for name, daten in BUECHER.items()
}
EXPORT["datev-maerz.qor"] = b"\x01\x00\x00\x02\x02" + BUECHER["gen7.qor"]
EXPORT["lexware.qor"] = b"\x02\x00\x00\x00\x0b" + BUECHER["gen5.qor"]

for ziel, dateien in (("fuzz_kassenbuch", BUECHER), ("fuzz_tasten", TASTEN), ("fuzz_export", EXPORT)):
    ordner = HIER / ziel
    ordner.mkdir(parents=True, exist_ok=True)
    for name, daten in dateien.items():
        (ordner / name).write_bytes(daten)
