#include "features/export/export_writer.h"

#include "platform/code_page.h"
#include "platform/text_file.h"
#include "platform/vb_math.h"

#include <QCoreApplication>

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

// The characters that Windows-1252 writes as their own byte and that need no entity in a page.
struct OwnByteTable {
    std::array<bool, 256> own{};
    OwnByteTable() {
        for (int c = 0; c < 256; ++c)
            own[c] = (c < 0x80 || c >= 0xA0) && c != '&' && c != '<' && c != '>';
    }
};
const OwnByteTable kOwnBytes;
const std::array<bool, 256>& kOwnByte = kOwnBytes.own;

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
    // The text with &, < and > as entities, in one pass: the characters that stand for their own byte
    // are checked and copied together; the rest are escaped or encoded one by one.
    FileWriter& escaped(QStringView text) {
        const char16_t* s = text.utf16();
        const qsizetype n = text.size();
        qsizetype i = 0;
        while (i < n) {
            const qsizetype at = bytes_.size();
            bytes_.resize(at + (n - i));
            char* d = bytes_.data() + at;
            qsizetype k = 0;
            while (i < n && s[i] < 256 && kOwnByte[s[i]])
                d[k++] = static_cast<char>(s[i++]);
            bytes_.resize(at + k);
            if (i == n) break;
            const char16_t c = s[i++];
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
    FileWriter& endLine() { return *this << "\r\n"; }
    QByteArray take() { return std::move(bytes_); }

private:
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
    walkParagraphs(paragraphs, count, [&out](const QString& p) {
        if (vbmath::isYearLine(p)) {
            out << kParagraphStyle << "<b><font color=\"#000051\">";
            out.escaped(p) << "</font></b></p>";
        } else if (!p.isEmpty()) {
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
    ((out << " ").endLine() << title).endLine() << " ";
    out.endLine();
    walkParagraphs(paragraphs, count, [&out](const QString& p) {
        (out << p).endLine();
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
