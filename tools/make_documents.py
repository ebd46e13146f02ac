#!/usr/bin/env python3
"""Make the two documents that Kestrava Messages carries for its Documents menu.

From the readable sources in resources/documents/src/ (UTF-8, LF line ends) it writes:

  resources/documents/KesvOverview.html   the overview page: the source in Windows-1252 with CR LF
                                          line ends (the page declares that code page itself); it
                                          shows StMaryKesv.bmp and uses BackGround.bmp as the
                                          backgrounds of its cells, both of which the program writes
                                          next to it
  resources/documents/OurLadyMessages.mht the messages in other languages as a single-file web
                                          archive (MIME HTML): a multipart/related message whose first
                                          part is the page, quoted-printable in Windows-1252, and whose
                                          second part is the picture the page shows (OurLadyGlobe.png,
                                          drawn here), in base64. The page names the picture by its
                                          Content-ID (src="cid:..."); no part has a file: address,
                                          which real browsers refuse inside an archive

The output is checked in. Every run gives the same bytes: no clock, no random numbers, a fixed
boundary. Before it exits the script parses what it wrote with the standard library's e-mail parser
and checks the structure; it exits non-zero when anything does not hold.

  python3 tools/make_documents.py           write the two files
  python3 tools/make_documents.py --check   write nothing; fail when the checked-in files differ from
                                            what this script makes
"""
import base64
import email
import email.policy
import math
import struct
import sys
import zlib
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent / "resources" / "documents"
SOURCES = ROOT / "src"
OVERVIEW_OUT = ROOT / "KesvOverview.html"
ARCHIVE_OUT = ROOT / "OurLadyMessages.mht"

CODE_PAGE = "cp1252"
CHARSET = "windows-1252"
BOUNDARY = "----=_NextPart_000_0000_Kestrava.Messages"
PICTURE_NAME = "OurLadyGlobe.png"
PICTURE_ID = PICTURE_NAME + "@kestrava.messages"
PICTURE_SIZE = 120
CRLF = b"\r\n"


def page_bytes(source: Path) -> bytes:
    """The source page in Windows-1252 with CR LF line ends. Fails on a character outside the code page."""
    text = source.read_text(encoding="utf-8")
    lines = text.replace("\r\n", "\n").split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    return b"".join(line.encode(CODE_PAGE) + CRLF for line in lines)


# ---- quoted-printable (RFC 2045, 6.7), written here so that the line ends are CR LF and the result
# does not depend on the library's choices

def quoted_printable(data: bytes, width: int = 76) -> bytes:
    out = []
    for line in data.split(CRLF):
        tokens = []
        for i, byte in enumerate(line):
            last = i == len(line) - 1
            if byte in (0x20, 0x09) and last:
                tokens.append(b"=%02X" % byte)  # a blank at the end of a line would be padding
            elif byte == 0x3D or byte < 0x20 and byte != 0x09 or byte > 0x7E:
                tokens.append(b"=%02X" % byte)
            else:
                tokens.append(bytes([byte]))
        # Soft line breaks: at most width characters a line, the "=" included; a token stays whole.
        current = b""
        for token in tokens:
            if len(current) + len(token) > width - 1:
                out.append(current + b"=")
                current = b""
            current += token
        out.append(current)
    # The data ends with CR LF, which leaves one empty piece after the last line.
    if out and out[-1] == b"" and data.endswith(CRLF):
        out.pop()
    return b"".join(piece + CRLF for piece in out)


def base64_lines(data: bytes, width: int = 76) -> bytes:
    encoded = base64.b64encode(data)
    return b"".join(encoded[i:i + width] + CRLF for i in range(0, len(encoded), width))


# ---- the picture: the world under a ring of twelve stars, drawn with 4 x 4 samples a pixel

def star_polygon(cx, cy, outer, inner):
    """The ten corners of a five-pointed star with its first point upwards."""
    corners = []
    for k in range(10):
        r = outer if k % 2 == 0 else inner
        angle = k * math.pi / 5
        corners.append((cx + r * math.sin(angle), cy - r * math.cos(angle)))
    return corners


