#pragma once
// Single-file web archives (".mht", MIME HTML): a page and its pictures packed as the parts of one
// multipart/related message. The reader splits the message at its boundary, decodes each part's body
// (quoted-printable, base64 or as it stands) and finds parts again by Content-Location or Content-ID,
// which is how the page refers to its pictures.
#include <QByteArray>
#include <QList>
#include <QString>

namespace webarchive {

struct Part {
    QString mimeType;  // "text/html", "image/gif"... lower case; "text/plain" when the part names none
    QString charset;   // the charset parameter of the part's Content-Type, lower case; empty when none
    QString location;  // Content-Location as written (trimmed)
    QString contentId; // Content-ID without its angle brackets
    QByteArray body;   // the decoded bytes
};

struct Archive {
    QList<Part> parts;
    // The page: the part that the message's start parameter names, else the first part.
    qsizetype pageIndex = -1;

    const Part* page() const;
    // The part a reference of the page points to: "cid:..." by Content-ID; otherwise by Content-Location,
    // as written or resolved against the page's own location. nullptr when no part matches.
    const Part* find(const QString& reference) const;
};

// Reads an archive. A message that is not multipart is taken as a single page. False with *error when the
// bytes hold no part at all (no headers, or a multipart message without its boundary).
bool parse(const QByteArray& bytes, Archive* archive, QString* error = nullptr);

// Quoted-printable: "=XY" is the byte XY, "=" at the end of a line joins the line to the next one
// (a soft line break), blanks at the end of a line are transport padding. A malformed "=" stays as it is.
QByteArray decodeQuotedPrintable(const QByteArray& encoded);

} // namespace webarchive
