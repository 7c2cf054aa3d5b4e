#pragma once

#include <QString>

// What the client makes of one reply: all the data received since the last poll.
namespace publishing {

enum class ReplyKind {
    Message,       // "soobs…": the rest is a message for the user; the exchange is over
    LoginAccepted, // "conec…": send the publish request on the same connection
    Refused,       // exactly "error": access refused; the exchange is over
    Ignored,       // anything else: keep waiting
};

struct Reply
{
    ReplyKind kind = ReplyKind::Ignored;
    QString message;
};

// The prefixes are tested in this order: "soobs", "conec", then the whole text "error".
Reply readReply(const QString& text);

} // namespace publishing
