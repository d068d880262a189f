// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// irventa-cli started as a user starts it, and what it leaves behind.
#pragma once

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// Starts the program under test as a child process, waits for it and hands back its exit code with
// the bytes of both output streams. The JSON helper then parses the captured standard output. A
// child that crashes or hangs aborts the whole test program through qFatal.
struct Outcome {
    int status = -1;
    QByteArray out;
    QByteArray err;
};

inline Outcome Run(const QStringList& arguments, const QProcessEnvironment& environment =
                                                     QProcessEnvironment::systemEnvironment()) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(IRVENTA_CLI), arguments);
    // The limit is in milliseconds, so two minutes. A program that cannot be started fails here
    // too, and the exit code read below has a meaning only after a normal exit.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit) {
        qFatal("irventa-cli did not finish normally");
    }
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

inline QJsonObject Json(const Outcome& outcome) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(outcome.out, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        qFatal("no JSON object: %s", qPrintable(error.errorString()));
    }
    return document.object();
}

// The message an exception of type Error carries when `action` throws it.
template <typename Error, typename Action>
QString MessageOf(Action action) {
    try {
        action();
    } catch (const Error& error) {
        return QString::fromUtf8(error.what());
    }
    qFatal("nothing was thrown");
}
