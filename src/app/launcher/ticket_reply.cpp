/*
 * Picks the four known fields out of an account server reply and stores them under the ticket's
 * own keys.
 */
#include "app/launcher/ticket_reply.h"

#include <QHash>
#include <QStringList>

namespace velbor {

void readTicketReply(const QString& reply, Value& ticket) {
    // A name not listed here yields an empty key and is skipped. The field `sid%5D=7` stores "7"
    // under kelvoSid; text before the first field is dropped.
    const QHash<QString, QString> keyOfName{{"uid", "uid"}, {"sid", "kelvoSid"}, {"key", "key"}, {"t", "kelvoT"}};
    // Each field is the encoded form of &data[name]=value.
    for (const QString& field : reply.split("&data%5B").mid(1))
        if (const QString key = keyOfName.value(field.section(u'%', 0, 0)); !key.isEmpty())
            ticket.set(key, field.section(u'=', 1));
}

} // namespace velbor
