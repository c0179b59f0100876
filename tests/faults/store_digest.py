"""The digest of a store's file, as playtest's journal writes it for the store in memory."""

import sqlite3
import struct

LONGEST_TEXT = 1 << 20
LARGEST_FLOAT = struct.unpack("<f", bytes.fromhex("ffff7f7f"))[0]


def fnv(data):
    hash = 0xCBF29CE484222325
    for byte in data:
        hash = ((hash ^ byte) * 0x100000001B3) & 0xFFFFFFFFFFFFFFFF
    return hash


def hashed_form(value):
    """The type's letter and the bytes, or None for a row that the game would not read."""
    if isinstance(value, int):
        return (b"i", str(value).encode()) if -(2**31) <= value < 2**31 else None
    if isinstance(value, float):
        return (b"f", struct.pack(">f", value).hex().encode()) if abs(value) <= LARGEST_FLOAT else None
    if isinstance(value, bytes):
        return (b"s", value) if len(value) <= LONGEST_TEXT else None
    return None


def rows(path):
    """Every row that the game would read. Opening the file may fold its log into it."""
    database = sqlite3.connect(path)
    database.text_factory = bytes
    try:
        if not database.execute("SELECT 1 FROM sqlite_schema").fetchone():
            return {}
        found = {}
        for key, value in database.execute("SELECT key, value FROM kv"):
            if not isinstance(key, bytes):
                continue
            form = hashed_form(value)
            if form:
                found[key] = (form, value)
        return found
    finally:
        database.close()


def digest(path):
    found = rows(path)
    total = 0
    for key, (form, _) in found.items():
        total = (total + fnv(key + b"\0" + form[0] + b"\0" + form[1])) & 0xFFFFFFFFFFFFFFFF
    return f"{len(found)} {total:016x}"
