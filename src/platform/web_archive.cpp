/*
 * Parses a MIME HTML archive into decoded parts and looks parts up again. parse resets the archive
 * and hands the whole message to Reader. Reader reads each entity's headers with readHeaders and
 * parseContentType, splits multipart bodies with splitMultipart and recurses into each piece, and
 * turns every other entity into a Part whose body decodeBody decodes. The top-level start
 * parameter, kept in the Reader, then picks pageIndex. find matches references against the parts
 * by Content-ID, or by locations resolved against the page's own.
 */
#include "platform/web_archive.h"

#include <QByteArrayView>
#include <QCoreApplication>
#include <QUrl>

#include <utility>

namespace {

using Headers = QList<std::pair<QByteArray, QByteArray>>; // lower-case name, value

// Nested multipart messages inside a part are read this deep and no deeper.
constexpr int kMaxDepth = 8;

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// The line that starts at `from`, without its line end; *next is where the following line starts.
QByteArrayView lineAt(QByteArrayView bytes, qsizetype from, qsizetype* next) {
    const qsizetype lf = bytes.indexOf('\n', from);
    qsizetype end = lf < 0 ? bytes.size() : lf;
    *next = lf < 0 ? bytes.size() : lf + 1;
    // A CR before the LF is dropped, so CRLF and bare LF lines read alike; a last line without LF
    // ends at the end of the bytes.
    if (end > from && bytes[end - 1] == '\r') --end;
    return bytes.sliced(from, end - from);
}

// Reads the header block at the start of `bytes`; *bodyStart is where the body begins (after the empty
// line). Folded lines (starting with a blank) continue the header before them.
Headers readHeaders(QByteArrayView bytes, qsizetype* bodyStart) {
    Headers headers;
    qsizetype pos = 0;
    // Every line up to the first empty one is taken as a header. Lines with no name before a colon
    // are dropped, and without an empty line the body starts at the end, so it is empty.
    while (pos < bytes.size()) {
        qsizetype next = 0;
        const QByteArrayView line = lineAt(bytes, pos, &next);
        pos = next;
        if (line.isEmpty()) break;
        if (isBlank(line.front())) {
            // A folded line is joined to the previous value with one space; one that comes before
            // any header is dropped.
            if (!headers.isEmpty()) headers.last().second += ' ' + line.trimmed().toByteArray();
            continue;
        }
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0) continue;
        // Names are lowered here, so lookups through header() must use lower-case names.
        headers.append({line.first(colon).trimmed().toByteArray().toLower(),
                        line.sliced(colon + 1).trimmed().toByteArray()});
    }
    *bodyStart = pos;
    return headers;
}

QByteArray header(const Headers& headers, const char* name) {
    // When a name repeats, its first header wins.
    for (const auto& [key, value] : headers)
        if (key == name) return value;
    return {};
}

struct ContentType {
    QByteArray type;                                 // lower case
    QList<std::pair<QByteArray, QByteArray>> params; // lower-case name, unquoted value
    QByteArray param(const char* name) const {
        for (const auto& [key, value] : params)
            if (key == name) return value;
        return {};
    }
};

// "type/subtype; name=value; name=\"quoted; value\"".
ContentType parseContentType(const QByteArray& value) {
    ContentType ct;
    QList<QByteArray> pieces;
    QByteArray piece;
    bool quoted = false;
    // Semicolons inside quotes do not split. A backslash in quotes is copied together with the
    // character after it, so an escaped quote does not end the quoting.
    for (qsizetype i = 0; i < value.size(); ++i) {
        const char c = value[i];
        if (quoted && c == '\\' && i + 1 < value.size()) {
            piece += '\\';
            piece += value[++i];
        } else if (c == '"') {
            quoted = !quoted;
            piece += c;
        } else if (c == ';' && !quoted) {
            pieces.append(piece);
            piece.clear();
        } else {
            piece += c;
        }
    }
    pieces.append(piece);
    // pieces always holds at least one entry, the type, which is empty when the value is empty.
    ct.type = pieces.takeFirst().trimmed().toLower();
    for (const QByteArray& p : std::as_const(pieces)) {
        const qsizetype eq = p.indexOf('=');
        // A parameter with no equals sign, or with no name before it, is skipped.
        if (eq <= 0) continue;
        QByteArray v = p.mid(eq + 1).trimmed();
        // Example: name="a\"b" unquotes to a"b: the outer quotes go, and each backslash pair keeps
        // only its second character.
        if (v.size() >= 2 && v.startsWith('"') && v.endsWith('"')) {
            QByteArray unquoted;
            for (qsizetype i = 1; i + 1 < v.size(); ++i) {
                if (v[i] == '\\' && i + 2 < v.size()) ++i;
                unquoted += v[i];
            }
            v = unquoted;
        }
        ct.params.append({p.first(eq).trimmed().toLower(), v});
    }
    return ct;
}

