// Search.dat: any bytes are read as a history; the history written back is read as the same history,
// before and after a search joins it.
#include "features/search/search_history.h"
#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QString history = search::DecodeHistory(fuzzBytes(data, size));
    FUZZ_CHECK(!history.contains(u'\r'));
    FUZZ_CHECK(search::DecodeHistory(search::EncodeHistory(history)) == history);
    // The bytes as a history typed in the box (one character a byte, LF line breaks): it comes back whole.
    const QString typed = QString::fromLatin1(fuzzBytes(data, size)).remove(u'\r');
    FUZZ_CHECK(search::DecodeHistory(search::EncodeHistory(typed)) == typed);

    // A search for the history's last line with a word added: new, so it joins the history.
    const QString text = history.section(u'\n', -1) + QStringLiteral(" marie");
    const bool added = search::RecordSearch(&history, text);
    FUZZ_CHECK(history.contains(text));
    if (added) FUZZ_CHECK(history.endsWith(text + u'\n'));
    FUZZ_CHECK(search::DecodeHistory(search::EncodeHistory(history)) == history);
    return 0;
}
