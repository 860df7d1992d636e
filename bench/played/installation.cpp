/*
 * Links the built program into a temporary folder and starts a sandbox for it there. The order
 * matters: the ports are chosen once the copy stands, written into its configuration, and then
 * given to the sandbox, so that both sides agree on them.
 */
#include "bench/played/installation.h"

#include "core/text.h"

#include <QCoreApplication>
#include <QFile>
#include <QTcpServer>

namespace velbor::bench::played {
namespace {

/// Any port that is free now.
quint16 freePort() {
    QTcpServer probe;
    // Port 0 lets the system choose; the probe lets go of the port on return, so that the sandbox
    // can take it.
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

} // namespace

Installation::Installation() {
    const QString built = QCoreApplication::applicationDirPath();
    if (!folder.isValid())
        throw std::runtime_error{"No room for a copy of the program"};
    QProcess copy;
    copy.start("cp", {"-rl", built + "/velbor", built + "/velbor-sandbox", built + "/content", folder.path()});
    copy.waitForFinished();
    port = freePort();
    httpPort = freePort();
    rewrite("content/cfg/base.xml",
        [&](QString text) { return text.replace("port=\"4600\"", "port=\"" + str(port) + "\""); });
    rewrite("content/cfg/settings.ini",
        [&](QString text) { return text.replace("127.0.0.1:8090", "127.0.0.1:" + str(httpPort)); });
    sandbox.process.start(path() + "/velbor-sandbox", {"--port", str(port), "--http-port", str(httpPort)});
    // The sandbox's first output is the sign that it is up.
    if (!sandbox.process.waitForReadyRead(10'000))
        throw std::runtime_error{"The sandbox did not start"};
}

QString Installation::text(const QString& bundle, const QString& key) const {
    QFile file{path() + "/content/locale/zh_CN/" + bundle + ".ini"};
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error{"No bundle " + bundle.toStdString()};
    // The first matching line wins, and only its first equals sign divides: "enter=a=b" gives
    // "a=b".
    for (const QString& line : QString::fromUtf8(file.readAll()).split('\n'))
        if (line.startsWith(key + "="))
            return line.section('=', 1).trimmed();
    throw std::runtime_error{"No text " + key.toStdString() + " in " + bundle.toStdString()};
}

void Installation::rewrite(const QString& file, const std::function<QString(QString)>& change) const {
    QFile original{path() + "/" + file};
    original.open(QIODevice::ReadOnly);
    const QString text = change(QString::fromUtf8(original.readAll()));
    original.close();
    // Removing the link leaves the built file whole; writing through it would change both, as hard
    // links share their content.
    original.remove();
    QFile renewed{path() + "/" + file};
    renewed.open(QIODevice::WriteOnly);
    renewed.write(text.toUtf8());
}

} // namespace velbor::bench::played
