#!/usr/bin/env python3
"""Writes OrvalonFactoryBankGolden.h: the program records (24 name bytes, then one
little-endian 32-bit float per parameter) of the Orvalon factory bank, both versions.

The programs are typed here a second time, as the published table, and encoded without
any of the plug-in's code, so the bank test compares two independent encodings. Run it by
hand after a deliberate change of the factory bank:

    python3 tests/orvalon/make-golden-factory-bank.py
"""

import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "support"))
from golden_records import hex_lines, program_record  # noqa: E402

NAMES = [
    "Default", "Mastering First Aid", "Mix First Aid 1", "Mix First Aid 2",
    "Mix First Aid 3", "Mix First Aid 4", "Mix Extra Pressure", "Mix Finalize 1",
    "Mix Finalize 2", "Mix Finalize 3", "Mix liteDriven Tape", "Mix semiDriven Tape",
    "Mix heavyDriven Tape", "MultiBandLimiter Slow", "MultiBandLimiter Fast",
    "MultiBandCompLim Light", "MultiBandCompLim Med", "MultiBandCompLim Heavy",
    "Guitar Track", "Clean Guitar Track", "HeavyRythmGuitar Trk", "Lead Guitar 1 Track",
    "Lead Guitar 2 Track", "Vintage Guitar Trk", "Bass Line Track", "Funky Bass Drum Trk",
    "Snare Drum Track", "Track Tape Slow", "Track Tape Normal", "Track Tape Fast",
]

# Version 2 indices that carry the same value in every program; the rest of 0..41 that is
# not a column below is 0.
SHARED = {0: "1", 2: "1", 12: "1", 15: "0.5", 16: "0.5", 17: "0.5", 19: "0.5", 21: "0.5",
          24: "1", 29: "1"}

# Mode, Link, Drive, Knee, Speed, Release, HighAdjust, LowAdjust, HighFreq, LowFreq,
# Ceiling, Output, LowRel, HighRel
COLUMNS = [1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 18, 20]
TABLE = """
| 0 | 0 | 1 | 0.5 | 0 | 1 | 0.5 | 0.5 | 0.5 | 1 | 0.5 | 0.5 | 0.5 | 0.5 | 0.5 |
| 1 | 1 | 1 | 0.535 | 0 | 1 | 0.5 | 0.54 | 0.55 | 1 | 0.57 | 0.5 | 0.4984 | 0.5 | 0.5 |
| 2 | 1 | 1 | 0.55 | 0 | 0.5 | 0.5 | 0.75 | 0.75 | 0.65 | 0.65 | 0.5 | 0.4984 | 0.5 | 0.5 |
| 3 | 1 | 1 | 0.5 | 0.1 | 0.5 | 0.5 | 0.65 | 0.57 | 0.7 | 0.65 | 0.5 | 0.4984 | 0.5 | 0.5 |
| 4 | 1 | 1 | 0.6 | 0 | 1 | 0.5 | 0.56 | 0.57 | 1 | 0.57 | 0.5 | 0.4984 | 0.5 | 0.5 |
| 5 | 1 | 1 | 0.58 | 0 | 0.65 | 0.5 | 0.71 | 0.71 | 0.65 | 0.75 | 0.5 | 0.4984 | 0.5 | 0.5 |
| 6 | 1 | 1 | 0.6 | 0.2 | 0.6 | 0.75 | 0.5 | 0.5 | 0.5 | 0.5 | 0.48 | 0.4984 | 0.5 | 0.5 |
| 7 | 1 | 1 | 0.65 | 0 | 0.4 | 0.75 | 0.5 | 0.5 | 0.5 | 0.5 | 0.5 | 0.4984 | 0.75 | 0.25 |
| 8 | 1 | 1 | 0.6 | 0.1 | 0.25 | 0.75 | 0.5 | 0.5 | 0.5 | 0.5 | 0.5 | 0.4984 | 0.75 | 0.25 |
| 9 | 1 | 1 | 0.55 | 0.2 | 0 | 1 | 0.5 | 0.5 | 0.5 | 0.5 | 0.5 | 0.4984 | 0.75 | 0.25 |
| 10 | 1 | 1 | 0.5 | 0.15 | 0 | 0 | 0.485 | 0.54 | 1 | 0.4 | 0.5 | 0.4984 | 0.75 | 0.25 |
| 11 | 1 | 1 | 0.5 | 0.25 | 0 | 0 | 0.485 | 0.54 | 1 | 0.4 | 0.5 | 0.4984 | 0.75 | 0.25 |
| 12 | 1 | 1 | 0.5 | 0.4 | 0 | 0 | 0.485 | 0.54 | 1 | 0.4 | 0.5 | 0.4984 | 0.75 | 0.25 |
| 13 | 1 | 1 | 0.5 | 0 | 1 | 0.5 | 0.5 | 0.5 | 0.5 | 0.5 | 0.5 | 0.4984 | 0.5 | 0.5 |
| 14 | 1 | 1 | 0.5 | 0 | 0.65 | 0.5 | 0.5 | 0.5 | 0.5 | 0.5 | 0.5 | 0.4984 | 0.5 | 0.5 |
| 15 | 1 | 1 | 0.5 | 0.3 | 1 | 1 | 0.5 | 0.5 | 0.5 | 0.5 | 0.5 | 0.4984 | 0.5 | 0.5 |
| 16 | 1 | 1 | 0.5 | 0.5 | 1 | 1 | 0.5 | 0.5 | 0.5 | 0.5 | 0.5 | 0.4984 | 0.5 | 0.5 |
| 17 | 1 | 1 | 0.5 | 0.75 | 1 | 1 | 0.5 | 0.5 | 0.5 | 0.5 | 0.5 | 0.4984 | 0.5 | 0.5 |
| 18 | 0 | 0 | 0.8 | 0.75 | 0.472 | 0.35 | 0.75 | 0.5 | 0.3 | 0.5 | 0.3 | 0.4984 | 0.5 | 0.5 |
| 19 | 0 | 0 | 0.625 | 0.155 | 1 | 0.31 | 0.58 | 0.35 | 0.825 | 0.575 | 0.5 | 0.4984 | 0.5 | 0.5 |
| 20 | 0 | 0 | 0.54 | 0.18 | 0.7 | 1 | 0.65 | 0.35 | 0.67 | 0.5 | 0.5 | 0.4984 | 0.5 | 0.5 |
| 21 | 0 | 0 | 0.58 | 0.09 | 1 | 0.31 | 0.52 | 0.35 | 0.825 | 0.575 | 0.5 | 0.4984 | 0.5 | 0.5 |
| 22 | 0 | 0 | 0.58 | 0.09 | 1 | 0.22 | 0.52 | 0.475 | 0.825 | 0.575 | 0.5 | 0.4984 | 0.5 | 0.5 |
| 23 | 0 | 0 | 0.75 | 0.125 | 0.145 | 0.35 | 0.25 | 0.75 | 0.75 | 0.85 | 0.375 | 0.4984 | 0.5 | 0.5 |
| 24 | 0 | 0 | 0.72 | 0.45 | 0.28 | 0.45 | 0.5 | 0.665 | 0.5 | 0.6 | 0.5 | 0.4984 | 0.5 | 0.5 |
| 25 | 0 | 0 | 0.72 | 0.082 | 0.682 | 0.82 | 0.5 | 0.665 | 0.5 | 0.5 | 0.28 | 0.4984 | 0.5 | 0.5 |
| 26 | 0 | 0 | 0.675 | 0.3 | 0 | 0.5 | 0.5 | 0.5 | 0.5 | 0.5 | 0.5 | 0.4984 | 0.5 | 0.5 |
| 27 | 0 | 0 | 0.5 | 0.2 | 0.25 | 0.5 | 0.42 | 0.4 | 0.8 | 0.1 | 0.5 | 0.4984 | 0.5 | 0.5 |
| 28 | 0 | 1 | 0.5 | 0.25 | 0.5 | 0.5 | 0.42 | 0.42 | 0.9 | 0.15 | 0.5 | 0.4984 | 0.5 | 0.5 |
| 29 | 0 | 0 | 0.5 | 0.25 | 0.75 | 0.5 | 0.45 | 0.42 | 1 | 0.2 | 0.5 | 0.4984 | 0.5 | 0.5 |
"""


