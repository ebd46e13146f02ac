#include "features/export/export_writer.h"

#include "platform/code_page.h"
#include "platform/text_file.h"
#include "platform/vb_math.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>

namespace {

const QStringView kParagraphStyle = u"<p style=\"margin-top: 0.1pt; margin-bottom: 0.1pt\">";
const QStringView kTextRule = u"______________________________";

const QString& paragraphAt(const QStringList& paragraphs, int i) {
    static const QString empty;
    return i >= 0 && i < paragraphs.size() ? paragraphs.at(i) : empty;
}

// The walk both exports share: visit(P) for every entry that writes something. An entry writes when it
// holds a paragraph, or when it is the first empty entry after one; the empty entries after that first
// one write nothing (B counts the empty entries in a row, the paragraph itself counting as the first).
template <typename Visit> void walkParagraphs(const QStringList& paragraphs, int count, Visit visit) {
    int run = 0;
    for (int i = 1; i <= count; ++i) {
        const QString& p = paragraphAt(paragraphs, i);
        run = p.isEmpty() ? run + 1 : 1;
        if (run > 2) continue;
        visit(p);
    }
}

// A paragraph as the files hold it: without the characters left out, so that it is told a year line or
// not by what the reader of the file sees.
QString shownText(const QString& p) {
    if (std::none_of(p.cbegin(), p.cend(), [](QChar c) { return textfile::isLeftOutOfFiles(c.unicode()); }))
        return p;
    QString out = p;
    out.removeIf([](QChar c) { return textfile::isLeftOutOfFiles(c.unicode()); });
    return out;
}

// The characters that Windows-1252 writes as their own byte: in the text file, and in the page (where
// &, < and > need an entity).
struct OwnByteTable {
    std::array<bool, 256> text{};
    std::array<bool, 256> page{};
    OwnByteTable() {
        for (int c = 0; c < 256; ++c) {
            text[c] = (c < 0x80 || c >= 0xA0) && !textfile::isLeftOutOfFiles(static_cast<char16_t>(c));
            page[c] = text[c] && c != '&' && c != '<' && c != '>';
        }
    }
};
const OwnByteTable kOwnBytes;

// Bytes of the file, encoded once, straight from the text: no line is built in between.
class FileWriter {
public:
    explicit FileWriter(qsizetype expected) { bytes_.reserve(expected); }
    FileWriter& operator<<(QStringView text) {
        cp1252::appendEncoded(&bytes_, text);
        return *this;
    }
    FileWriter& operator<<(const char* ascii) {
        bytes_ += ascii;
        return *this;
    }
    // The page's text, with &, < and > as entities.
    FileWriter& escaped(QStringView text) { return append(text, kOwnBytes.page); }
    // The text file's text.
    FileWriter& plain(QStringView text) { return append(text, kOwnBytes.text); }
    FileWriter& endLine() { return *this << "\r\n"; }
    QByteArray take() { return std::move(bytes_); }

private:
    // In one pass: the characters that stand for their own byte are checked and copied together; the rest
    // are escaped, encoded one by one or left out.
    FileWriter& append(QStringView text, const std::array<bool, 256>& own) {
        const char16_t* s = text.utf16();
        const qsizetype n = text.size();
        qsizetype i = 0;
        while (i < n) {
            const qsizetype at = bytes_.size();
            bytes_.resize(at + (n - i));
            char* d = bytes_.data() + at;
            qsizetype k = 0;
            while (i < n && s[i] < 256 && own[s[i]])
                d[k++] = static_cast<char>(s[i++]);
            bytes_.resize(at + k);
            if (i == n) break;
            const char16_t c = s[i++];
            if (textfile::isLeftOutOfFiles(c)) continue;
            if (c == u'&')
                bytes_ += "&amp;";
            else if (c == u'<')
                bytes_ += "&lt;";
            else if (c == u'>')
                bytes_ += "&gt;";
            else
                cp1252::appendEncoded(&bytes_, QStringView(&c, 1));
        }
        return *this;
    }

    QByteArray bytes_;
};

// Room for the text of the paragraphs and what each line adds to it.
qsizetype expectedSize(const QStringList& paragraphs, int count, qsizetype perParagraph) {
    qsizetype size = 1024;
    for (int i = 1; i <= count && i < paragraphs.size(); ++i)
        size += paragraphs.at(i).size() + perParagraph;
    return size;
}

} // namespace

namespace exportfile {

QByteArray HtmlBytes(const QStringList& paragraphs, int count, const QString& title) {
    FileWriter out(expectedSize(paragraphs, count, 90));
    (out << "<html>").endLine() << "<head>";
    out.endLine() << "<title>";
    out.escaped(title) << "</title>";
    (out.endLine() << "</head>").endLine() << "<body bgcolor=\"#E0F1FF\">";
    (out.endLine() << kParagraphStyle << "&nbsp;</p>").endLine();
    out << "<p align=\"center\"style=\"margin-top: 0.1pt; margin-bottom: 0.1pt\">"
           "<font color=\"#000051\"><font size=\"5\">";
    out.escaped(title) << "</font></p>";
    (out.endLine() << "&nbsp;").endLine();
    walkParagraphs(paragraphs, count, [&out](const QString& paragraph) {
        const QString p = shownText(paragraph);
        if (vbmath::isYearLine(p)) {
            out << kParagraphStyle << "<b><font color=\"#000051\">";
            out.escaped(p) << "</font></b></p>";
        } else if (!paragraph.isEmpty()) {
            out << kParagraphStyle << "<font color=\"#000051\">";
            out.escaped(p) << "</font></p>";
        } else {
            out << "<hr color=\"#C7C4EE\">";
        }
        out.endLine();
    });
    ((out << "</body>").endLine() << "</html>").endLine();
    return out.take();
}

QByteArray TextBytes(const QStringList& paragraphs, int count, const QString& title) {
    FileWriter out(expectedSize(paragraphs, count, 4));
    (out << " ").endLine().plain(title).endLine() << " ";
    out.endLine();
    walkParagraphs(paragraphs, count, [&out](const QString& paragraph) {
        const QString p = shownText(paragraph);
        out.plain(p).endLine();
        if (vbmath::isYearLine(p)) (out << kTextRule).endLine();
    });
    (out << kTextRule).endLine();
    return out.take();
}

bool WriteHtmlExport(const QString& path, const QStringList& paragraphs, int count, const QString& title,
                     QString* error) {
    return textfile::writeBytes(path, HtmlBytes(paragraphs, count, title), error);
}

bool WriteTextExport(const QString& path, const QStringList& paragraphs, int count, const QString& title,
                     QString* error) {
    return textfile::writeBytes(path, TextBytes(paragraphs, count, title), error);
}

QString SavedMessage(const QString& shownPath) {
    return QCoreApplication::translate("Kestrava",
                                       "Messages Saved to:  %1\n\nClick OK to View File or Cancel to Close.")
        .arg(shownPath);
}

} // namespace exportfile
