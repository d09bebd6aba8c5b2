"""The version resource of a Windows file: its fixed file and product versions
and its texts (FileVersion, ProductVersion, ProductName "TallyMarker",
OriginalFilename, a FileDescription, and LegalCopyright as LICENSE has it).

Run as windows_version_check.py IMAGE VERSION LICENSE.
"""
import os
import struct
import sys

RT_VERSION = 16


def fail(message):
    sys.exit(f"{sys.argv[1]}: {message}")


def resource_section(image):
    """The resource directory's bytes and its address in memory."""
    pe = struct.unpack_from("<I", image, 0x3C)[0]
    if image[pe:pe + 4] != b"PE\0\0":
        fail("not a PE image")
    sections, optional_size = struct.unpack_from("<H12xH", image, pe + 6)
    optional = pe + 24
    if struct.unpack_from("<H", image, optional)[0] != 0x20B:
        fail("not a PE32+ image")
    address, size = struct.unpack_from("<II", image, optional + 112 + 2 * 8)
    if size == 0:
        fail("no resources")
    for index in range(sections):
        entry = optional + optional_size + 40 * index
        virtual_size, virtual_address, raw_size, raw_at = struct.unpack_from(
            "<IIII", image, entry + 8)
        if virtual_address <= address < virtual_address + max(virtual_size, raw_size):
            start = raw_at + address - virtual_address
            return image[start:start + size], address
    fail("the resource directory lies in no section")


def entries(section, at):
    """(id, offset, is_directory) of a resource directory's entries."""
    named, numbered = struct.unpack_from("<HH", section, at + 12)
    for index in range(named + numbered):
        key, offset = struct.unpack_from("<II", section, at + 16 + 8 * index)
        yield key, offset & 0x7FFFFFFF, bool(offset & 0x80000000)


def version_block(section, address):
    """The bytes of the first version resource."""
    types = {key: (offset, directory) for key, offset, directory in entries(section, 0)}
    if RT_VERSION not in types:
        fail("no version resource")
    at = types[RT_VERSION][0]
    for _ in range(2):  # the resource's name, then its language
        _, at, directory = next(entries(section, at))
        if not directory:
            break
    data, size = struct.unpack_from("<II", section, at)
    return section[data - address:data - address + size]


def align(at):
    return (at + 3) & ~3


def node(block, at):
    """(key, value bytes, children) of a version node at `at`."""
    length, value_length, kind = struct.unpack_from("<HHH", block, at)
    end = at + 6
    while block[end:end + 2] != b"\0\0":
        end += 2
    key = block[at + 6:end].decode("utf-16-le")
    value_at = align(end + 2)
    value_size = value_length * 2 if kind == 1 else value_length
    value = block[value_at:value_at + value_size]
    children = []
    child = align(value_at + value_size)
    while child < at + length:
        children.append(node(block, child))
        child = align(child + struct.unpack_from("<H", block, child)[0])
    return key, value, children


def main():
    path, version, licence = sys.argv[1:4]
    with open(path, "rb") as file:
        image = file.read()
    key, fixed, children = node(version_block(*resource_section(image)), 0)
    if key != "VS_VERSION_INFO" or struct.unpack_from("<I", fixed, 0)[0] != 0xFEEF04BD:
        fail("the version resource has no fixed file information")
    numbers = [int(part) for part in version.split(".")] + [0]
    expected = ((numbers[0] << 16) | numbers[1], (numbers[2] << 16) | numbers[3])
    file_version = struct.unpack_from("<II", fixed, 8)
    product_version = struct.unpack_from("<II", fixed, 16)
    if file_version != expected or product_version != expected:
        fail(f"fixed versions {file_version} and {product_version}, expected {expected}")

    texts = {}
    for name, _, tables in children:
        if name == "StringFileInfo":
            for _, _, strings in tables:
                for text_key, text, _ in strings:
                    texts[text_key] = text.decode("utf-16-le").rstrip("\0")
    with open(licence, encoding="utf-8") as file:
        copyright = next(line.strip() for line in file if line.startswith("Copyright "))
    wanted = {
        "FileVersion": version,
        "ProductVersion": version,
        "ProductName": "TallyMarker",
        "OriginalFilename": os.path.basename(path),
        "LegalCopyright": copyright,
    }
    for text_key, text in wanted.items():
        if texts.get(text_key) != text:
            fail(f"{text_key} is {texts.get(text_key)!r}, expected {text!r}")
    if not texts.get("FileDescription"):
        fail("no FileDescription")
    print(f"{os.path.basename(path)}: {texts}")


main()