def version2_programs():
    programs = []
    for line in TABLE.strip().splitlines():
        cells = [cell.strip() for cell in line.strip("|").split("|")]
        assert int(cells[0]) == len(programs)
        values = ["0"] * 42
        for index, value in SHARED.items():
            values[index] = value
        for index, value in zip(COLUMNS, cells[1:], strict=True):
            values[index] = value
        programs.append(values)
    return programs


def version1_programs(version2):
    """Indices 0..22 as version 2, but programs 7..12 have LowRel 1 and HighRel 0;
    FineTune at 28 and Brickwall at 34 are 1; the rest of 23..47 is 0."""
    programs = []
    for number, source in enumerate(version2):
        values = source[:23] + ["0"] * 25
        if 7 <= number <= 12:
            values[18], values[20] = "1", "0"
        values[28] = values[34] = "1"
        programs.append(values)
    return programs


def array(symbol, programs):
    out = [f"inline const char* const {symbol}[{len(programs)}] = {{"]
    for number, (name, values) in enumerate(zip(NAMES, programs, strict=True)):
        out.append(f"    // {number} \"{name}\"")
        out += hex_lines(program_record(name, values))
        out[-1] += ","
    out.append("};")
    return out


def main():
    version2 = version2_programs()
    version1 = version1_programs(version2)
    text = [
        "// Generated by make-golden-factory-bank.py; do not edit by hand.",
        "// The Orvalon factory programs as program records: 24 name bytes, then one",
        "// little-endian 32-bit float per parameter (42 for version 2, 48 for version 1).",
        "#pragma once",
        "",
        "namespace jrq::testing::golden {",
        "",
        *array("kOrvalon2FactoryPrograms", version2),
        "",
        *array("kOrvalon1FactoryPrograms", version1),
        "",
        "} // namespace jrq::testing::golden",
        "",
    ]
    target = pathlib.Path(__file__).with_name("OrvalonFactoryBankGolden.h")
    target.write_text("\n".join(text))


if __name__ == "__main__":
    main()
