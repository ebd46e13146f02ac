// A page the program's browser opens: any bytes as a web archive (.mht) and as a plain HTML page. An
// archive read has a page, finds its parts again by the references a page makes to them, and its page
// decodes to text the browser can show.
#include "fuzz_check.h"
#include "platform/html_text.h"
#include "platform/web_archive.h"

#include <QUrl>

namespace {

// What the browser does with a page before it shows it. (A page of a byte-order mark alone is empty.)
void showPage(const QByteArray& bytes, const QString& charset) {
    htmltext::colourRules(htmltext::decodePage(bytes, charset));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = fuzzBytes(data, size);
    showPage(bytes, QString());
    htmltext::declaredCharset(bytes);
    webarchive::decodeQuotedPrintable(bytes);

    webarchive::Archive archive;
    QString error;
    if (!webarchive::parse(bytes, &archive, &error)) {
        FUZZ_CHECK(!error.isEmpty());
        return 0;
    }
    const webarchive::Part* page = archive.page();
    FUZZ_CHECK(page != nullptr);
    showPage(page->body, page->charset);

    for (const webarchive::Part& part : std::as_const(archive.parts)) {
        FUZZ_CHECK(!part.mimeType.isEmpty());
        for (const QChar c : part.mimeType)
            FUZZ_CHECK(c < u'A' || c > u'Z');
        // "cid:" with the Content-ID as a page writes it in an address (escaped) leads to a part of that id.
        if (!part.contentId.isEmpty() && !part.contentId.startsWith(u'<')) {
            const QString reference =
                QStringLiteral("cid:") + QString::fromLatin1(QUrl::toPercentEncoding(part.contentId));
            const webarchive::Part* found = archive.find(reference);
            FUZZ_CHECK(found && found->contentId.compare(part.contentId, Qt::CaseInsensitive) == 0);
        }
        if (!part.location.isEmpty()) {
            const webarchive::Part* found = archive.find(part.location);
            FUZZ_CHECK(found && found->location == part.location);
            const QString file = part.location.section(u'/', -1);
            if (const webarchive::Part* other = archive.find(file)) FUZZ_CHECK(!other->location.isEmpty());
        }
    }
    return 0;
}
