#include "features/export/export_writer.h"

#include "platform/code_page.h"
#include "platform/text_file.h"
#include "platform/vb_math.h"

namespace {

const QString kParagraphStyle = QStringLiteral("<p style=\"margin-top: 0.1pt; margin-bottom: 0.1pt\">");
const QString kTextRule = QStringLiteral("______________________________");

QString paragraphAt(const QStringList& paragraphs, int i) {
    return i >= 0 && i < paragraphs.size() ? paragraphs.at(i) : QString();
}

// The walk both exports share: visit(P) for every entry that writes something. An entry writes when it
// holds a paragraph, or when it is the first empty entry after one; the empty entries after that first
// one write nothing (B counts the empty entries in a row, the paragraph itself counting as the first).
template <typename Visit> void walkParagraphs(const QStringList& paragraphs, int count, Visit visit) {
    int run = 0;
    for (int i = 1; i <= count; ++i) {
        const QString p = paragraphAt(paragraphs, i);
        run = p.isEmpty() ? run + 1 : 1;
        if (run > 2) continue;
        visit(p);
    }
}

QString escapeHtml(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c == u'&')
            out += QStringLiteral("&amp;");
        else if (c == u'<')
            out += QStringLiteral("&lt;");
        else if (c == u'>')
            out += QStringLiteral("&gt;");
        else
            out += c;
    }
    return out;
}

} // namespace

namespace exportfile {

QStringList HtmlLines(const QStringList& paragraphs, int count, const QString& title) {
    const QString t = escapeHtml(title);
    QStringList lines{
        QStringLiteral("<html>"),
        QStringLiteral("<head>"),
        QStringLiteral("<title>") + t + QStringLiteral("</title>"),
        QStringLiteral("</head>"),
        QStringLiteral("<body bgcolor=\"#E0F1FF\">"),
        kParagraphStyle + QStringLiteral("&nbsp;</p>"),
        QStringLiteral("<p align=\"center\"style=\"margin-top: 0.1pt; margin-bottom: 0.1pt\">"
                       "<font color=\"#000051\"><font size=\"5\">") +
            t + QStringLiteral("</font></p>"),
        QStringLiteral("&nbsp;"),
    };
    walkParagraphs(paragraphs, count, [&lines](const QString& p) {
        if (vbmath::isYearLine(p))
            lines.append(kParagraphStyle + QStringLiteral("<b><font color=\"#000051\">") + escapeHtml(p) +
                         QStringLiteral("</font></b></p>"));
        else if (!p.isEmpty())
            lines.append(kParagraphStyle + QStringLiteral("<font color=\"#000051\">") + escapeHtml(p) +
                         QStringLiteral("</font></p>"));
        else
            lines.append(QStringLiteral("<hr color=\"#C7C4EE\">"));
    });
    lines.append(QStringLiteral("</body>"));
    lines.append(QStringLiteral("</html>"));
    return lines;
}

QStringList TextLines(const QStringList& paragraphs, int count, const QString& title) {
    QStringList lines{QStringLiteral(" "), title, QStringLiteral(" ")};
    walkParagraphs(paragraphs, count, [&lines](const QString& p) {
        lines.append(p);
        if (vbmath::isYearLine(p)) lines.append(kTextRule);
    });
    lines.append(kTextRule);
    return lines;
}

QByteArray FileBytes(const QStringList& lines) {
    return textfile::joinLinesCrLf(lines);
}

bool WriteHtmlExport(const QString& path, const QStringList& paragraphs, int count, const QString& title,
                     QString* error) {
    return textfile::writeBytes(path, FileBytes(HtmlLines(paragraphs, count, title)), error);
}

bool WriteTextExport(const QString& path, const QStringList& paragraphs, int count, const QString& title,
                     QString* error) {
    return textfile::writeBytes(path, FileBytes(TextLines(paragraphs, count, title)), error);
}

QString SavedMessage(const QString& shownPath) {
    return QStringLiteral("Messages Saved to:  ") + shownPath +
           QStringLiteral("\n\nClick OK to View File or Cancel to Close.");
}

} // namespace exportfile
