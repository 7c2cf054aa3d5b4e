#pragma once

#include <QByteArray>
#include <QString>

// How a request travels: the server expects what a Windows-1251 text can hold, sent as
// UTF-8 lines ended by CR LF.
namespace publishing {

// The text with every character that Windows-1251 cannot hold replaced by "?".
QString throughWindows1251(const QString& text);

// The bytes of one request line on the connection.
QByteArray wireLine(const QString& request);

} // namespace publishing
