/*
 * Reads the operator's ini file into plain fields once, as the object is constructed. Without the
 * file, the fault is traced and every field keeps its default from the header.
 */
#include "shell/settings.h"

#include "core/trace.h"
#include "platform/files.h"

#include <QSettings>

namespace velbor {

Settings::Settings() {
    const QString path = Files::get().locate("cfg/settings.ini");
    if (path.isEmpty()) {
        traceContentFault("No cfg/settings.ini");
        return;
    }
    QSettings file{path, QSettings::IniFormat};
    // A key absent from the file reads as an empty string, or as 0 for the numbers.
    accountServer = file.value("accountServer/address").toString();
    salt = file.value("accountServer/salt").toString();
    invitationCode = file.value("register/invitationCode").toString();
    storyPicture = file.value("hostPage/storyPicture").toString();
    paymentSite = file.value("hostPage/paymentSite").toString();
    applicationNumber = file.value("hostPage/applicationNumber").toInt();
    developerNumber = file.value("channel/developerNumber").toInt();
    gameNumber = file.value("channel/gameNumber").toInt();
    serverNumber = file.value("channel/serverNumber").toInt();
    defaultServerNumber = file.value("channel/defaultServerNumber").toInt();
    // The count comes from accounts/size, and entries are numbered from 1 in the file: index 0
    // reads accounts/1/label.
    for (int index = 0, count = file.beginReadArray("accounts"); index < count; ++index) {
        file.setArrayIndex(index);
        accounts.push_back({file.value("label").toString(), file.value("sessionId").toString()});
    }
}

} // namespace velbor
