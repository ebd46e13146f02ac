/*
 * Converts between Windows-1252 bytes and text, one byte for each UTF-16 unit both ways. Decoding
 * needs the table only for 0x80 to 0x9F. Encoding looks each unit up through byteFor, writing '?'
 * and reporting failure where a unit has no byte. encode is built on appendEncoded, and canEncode
 * uses the same lookup without writing.
 */
#include "platform/code_page.h"

#include <array>

namespace {

// Unicode code points of the bytes 0x80 to 0x9F; the rest of the code page equals Latin-1.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

int byteFor(char16_t c) {
    // A unit found at table index i gives byte 0x80 + i; -1 means the code page has no byte for
    // it.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return c;
    for (int i = 0; i < 32; ++i)
        if (kHighControls[i] == c) return 0x80 + i;
    return -1;
}

} // namespace

namespace cp1252 {

QString decode(const QByteArray& bytes) {
    // Raw pointers: a file of several megabytes is decoded at start-up, also in unoptimised builds.
    QString text(bytes.size(), Qt::Uninitialized);
    auto* out = reinterpret_cast<char16_t*>(text.data());
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n; ++i) {
        const unsigned char b = in[i];
        // Every byte yields exactly one unit, so the text sized to bytes.size() is filled
        // completely.
        out[i] = (b >= 0x80 && b < 0xA0) ? kHighControls[b - 0x80] : char16_t(b);
    }
    return text;
}

QByteArray encode(const QString& text, bool* allEncoded) {
    QByteArray bytes;
    const bool ok = appendEncoded(&bytes, text);
    if (allEncoded) *allEncoded = ok;
    return bytes;
}

bool appendEncoded(QByteArray* out, QStringView text) {
    const qsizetype start = out->size();
    out->resize(start + text.size());
    char* bytes = out->data() + start;
    bool ok = true;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int b = byteFor(text[i].unicode());
        if (b < 0) ok = false;
        bytes[i] = static_cast<char>(b < 0 ? '?' : b);
    }
    return ok;
}

bool canEncode(const QString& text) {
    for (const QChar c : text)
        if (byteFor(c.unicode()) < 0) return false;
    return true;
}

} // namespace cp1252