def inside_polygon(x, y, corners):
    """Even-odd rule: whether (x, y) lies inside the polygon."""
    inside = False
    j = len(corners) - 1
    for i, (xi, yi) in enumerate(corners):
        xj, yj = corners[j]
        if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
            inside = not inside
        j = i
    return inside


def globe_colour(x, y, cx, cy, radius):
    """The colour of the globe at (x, y), or None outside it."""
    dx, dy = (x - cx) / radius, (y - cy) / radius
    d2 = dx * dx + dy * dy
    if d2 > 1:
        return None
    dz = math.sqrt(1 - d2)
    # Light from the upper left.
    light = max(0.0, -0.45 * dx - 0.55 * dy + 0.70 * dz)
    shade = 0.45 + 0.55 * light
    colour = [40 * shade + 10, 90 * shade + 20, 200 * shade + 40]
    # Parallels and meridians of the tilted sphere.
    lat = math.asin(max(-1.0, min(1.0, -dy)))
    lon = math.atan2(dx, dz)
    near_parallel = abs((lat / (math.pi / 6)) - round(lat / (math.pi / 6))) < 0.06
    near_meridian = abs((lon / (math.pi / 6)) - round(lon / (math.pi / 6))) < 0.06 * max(0.3, dz)
    if near_parallel or near_meridian:
        colour = [c * 0.55 + 255 * 0.45 for c in colour]
    # Highlight.
    highlight = max(0.0, 1 - math.hypot(dx + 0.35, dy + 0.4) / 0.35)
    colour = [c + (255 - c) * highlight * 0.6 for c in colour]
    return colour


def draw_picture(size: int = PICTURE_SIZE, samples: int = 4):
    cx = cy = size / 2
    globe_radius = size * 0.30
    ring_radius = size * 0.42
    star_outer, star_inner = size * 0.055, size * 0.022
    centres = [(cx + ring_radius * math.sin(2 * math.pi * k / 12),
                cy - ring_radius * math.cos(2 * math.pi * k / 12)) for k in range(12)]
    stars = [(sx, sy, star_polygon(sx, sy, star_outer, star_inner)) for sx, sy in centres]
    gold = (214, 170, 56)
    rows = []
    for py in range(size):
        row = bytearray()
        for px in range(size):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(samples):
                for sx in range(samples):
                    x = px + (sx + 0.5) / samples
                    y = py + (sy + 0.5) / samples
                    colour = globe_colour(x, y, cx, cy, globe_radius)
                    if colour is None:
                        for sxc, syc, corners in stars:
                            if abs(x - sxc) <= star_outer and abs(y - syc) <= star_outer and \
                                    inside_polygon(x, y, corners):
                                colour = gold
                                break
                    if colour is not None:
                        acc[0] += colour[0]
                        acc[1] += colour[1]
                        acc[2] += colour[2]
                        acc[3] += 1
            n = samples * samples
            alpha = acc[3] / n
            if acc[3]:
                r, g, b = (round(acc[i] / acc[3]) for i in range(3))
            else:
                r = g = b = 0
            row += bytes([min(255, max(0, r)), min(255, max(0, g)), min(255, max(0, b)),
                          round(alpha * 255)])
        rows.append(bytes(row))
    return rows


def png_bytes(rows, size: int = PICTURE_SIZE) -> bytes:
    def chunk(kind: bytes, data: bytes) -> bytes:
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    raw = b"".join(b"\x00" + row for row in rows)  # filter type 0 on every row
    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)  # 8-bit RGBA
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9))
            + chunk(b"IEND", b""))


# ---- the archive

def archive_bytes(page: bytes, picture: bytes) -> bytes:
    head = [
        "Subject: Other Languages Messages",
        "Date: Sat, 1 Jan 2022 00:00:00 +0000",
        "MIME-Version: 1.0",
        "Content-Type: multipart/related;",
        '\ttype="text/html";',
        '\tboundary="%s"' % BOUNDARY,
        "",
        "This is a multi-part message in MIME format.",
        "",
    ]
    page_head = [
        "--" + BOUNDARY,
        "Content-Type: text/html;",
        '\tcharset="%s"' % CHARSET,
        "Content-Transfer-Encoding: quoted-printable",
        "",
    ]
    picture_head = [
        "",
        "--" + BOUNDARY,
        "Content-Type: image/png",
        "Content-Transfer-Encoding: base64",
        "Content-ID: <%s>" % PICTURE_ID,
        "",
    ]
    tail = ["", "--" + BOUNDARY + "--"]

    def lines(items):
        return b"".join(item.encode("ascii") + CRLF for item in items)
    # The line end before each boundary belongs to the boundary, not to the body above it.
    return (lines(head) + lines(page_head) + quoted_printable(page) + lines(picture_head)
            + base64_lines(picture) + lines(tail))


