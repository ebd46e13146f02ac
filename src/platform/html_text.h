#pragma once
// The text of an HTML page from its bytes, and the few changes the program's browser makes to a page
// before it shows it.
#include <QByteArray>
#include <QString>

namespace htmltext {

// The character set a page declares in a <meta> tag near its start (charset="..." or
// content="text/html; charset=..."), lower case; empty when it declares none.
QString declaredCharset(const QByteArray& bytes);

// Bytes in a named character set. UTF-8 and UTF-16 are read as named; windows-1252, iso-8859-1,
// us-ascii and every name not known here are read as Windows-1252, as browsers do with those labels.
QString decode(const QByteArray& bytes, const QString& charset);

// The text of a page: a byte-order mark decides first, then the character set its container names
// (a web archive's part), then the one the page declares; a page that declares none is Windows-1252.
// A page that declares UTF-16 in bytes a <meta> tag could be read from is not UTF-16: it is read as UTF-8.
QString decodePage(const QByteArray& bytes, const QString& containerCharset = QString());

// Gives every <hr> with a color attribute that colour as its background style, which is how the rich
// text renderer colours a rule (it ignores the attribute). Everything else stays as it is.
QString colourRules(const QString& html);

// The page without the control characters that have no glyph to show (the NUL that ends the message
// text among them); TAB, LF, FF and CR, which a page reads as white space, stay.
QString withoutControls(const QString& html);

// Escapes &, < and > for use as HTML text.
QString escape(const QString& text);

} // namespace htmltext
