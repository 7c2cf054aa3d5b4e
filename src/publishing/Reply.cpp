/*
 * Sorts a reply by prefix: "soobs" gives a message of the rest, "conec" login acceptance, and
 * exactly "error" a refusal.
 */
#include "publishing/Reply.h"

namespace publishing {

Reply readReply(const QString& text)
{
    if (text.startsWith(QLatin1String("soobs")))
        return {ReplyKind::Message, text.mid(5)};
    if (text.startsWith(QLatin1String("conec")))
        return {ReplyKind::LoginAccepted, QString()};
    if (text == QLatin1String("error"))
        return {ReplyKind::Refused, QString()};
    return {};
}

} // namespace publishing