# ---- checks of what was made

def fail(message: str) -> None:
    sys.exit("make_documents: " + message)


def check_overview(data: bytes) -> None:
    text = data.decode(CODE_PAGE)
    if "charset=windows-1252" not in text:
        fail("the overview does not declare its code page")
    if 'src="StMaryKesv.bmp"' not in text:
        fail("the overview does not show StMaryKesv.bmp")
    if 'background="BackGround.bmp"' not in text:
        fail("the overview does not use BackGround.bmp")
    if b"\n" in data.replace(CRLF, b""):
        fail("the overview has a line end other than CR LF")


def check_archive(data: bytes, page: bytes, picture: bytes) -> None:
    for number, line in enumerate(data.split(CRLF), 1):
        if len(line) > 76:
            fail("archive line %d is longer than 76 characters" % number)
        if any(b > 0x7E or (b < 0x20 and b != 0x09) for b in line):
            fail("archive line %d is not 7-bit text" % number)
    message = email.message_from_bytes(data, policy=email.policy.compat32)
    if message.get_content_type() != "multipart/related" or not message.is_multipart():
        fail("the archive is not a multipart/related message")
    if message.get_param("type") != "text/html":
        fail("the archive does not name its root type")
    parts = message.get_payload()
    if len(parts) != 2:
        fail("the archive has %d parts, not 2" % len(parts))
    first, second = parts
    if first.get_content_type() != "text/html" or first.get_content_charset() != CHARSET:
        fail("the first part is not an HTML page in windows-1252")
    if first["Content-Transfer-Encoding"] != "quoted-printable":
        fail("the page is not quoted-printable")
    if first.get_payload(decode=True) != page:
        fail("the page does not decode to its source")
    if second.get_content_type() != "image/png" or second["Content-Transfer-Encoding"] != "base64":
        fail("the second part is not a base64 PNG picture")
    if second.get_payload(decode=True) != picture:
        fail("the picture does not decode to itself")
    if ('src="cid:%s"' % PICTURE_ID).encode() not in page:
        fail("the page does not show the picture by its Content-ID")
    if second["Content-ID"] != "<%s>" % PICTURE_ID:
        fail("the picture does not carry the Content-ID the page names")
    # A browser finds the parts of an archive by the archive's own addresses only: a part located at
    # a file: address, or a page naming one, loses its picture in Chromium.
    if b"file:" in data.lower() or b"file:" in page.lower():
        fail("the archive names a file: address")
    if not data.endswith(("--" + BOUNDARY + "--").encode() + CRLF):
        fail("the archive does not end with its closing boundary")


def main() -> None:
    check_only = sys.argv[1:] == ["--check"]
    if sys.argv[1:] and not check_only:
        sys.exit(__doc__)
    overview = page_bytes(SOURCES / "overview.html")
    page = page_bytes(SOURCES / "other_languages.html")
    picture = png_bytes(draw_picture())
    archive = archive_bytes(page, picture)
    check_overview(overview)
    check_archive(archive, page, picture)
    if check_only:
        stale = [p.name for p, d in ((OVERVIEW_OUT, overview), (ARCHIVE_OUT, archive))
                 if not p.exists() or p.read_bytes() != d]
        if stale:
            fail("out of date, run tools/make_documents.py: " + ", ".join(stale))
        return
    OVERVIEW_OUT.write_bytes(overview)
    ARCHIVE_OUT.write_bytes(archive)
    print("wrote %s (%d bytes), %s (%d bytes)" % (OVERVIEW_OUT.name, len(overview), ARCHIVE_OUT.name,
                                                  len(archive)))


if __name__ == "__main__":
    main()
