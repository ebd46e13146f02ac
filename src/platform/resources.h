#pragma once
// The data built into the executable: the custom resources (101 message text, 102 overview page,
// 104 web archive) as bytes, and the string table 101 to 109.
#include <QByteArray>
#include <QString>

namespace resources {

// The bytes of a custom resource; empty and *found false when the program carries no such resource.
QByteArray custom(int id, bool* found = nullptr);

// A text of the string table; empty when the number is not in the table.
QString string(int id);

} // namespace resources
