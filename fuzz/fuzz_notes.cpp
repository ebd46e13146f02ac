// Notes.Dat: any bytes are read as notes; notes written and read again are the same text.
#include "features/notes/notes_file.h"
#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = fuzzBytes(data, size);
    const QString text = notesfile::DecodeNotes(bytes);
    const QByteArray written = notesfile::EncodeNotes(text);
    FUZZ_CHECK(notesfile::DecodeNotes(written) == text);
    // Writing what was read back again changes nothing more.
    FUZZ_CHECK(notesfile::EncodeNotes(notesfile::DecodeNotes(written)) == written);
    // The bytes themselves, taken as notes typed in the editor (one character a byte, and as UTF-8).
    for (const QString& typed : {QString::fromLatin1(bytes), QString::fromUtf8(bytes)})
        FUZZ_CHECK(notesfile::DecodeNotes(notesfile::EncodeNotes(typed)) == typed);
    return 0;
}
