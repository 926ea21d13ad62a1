#!/usr/bin/env python3
"""Writes the site's version into the game's script and its wasm, so that the page can refuse
to start a script with the wasm of another version:

  WebVersionStamp.py SITE VERSION

plimbo.js gets a first line `var PLIMBO_VERSION = "VERSION";`, plimbo.wasm a custom section
named "plimbo.version" holding VERSION (custom sections do not change what the module does)."""
import os
import re
import sys

SECTION = b"plimbo.version"


def leb128(value):
    out = bytearray()
    while True:
        byte = value & 0x7F
        value >>= 7
        if value:
            out.append(byte | 0x80)
        else:
            out.append(byte)
            return bytes(out)


def main():
    site, version = sys.argv[1], sys.argv[2]
    if not re.fullmatch(r"[0-9a-f]{16}", version):
        sys.exit(f"WebVersionStamp: not a version: {version!r}")
    script = os.path.join(site, "plimbo.js")
    with open(script, "rb") as f:
        text = f.read()
    with open(script, "wb") as f:
        f.write(b'var PLIMBO_VERSION = "' + version.encode() + b'";\n' + text)
    wasm = os.path.join(site, "plimbo.wasm")
    with open(wasm, "rb") as f:
        module = f.read()
    if module[:8] != b"\0asm\1\0\0\0":
        sys.exit(f"WebVersionStamp: {wasm} is not a WebAssembly module")
    payload = leb128(len(SECTION)) + SECTION + version.encode()
    with open(wasm, "wb") as f:
        f.write(module + b"\0" + leb128(len(payload)) + payload)


if __name__ == "__main__":
    main()
