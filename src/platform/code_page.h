#pragma once
// Windows-1252, the code page of every file the program reads and writes.
// The five unassigned bytes (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 controls of the same value,
// so every byte survives a decode and an encode unchanged.
#include <QByteArray>
#include <QString>

namespace cp1252 {

QString decode(const QByteArray& bytes);

// Encodes text; characters outside the code page become '?' and clear *allEncoded when given.
QByteArray encode(const QString& text, bool* allEncoded = nullptr);

// Encodes text at the end of *out, as encode does, without a byte array of its own; returns whether
// every character had its byte.
bool appendEncoded(QByteArray* out, QStringView text);

// True when every character of the text has a byte in the code page.
bool canEncode(const QString& text);

} // namespace cp1252
