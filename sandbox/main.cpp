/*
 * Runs the sandbox as a program of its own: it parses the options, builds the world with both
 * servers, opens the two ports and then stays in Qt's event loop, which drives the traffic. If
 * either port can't be opened, the program ends with a failure status before the loop starts.
 */
#include "platform/real_time.h"
#include "sandbox/sandbox.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <iostream>

using namespace velbor;

namespace {

template <class Server>
bool listen(Server& server, const QString& port) {
    bool isPort = false;
    const quint16 number = port.toUShort(&isPort);
    // toUShort gives 0 for text such as "abc" or "70000", and listening on 0 would take any free
    // port, so the flag has to be checked first.
    if (isPort && server.listen(number))
        return true;
    std::cerr << "velbor-sandbox: cannot listen on port " << port.toStdString() << "; is it taken?\n";
    return false;
}

int serve(const QStringList& arguments) {
    const QCommandLineOption gamePort{"port", "The game server's TCP port.", "number", "4600"};
    const QCommandLineOption accountPort{"http-port", "The account server's HTTP port.", "number", "8090"};
    const QCommandLineOption salt{"salt", "The salt shared with the client.", "text", sandbox::Sandbox::Options{}.salt};
    QCommandLineParser parser;
    parser.setApplicationDescription("A local game server and account server for Velbor.");
    parser.addHelpOption();
    parser.addOptions({gamePort, accountPort, salt});
    parser.process(arguments);

    RealTime realTime;
    sandbox::Sandbox sandbox{{.salt = parser.value(salt), .keepsLog = false}};
    if (!listen(sandbox.server, parser.value(gamePort)) || !listen(sandbox.accounts, parser.value(accountPort)))
        return EXIT_FAILURE;
    std::cout << "velbor-sandbox: game server on 127.0.0.1:" << sandbox.server.port() << ", account server on "
              << sandbox.accounts.address().toStdString() << std::endl;
    return QCoreApplication::exec();
}

} // namespace

int main(int argc, char** argv) {
    const QCoreApplication application{argc, argv};
    // The sandbox is a local of serve, so it is gone before endRun runs, while the application
    // object still exists.
    const int status = serve(application.arguments());
    endRun();
    return status;
}
