// The viewer's real path: a page file read, decoded and laid out by the program's browser control, and
// the pictures it names read next to it. Whatever the file holds, the control shows a page (the page
// itself, or the page that says why it cannot be shown, for an archive that does not read and a file
// past the size limit), with no control character left to draw as a box; a picture is shown exactly
// when the picture reader takes its bytes, at the size they give, and a picture file past the limit is
// not read. A search page built from hostile messages shows every hit as a paragraph of its own, and a
// double click on it leads back to that message's entry.
//
// Input: the first byte chooses the case. Bit 0 off, a page: the rest split at the first 0x1F byte into
// the page's bytes and a picture's bytes, "picture.bmp" beside the page; bit 1 an archive (.mht) rather
// than an HTML page; bit 2 the picture's bytes as the pixels of a BMP of the width and height its first
// two bytes give; bit 3 the page file, bit 4 the picture file, grown one byte past the size limit.
// Bit 0 on, a search page: the rest split at 0x1F bytes into the search text (UTF-8, as typed) and the
// paragraphs (Windows-1252, as the message text holds them), written as the search writes it and opened
// in the control.
#include "features/search/search_page.h"
#include "fuzz_check.h"
#include "platform/browser_control.h"
#include "platform/code_page.h"
#include "platform/html_text.h"
#include "platform/web_archive.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTextBlock>
#include <QTextDocument>