QString withoutAngles(QString id) {
    id = id.trimmed();
    // Example: " <abc@host> " gives abc@host.
    if (id.startsWith(u'<') && id.endsWith(u'>')) id = id.mid(1, id.size() - 2);
    return id.trimmed();
}

QByteArray decodeBody(QByteArrayView body, const QByteArray& transferEncoding) {
    const QByteArray encoding = transferEncoding.trimmed().toLower();
    if (encoding == "quoted-printable") return webarchive::decodeQuotedPrintable(body.toByteArray());
    // Line ends and anything else outside the alphabet are skipped.
    if (encoding == "base64") return QByteArray::fromBase64(body.toByteArray());
    // Any other encoding, such as 7bit, 8bit or none named, leaves the bytes as they are.
    return body.toByteArray();
}

// The bodies between the delimiter lines "--boundary" of a multipart body; the line end before each
// delimiter belongs to the delimiter. The preamble and anything after "--boundary--" are left out.
QList<QByteArrayView> splitMultipart(QByteArrayView body, const QByteArray& boundary) {
    QList<QByteArrayView> bodies;
    const QByteArray delimiter = "--" + boundary;
    qsizetype partStart = -1;
    qsizetype pos = 0;
    while (pos < body.size()) {
        qsizetype next = 0;
        const QByteArrayView line = lineAt(body, pos, &next);
        // A delimiter line is the delimiter followed by nothing but blanks, or by "--" to close.
        // Other lines that merely start with it stay in the body.
        if (line.startsWith(delimiter)) {
            const QByteArrayView rest = line.sliced(delimiter.size());
            const bool closing = rest.startsWith("--");
            if (closing || rest.trimmed().isEmpty()) {
                if (partStart >= 0) {
                    // Example: in "pre\r\n--b\r\nA\r\n--b--" the preamble is left out, and the
                    // part is "A", with its CRLF taken off before the closing line.
                    qsizetype end = pos;
                    if (end > partStart && body[end - 1] == '\n') --end;
                    if (end > partStart && body[end - 1] == '\r') --end;
                    bodies.append(body.sliced(partStart, end - partStart));
                }
                if (closing) return bodies;
                partStart = next;
            }
        }
        pos = next;
    }
    // A message cut short: its last part ends with the bytes.
    if (partStart >= 0 && partStart < body.size()) bodies.append(body.sliced(partStart));
    return bodies;
}

struct Reader {
    webarchive::Archive* archive;
    QString startId;

    // Adds the parts of one entity (the whole message or a part of it). False when a multipart entity
    // names no boundary.
    bool read(QByteArrayView entity, int depth) {
        qsizetype bodyStart = 0;
        const Headers headers = readHeaders(entity, &bodyStart);
        const ContentType ct = parseContentType(header(headers, "content-type"));
        const QByteArrayView body = entity.sliced(bodyStart);
        if (ct.type.startsWith("multipart/")) {
            const QByteArray boundary = ct.param("boundary");
            // Multiparts nested past kMaxDepth give false and add nothing. A nested false is
            // ignored by its caller, so only the top level can make parse fail.
            if (boundary.isEmpty() || depth >= kMaxDepth) return false;
            // Only the outermost message's start parameter chooses the page.
            if (depth == 0) startId = withoutAngles(QString::fromLatin1(ct.param("start")));
            for (QByteArrayView part : splitMultipart(body, boundary))
                read(part, depth + 1);
            return true;
        }
        webarchive::Part part;
        part.mimeType = ct.type.isEmpty() ? QStringLiteral("text/plain") : QString::fromLatin1(ct.type);
        part.charset = QString::fromLatin1(ct.param("charset")).toLower();
        part.location = QString::fromUtf8(header(headers, "content-location")).trimmed();
        part.contentId = withoutAngles(QString::fromUtf8(header(headers, "content-id")));
        part.body = decodeBody(body, header(headers, "content-transfer-encoding"));
        archive->parts.append(part);
        return true;
    }
};

int hexValue(char c) {
    // Hex digits of either case are accepted; -1 marks any other character.
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// A location in one form for comparing: resolved, with its path segments normalised; letter case is
// ignored by the caller (archives made on Windows do not keep it consistently).
QString comparable(const QUrl& url) {
    // Path segments such as "." and ".." are folded before the fully encoded strings are compared.
    return url.adjusted(QUrl::NormalizePathSegments).toString(QUrl::FullyEncoded);
}

} // namespace

