// SPDX-License-Identifier: GPL-3.0-or-later
// The entry point of irventa-cli: everything but the process itself is in command_line.
#include <unistd.h>

#include <cstring>
#include <memory>

#include <QApplication>
#include <QCoreApplication>
#include <QFile>

#include "cli/command_line.h"
#include "irventa/version.h"

namespace {

// Whether --report is among the arguments, read as the parser reads them: up to a "--", after
// which everything is a file.
bool ReportAsked(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0) {
            break;
        }
        if (std::strcmp(argv[i], "--report") == 0 || std::strncmp(argv[i], "--report=", 9) == 0) {
            return true;
        }
    }
    return false;
}

// Qt's own notes on a platform made for drawing alone (no runtime folder for a session, say)
// are none of the user's business: the tool says what went wrong in its own one line.
void KeepQtsNotesToItself(QtMsgType type, const QMessageLogContext& context,
                          const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        qt_message_output(type, context, message);
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    // The report's PDF is drawn by widgets, on a platform of their own that needs no display;
    // every other mode stays on Qt Core and runs where no display exists, without loading one.
    std::unique_ptr<QCoreApplication> application;
    if (ReportAsked(argc, argv)) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qInstallMessageHandler(KeepQtsNotesToItself);
        application = std::make_unique<QApplication>(argc, argv);
    } else {
        application = std::make_unique<QCoreApplication>(argc, argv);
    }
    QCoreApplication::setApplicationName(QStringLiteral("irventa-cli"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(kIrventaVersion));
    // Unbuffered, straight onto the descriptors, so that a failed write shows where it happens.
    QFile out;
    QFile err;
    out.open(STDOUT_FILENO, QIODevice::WriteOnly | QIODevice::Unbuffered);
    err.open(STDERR_FILENO, QIODevice::WriteOnly | QIODevice::Unbuffered);
    return cli::RunCommandLine(QCoreApplication::arguments(), out, err);
}
