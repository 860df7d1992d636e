// The two real programs, as processes. The client has no display here: Qt reads its standard input as a mouse.

#include "core/text.h"
#include "tests/support/testing.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <filesystem>
#include <linux/input.h>

namespace velbor {
namespace {

namespace fs = std::filesystem;

constexpr int patience = 60'000;

struct Program : QProcess {
    ~Program() override {
        kill();
        waitForFinished();
    }
};

void click(QProcess& client, QPoint point) {
    const auto send = [&](quint16 type, quint16 code, int value) {
        const input_event events[] = {{{}, type, code, value}, {{}, EV_SYN, SYN_REPORT, 0}};
        client.write(reinterpret_cast<const char*>(events), sizeof events);
    };
    // A mouse tells only how far it moved, so it goes into the corner first.
    for (const QPoint step : {QPoint{-5000, -5000}, point}) {
        send(EV_REL, REL_X, step.x());
        send(EV_REL, REL_Y, step.y());
    }
    send(EV_KEY, BTN_LEFT, 1);
    send(EV_KEY, BTN_LEFT, 0);
}

/// The file is a hard link to the build's own, so it is replaced and not written to.
void replaceInFile(const QString& path, const QByteArray& before, const QString& after) {
    QFile file{path};
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll().replace(before, after.toUtf8());
    ASSERT_TRUE(file.remove() && file.open(QIODevice::WriteOnly));
    file.write(text);
}

bool isAnyoneConnectedTo(int port) {
    QFile table{"/proc/net/tcp"};
    // The far end 127.0.0.1:port, and the state "established".
    const QString wanted = QString{"0100007F:%1 01 "}.arg(port, 4, 16, QChar{u'0'}).toUpper();
    return table.open(QIODevice::ReadOnly) && table.readAll().contains(wanted.toLatin1());
}

TEST(Programs, TheClientSignsInAndConnectsToTheSandbox) {
    const QString built = QCoreApplication::applicationDirPath();
    Program sandbox;
    sandbox.start(built + "/velbor-sandbox", {"--port", "0", "--http-port", "0"});
    ASSERT_TRUE(sandbox.waitForReadyRead(patience));
    const auto ports = QRegularExpression{R"(:(\d+),.*:(\d+)/)"}.match(QString::fromUtf8(sandbox.readLine()));
    ASSERT_TRUE(ports.hasMatch());

    // An installation of its own, whose configuration names those ports.
    const QTemporaryDir home{built + "/../installation"};
    for (const QString part : {"/velbor", "/content"})
        fs::copy((built + part).toStdString(), (home.path() + part).toStdString(),
            fs::copy_options::recursive | fs::copy_options::create_hard_links);
    replaceInFile(home.filePath("content/cfg/base.xml"), "4600", ports.captured(1));
    replaceInFile(home.filePath("content/cfg/settings.ini"), "8090", ports.captured(2));

    Program client;
    client.start(home.filePath("velbor"),
        {"-platform", "offscreen", "-qwindowgeometry", "+0+0", "-plugin", "evdevmouse:nocompress:/dev/stdin"});

    // The launcher's button and the last account, again and again: a click that comes too early does no harm.
    for (const QDeadlineTimer deadline{patience}; !isAnyoneConnectedTo(toInt(ports.captured(1)));) {
        ASSERT_FALSE(deadline.hasExpired()) << client.readAllStandardError().toStdString();
        click(client, {625, 554});
        click(client, {625, 420});
        ASSERT_FALSE(client.waitForFinished(200)) << client.readAllStandardError().toStdString();
    }
}

} // namespace
} // namespace velbor