namespace {

const QString kCannotShow = QStringLiteral("This page cannot be shown.");

// The control, with its resource reader open to the target.
class Browser : public BrowserControl {
public:
    using BrowserControl::loadResource;
};

Browser& browser() {
    static Browser* b = [] {
        auto* made = new Browser;
        made->resize(640, 480);
        return made;
    }();
    return *b;
}

void writeFile(const QString& path, const QByteArray& bytes, bool pastLimit) {
    QFile file(path);
    FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    FUZZ_CHECK(file.write(bytes) == bytes.size());
    // A sparse file: past the limit without writing its worth of bytes.
    if (pastLimit) FUZZ_CHECK(file.resize(BrowserControl::kMaxFileBytes + 1));
}

// The page shown, laid out at the control's width and painted once. A control character that the
// page's own text holds is not shown; one the page writes as a numeric reference ("&#1;") is, which
// is left out of the check.
QString showAndLayOut(const QString& path, const QByteArray& bytes) {
    Browser& b = browser();
    b.Navigate(path);
    FUZZ_CHECK(b.LocationPath() == QDir::toNativeSeparators(path));
    b.document()->documentLayout()->documentSize();
    b.viewport()->grab(QRect(0, 0, 64, 64));
    const QString text = b.document()->toPlainText();
    if (bytes.contains("&#")) return text;
    for (const QChar c : text)
        FUZZ_CHECK(c.category() != QChar::Other_Control || c == u'\t' || c == u'\n');
    return text;
}

// Pixels of a 24-bit BMP, bottom-up, rows padded to four bytes.
QByteArray bmpOf(int width, int height, const QByteArray& pixels) {
    const int row = (width * 3 + 3) / 4 * 4;
    QByteArray image(row * height, '\0');
    for (qsizetype i = 0; i < image.size() && i < pixels.size(); ++i)
        image[i] = pixels[i];
    QByteArray out;
    auto put = [&out](quint32 value, int bytes) {
        for (int k = 0; k < bytes; ++k)
            out += static_cast<char>((value >> (8 * k)) & 0xFF);
    };
    out += "BM";
    put(54 + image.size(), 4);
    put(0, 4);
    put(54, 4);
    put(40, 4);
    put(width, 4);
    put(height, 4);
    put(1, 2);
    put(24, 2);
    put(0, 4);
    put(image.size(), 4);
    put(2835, 4);
    put(2835, 4);
    put(0, 4);
    put(0, 4);
    return out + image;
}

void pageCase(uint8_t how, const QByteArray& rest) {
    const bool archive = how & 2;
    const qsizetype cut = rest.indexOf('\x1f');
    const QByteArray pageBytes = cut < 0 ? rest : rest.left(cut);
    QByteArray picture = cut < 0 ? QByteArray() : rest.mid(cut + 1);
    int width = 0;
    int height = 0;
    if (how & 4 && picture.size() >= 2) {
        width = 1 + static_cast<uint8_t>(picture[0]) % 64;
        height = 1 + static_cast<uint8_t>(picture[1]) % 64;
        picture = bmpOf(width, height, picture.mid(2));
    }
    const bool pagePastLimit = how & 8;
    const bool picturePastLimit = how & 16;

    const QString folder = fuzzFolder();
    const QString path = folder + (archive ? QStringLiteral("/page.mht") : QStringLiteral("/page.html"));
    const QString picturePath = folder + QStringLiteral("/picture.bmp");
    writeFile(path, pageBytes, pagePastLimit);
    writeFile(picturePath, picture, picturePastLimit);

    const QString shown = showAndLayOut(path, pagePastLimit ? QByteArray() : pageBytes);
    webarchive::Archive parsed;
    QString error;
    const bool fails = pagePastLimit || (archive && !webarchive::parse(pageBytes, &parsed, &error));
    if (fails) FUZZ_CHECK(shown.startsWith(kCannotShow));
    // A page that reads is shown; only a page of its own can say the words of the failure page.
    if (!fails && shown.startsWith(kCannotShow)) {
        const QString source = archive ? htmltext::decodePage(parsed.page()->body, parsed.page()->charset)
                                       : htmltext::decodePage(pageBytes);
        FUZZ_CHECK(source.contains(QStringLiteral("cannot")));
    }

    // The picture beside the page, as an <img> of the page reads it.
    QFile::remove(path); // an archive's parts are not looked at for a file beside it
    browser().Navigate(QStringLiteral("about:blank"));
    writeFile(path, QByteArrayLiteral("<html><body><img src=\"picture.bmp\"></body></html>"), false);
    browser().Navigate(path);
    const QVariant loaded =
        browser().loadResource(QTextDocument::ImageResource, QUrl(QStringLiteral("picture.bmp")));
    const QImage expected = picturePastLimit ? QImage() : QImage::fromData(picture);
    if (expected.isNull()) {
        FUZZ_CHECK(!loaded.isValid());
    } else {
        FUZZ_CHECK(loaded.canConvert<QImage>());
        FUZZ_CHECK(loaded.value<QImage>().size() == expected.size());
    }
    if (width > 0 && !picturePastLimit) FUZZ_CHECK(expected.size() == QSize(width, height));
}

// Every hit of a search page shown in the control is a paragraph of its own whose text, as a double
// click hands it on, leads back to an entry that shows the same.
void searchPageCase(const QByteArray& rest) {
    const QList<QByteArray> fields = rest.split('\x1f');
    const QString text = QString::fromUtf8(fields[0]).remove(u'\r');
    QStringList paragraphs{QString()};
    for (qsizetype i = 1; i < fields.size() && i <= 200; ++i)
        paragraphs += cp1252::decode(fields[i]).remove(u'\r');
    const int count = static_cast<int>(paragraphs.size() - 1);
    const search::SearchPage page = search::BuildSearchPage(text, paragraphs, count);

    const QString path = fuzzFolder() + QStringLiteral("/SearchLog.html");
    writeFile(path, page.bytes, false);
    showAndLayOut(path, page.bytes);
    const auto shownForm = [](const QString& s) { return htmltext::withoutControls(s).simplified(); };
    QTextBlock block = browser().document()->begin();
    for (const search::ParagraphHit& hit : page.hits) {
        const QString wanted = shownForm(paragraphs[hit.entry]);
        if (wanted.isEmpty()) continue; // a paragraph of white space shows nothing to click
        while (block.isValid() && shownForm(block.text()) != wanted)
            block = block.next();
        FUZZ_CHECK(block.isValid());
        const int entry = search::FindShownParagraph(block.text(), paragraphs, count);
        FUZZ_CHECK(entry > 0 && entry <= hit.entry);
        FUZZ_CHECK(shownForm(paragraphs[entry]) == wanted);
        block = block.next();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const QByteArray rest = fuzzBytes(data + 1, size - 1);
    if (data[0] & 1)
        searchPageCase(rest);
    else
        pageCase(data[0], rest);
    return 0;
}
