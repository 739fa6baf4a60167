"""Program records as the golden headers of the factory-bank tests spell them: 24 name
bytes, then one little-endian 32-bit float per parameter, each the float nearest to the
decimal the bank table gives."""

import math
import struct
from fractions import Fraction


def float32_bits(bits):
    return struct.unpack("<f", struct.pack("<I", bits))[0]


def nearest_float32(decimal):
    """The little-endian bytes of the 32-bit float nearest to the decimal, found by exact
    comparison with the neighbours of a first guess (a double rounded to float could be
    off by one where the double lies on a float midpoint)."""
    exact = Fraction(decimal)
    guess = struct.unpack("<I", struct.pack("<f", float(exact)))[0]
    candidates = [guess - 1, guess, guess + 1] if guess > 0 else [guess, guess + 1]
    best = min(candidates, key=lambda bits: abs(Fraction(float32_bits(bits)) - exact))
    assert math.isfinite(float32_bits(best))
    return struct.pack("<I", best)


def program_record(name, values):
    encoded = name.encode("ascii")
    assert len(encoded) < 24
    record = encoded.ljust(24, b"\0")
    for value in values:
        record += nearest_float32(value)
    return record


def hex_lines(record):
    """Name bytes on one line, then seven values per line, a wider gap between values."""
    def words(chunk):
        return "  ".join(" ".join(f"{b:02X}" for b in chunk[at:at + 4])
                         for at in range(0, len(chunk), 4))
    name = " ".join(f"{b:02X}" for b in record[:24])
    values = record[24:]
    lines = [name] + [words(values[at:at + 28]) for at in range(0, len(values), 28)]
    return [f'    "{line} "' for line in lines]
