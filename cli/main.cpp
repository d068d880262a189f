// SPDX-License-Identifier: GPL-3.0-or-later
// The entry point of irventa-cli: everything but the process itself is in command_line.
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>

#include "cli/command_line.h"
#include "irventa/version.h"

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("irventa-cli"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(kIrventaVersion));
    // Unbuffered, straight onto the descriptors, so that a failed write shows where it happens.
    QFile out;
    QFile err;
    out.open(STDOUT_FILENO, QIODevice::WriteOnly | QIODevice::Unbuffered);
    err.open(STDERR_FILENO, QIODevice::WriteOnly | QIODevice::Unbuffered);
    return cli::RunCommandLine(QCoreApplication::arguments(), out, err);
}
