#include "features/notes/notes_file.h"

#include "platform/code_page.h"
#include "platform/text_file.h"
#include "shared/kept_file.h"

namespace {
const QByteArray kUtf8Mark("\xEF\xBB\xBF");
} // namespace

namespace notesfile {

QByteArray EncodeNotes(const QString& text) {
    // Only LF is a line break of the text; a CR is a character of its own and stays one, so that what is
    // read back is what was written.
    QString fileText = text;
    fileText.replace(u'\n', QStringLiteral("\r\n"));
    fileText += QStringLiteral("\r\n");
    // Notes that begin with the three characters whose Windows-1252 bytes spell the mark would be read
    // back as UTF-8; they go out as UTF-8 too.
    if (cp1252::canEncode(fileText)) {
        QByteArray bytes = cp1252::encode(fileText);
        if (!bytes.startsWith(kUtf8Mark)) return bytes;
    }
    return kUtf8Mark + fileText.toUtf8();
}

QString DecodeNotes(const QByteArray& bytes) {
    // Only the file's own mark is taken off: a U+FEFF that begins the notes is part of them.
    QString text;
    if (bytes.startsWith(kUtf8Mark)) {
        text = textfile::fromUtf8Exactly(bytes.mid(kUtf8Mark.size()));
    } else {
        text = cp1252::decode(bytes);
    }
    if (text.endsWith(QStringLiteral("\r\n"))) text.chop(2);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

bool ReadNotes(const QString& path, QString* text, QString* error) {
    const keptfile::Contents found = keptfile::read(path, kMaxFileBytes);
    if (found.state != keptfile::State::Read) {
        if (error) *error = found.error;
        return false;
    }
    *text = DecodeNotes(found.bytes);
    return true;
}

bool WriteNotes(const QString& path, const QString& text, QString* error) {
    return textfile::writeBytes(path, EncodeNotes(text), error);
}

bool DeleteNotes(const QString& path, QString* error) {
    return keptfile::remove(path, error);
}

} // namespace notesfile
