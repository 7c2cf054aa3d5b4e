#pragma once

#include <QString>

namespace store {
class Base;
}

namespace settings {

// The verdict on a typed server port: `refusal` is the message to show (nothing may be
// stored then), `port` the port the client uses.
struct PortCheck
{
    QString refusal;
    int port = 0;
};

// A text that reads as a number must be, in its normalised form, a whole number from 0 to
// 65535; a text that does not read as a number gives port 0 and is accepted as typed.
PortCheck checkPort(const QString& text);

// Checks the text and, unless refused, stores it as typed in set_1 row 4.
PortCheck storePort(store::Base& base, const QString& text);

} // namespace settings
