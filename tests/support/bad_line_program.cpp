// velbor-bad-line: the bad line of the journeys, for playing by hand. The client connects to it, and it passes
// everything on to the game server, until a command on standard input spoils it.

#include "tests/support/bad_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTime>

#include <iostream>
#include <unistd.h>

using namespace velbor;

namespace {

constexpr const char* help = R"(commands, one a line:
  cut                    drop every connection now, at both ends
  stall                  hold whatever comes either way
  flow                   pass on what was held, and what comes
  refuse / take          close connections as they come / take them again
  swallow-reply ID       drop the next record of that id from the server
  swallow-request ID     drop the next request of that id from the client
  status                 what the line is doing
  quit
)";

// `std::endl` flushes, so a line appears at once even when the output goes to a pipe.
void say(const QString& line) {
    std::cout << QTime::currentTime().toString("hh:mm:ss.zzz").toStdString()
              << " velbor-bad-line: " << line.toStdString() << std::endl;
}

// Carries out one typed command and returns false for `quit` alone. A blank line does nothing; an
// unknown word, or a swallow command without a number, prints the help and the program goes on.
bool obey(BadLine& line, const QString& command) {
    const QStringList words = command.split(' ', Qt::SkipEmptyParts);
    if (words.isEmpty())
        return true;
    bool isNumber = false;
    // `value(1)` gives an empty string when there is no second word, so `isNumber` is then false.
    // "swallow-reply 12" gives 12, while "swallow-reply x" ends at the help.
    const int id = words.value(1).toInt(&isNumber);
    const QString& verb = words[0];
    if (verb == "cut")
        line.cut();
    else if (verb == "stall")
        line.stall();
    else if (verb == "flow")
        line.flow();
    else if (verb == "refuse")
        line.refuse(true);
    else if (verb == "take")
        line.refuse(false);
    else if (verb == "swallow-reply" && isNumber)
        line.swallowReply(id);
    else if (verb == "swallow-request" && isNumber)
        line.swallowRequest(id);
    else if (verb == "status")
        say(line.status());
    else if (verb == "quit")
        return false;
    else
        std::cout << help;
    return true;
}

// Throws for text that is no number and for one beyond 65535, such as 70000; `main` turns that
// into a message and a failure code. 0 is let through, and as the listening port it takes any free
// one.
quint16 portOf(const QCommandLineParser& parser, const QCommandLineOption& option) {
    bool isPort = false;
    const quint16 port = parser.value(option).toUShort(&isPort);
    if (!isPort)
        throw std::invalid_argument{"no port: " + parser.value(option).toStdString()};
    return port;
}

} // namespace

int main(int argc, char** argv) {
    const QCoreApplication application{argc, argv};
    const QCommandLineOption listenPort{"port", "The port that the client connects to.", "number", "4610"};
    const QCommandLineOption serverPort{"server-port", "The game server's port.", "number", "4600"};
    QCommandLineParser parser;
    parser.setApplicationDescription("A bad line between the Velbor client and its game server, on loopback.");
    parser.addHelpOption();
    parser.addOptions({listenPort, serverPort});
    // Ends the program by itself after `--help` or an unknown option.
    parser.process(application);

    try {
        BadLine line{portOf(parser, serverPort), say};
        if (!line.listen(portOf(parser, listenPort))) {
            std::cerr << "velbor-bad-line: cannot listen on port " << parser.value(listenPort).toStdString() << '\n';
            return EXIT_FAILURE;
        }
        // Asks the line for its port instead of repeating the option, which may have been 0.
        say("on 127.0.0.1:" + QString::number(line.port()) + ", to the server on port " + parser.value(serverPort));
        std::cout << help;
        // Lives outside the handler, to keep an unfinished line from one read to the next.
        QByteArray typed;
        QSocketNotifier commands{STDIN_FILENO, QSocketNotifier::Read};
        QObject::connect(&commands, &QSocketNotifier::activated, [&] {
            char chunk[4096];
            // The notifier fires when there is something to read, and `read` returns what is there
            // without waiting for a full chunk. End of input gives 0 and a failure a negative
            // count; both quit.
            const auto count = ::read(STDIN_FILENO, chunk, sizeof chunk);
            if (count <= 0)
                return QCoreApplication::quit();
            typed.append(chunk, count);
            // After "stall\nflo" has come, `stall` is obeyed and "flo" waits for its end. Trimming
            // also removes a carriage return.
            for (qsizetype end; (end = typed.indexOf('\n')) >= 0;) {
                const QString command = QString::fromUtf8(typed.left(end)).trimmed();
                typed.remove(0, end + 1);
                // Commands typed after `quit` in the same read are not carried out.
                if (!obey(line, command))
                    return QCoreApplication::quit();
            }
        });
        return QCoreApplication::exec();
    } catch (const std::invalid_argument& fault) {
        std::cerr << "velbor-bad-line: " << fault.what() << '\n';
        return EXIT_FAILURE;
    }
}
