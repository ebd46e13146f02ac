#pragma once
// A search page as its rules write it, byte for byte: the lines every page begins and ends with, and the
// lines of its heading, hits and count.
#include <QByteArray>

namespace searchlisting {

// The lines every page begins and ends with, as the page is specified, byte for byte.
inline const QByteArray kHead = "<html>\r\n"
                                "<head>\r\n"
                                "<title>Search Holy Bible</title>\r\n"
                                "</head>\r\n"
                                "<body bgcolor=\"#EDEDFF\">\r\n"
                                "<p align=\"center\" style=\"margin-top: 0.1pt; margin-bottom: 0.1pt\"><font "
                                "color=\"#000000\"><b><font size=\"4\">\r\n";
inline const QByteArray kAfterText = "</font></b></p>\r\n"
                                     "<p></p>\r\n";
inline const QByteArray kAfterHit = "<p style=\"margin-top: 0.1pt; margin-bottom: 0.1pt\"></p>\r\n"
                                    "<hr color=\"#C7C4EE\">\r\n";
inline const QByteArray kTail = "</body>\r\n"
                                "</html>\r\n";

inline QByteArray searchLine(const QByteArray& text) {
    return "Search Text: <font color=\"#FF0000\">" + text + "</font>\r\n";
}
inline QByteArray countLine(const char* n) {
    return QByteArray("<p><b>Search Text Found in ") + n + " Messages</b></p>\r\n";
}
inline QByteArray hit(const QByteArray& line) {
    return line + "\r\n" + kAfterHit;
}

} // namespace searchlisting