namespace webarchive {

const Part* Archive::page() const {
    // This is nullptr before a successful parse, while pageIndex is still -1.
    return pageIndex >= 0 && pageIndex < parts.size() ? &parts[pageIndex] : nullptr;
}

const Part* Archive::find(const QString& reference) const {
    const QString ref = reference.trimmed();
    if (ref.isEmpty()) return nullptr;
    // Example: "cid:%3Cimg1%3E" is percent-decoded to "<img1>" and matches the Content-ID img1. An
    // exact-case match is sought before a case-insensitive one.
    if (ref.startsWith(QLatin1StringView("cid:"), Qt::CaseInsensitive)) {
        const QString id = withoutAngles(QUrl::fromPercentEncoding(ref.mid(4).toUtf8()));
        for (const Part& p : parts)
            if (p.contentId == id) return &p;
        for (const Part& p : parts)
            if (p.contentId.compare(id, Qt::CaseInsensitive) == 0) return &p;
        return nullptr;
    }
    // A location written exactly as the reference wins before any resolving.
    for (const Part& p : parts)
        if (!p.location.isEmpty() && p.location == ref) return &p;
    const Part* pagePart = page();
    // With no page, or a page without a location, the base is empty and references resolve to
    // themselves.
    const QUrl base = pagePart ? QUrl(pagePart->location) : QUrl();
    const QString wanted = comparable(base.resolved(QUrl(ref)));
    for (const Part& p : parts) {
        if (p.location.isEmpty()) continue;
        if (comparable(base.resolved(QUrl(p.location))).compare(wanted, Qt::CaseInsensitive) == 0) return &p;
    }
    return nullptr;
}

bool parse(const QByteArray& bytes, Archive* archive, QString* error) {
    *archive = Archive();
    if (bytes.trimmed().isEmpty()) {
        if (error) *error = QCoreApplication::translate("Kestrava", "The web archive is empty.");
        return false;
    }
    Reader reader{archive, QString()};
    // Only a top-level multipart message without a boundary fails here. A message that is not
    // multipart always becomes one part.
    if (!reader.read(bytes, 0)) {
        if (error)
            *error = QCoreApplication::translate("Kestrava",
                                                 "The web archive names no boundary between its parts.");
        return false;
    }
    // Reached by a multipart message whose body holds no delimiter line.
    if (archive->parts.isEmpty()) {
        if (error) *error = QCoreApplication::translate("Kestrava", "The web archive holds no page.");
        return false;
    }
    archive->pageIndex = 0;
    // The start id is compared case-sensitively; when no part carries it, the first part stays the
    // page.
    if (!reader.startId.isEmpty()) {
        for (qsizetype i = 0; i < archive->parts.size(); ++i) {
            if (archive->parts[i].contentId == reader.startId) {
                archive->pageIndex = i;
                break;
            }
        }
    }
    return true;
}

QByteArray decodeQuotedPrintable(const QByteArray& encoded) {
    QByteArray out;
    out.reserve(encoded.size());
    qsizetype pos = 0;
    while (pos < encoded.size()) {
        // Each line is handled alone. Its CR and its trailing blanks are cut before decoding, so
        // "abc= \n" still ends in a soft break.
        const qsizetype lf = encoded.indexOf('\n', pos);
        const bool lastLine = lf < 0;
        qsizetype end = lastLine ? encoded.size() : lf;
        if (end > pos && encoded[end - 1] == '\r') --end;
        while (end > pos && isBlank(encoded[end - 1]))
            --end;
        bool soft = false;
        // Example: "caf=C3=A9 =\r\nbar\n" gives "caf", the bytes C3 A9 and a space, then "bar"
        // joined on by the soft break, and a closing CRLF.
        for (qsizetype i = pos; i < end; ++i) {
            const char c = encoded[i];
            if (c != '=') {
                out += c;
                continue;
            }
            if (i + 1 == end) {
                soft = true;
                break;
            }
            // An "=" not followed by two hex digits is copied, and the characters after it are
            // read as ordinary text.
            const int hi = i + 1 < end ? hexValue(encoded[i + 1]) : -1;
            const int lo = i + 2 < end ? hexValue(encoded[i + 2]) : -1;
            if (hi >= 0 && lo >= 0) {
                out += static_cast<char>(hi * 16 + lo);
                i += 2;
            } else {
                out += c;
            }
        }
        if (lastLine) break;
        // Hard line ends are written as CRLF whatever the input used; the last line, having no LF,
        // gets none.
        if (!soft) out += "\r\n";
        pos = lf + 1;
    }
    return out;
}

} // namespace webarchive
