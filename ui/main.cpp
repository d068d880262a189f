// SPDX-License-Identifier: GPL-3.0-or-later
// The program's entry point: the language, the three windows, a network file named on the command
// line, then the event loop until the main window closes.
#include <exception>
#include <memory>
#include <stdexcept>

#include <QApplication>
#include <QLocale>
#include <QString>
#include <QStringList>

#include "ui/abfUnit.h"
#include "ui/afUnit.h"
#include "ui/mfUnit.h"
#include "ui/show_exception.h"
#include "ui/window_language.h"

int main(int argc, char* argv[]) {
    // Qt takes its own platform options off the command line; what is left may name a file.
    QApplication application(argc, argv);
    // Before any window: each takes its texts once, when it is made.
    files::SpeakLanguage(files::Speaker::Window, WindowLanguage(QLocale::system().uiLanguages()));
    // The name titles the error box. It is set as the application's name, not its display name,
    // which Qt would append to every window's caption.
    QApplication::setApplicationName(QCoreApplication::translate("Program", "Ирвента"));

    std::unique_ptr<TForm1> main_window;
    try {
        main_window = std::make_unique<TForm1>();
        Form1 = main_window.get();
        // The dialogs belong to the main window, which keeps them until the program ends.
        form_add_prop = new Tform_add_prop(Form1);
        form_about = new Tform_about(Form1);
        Form1->show();
        const QStringList arguments = QCoreApplication::arguments();
        if (arguments.size() > 1) {
            Form1->OpenFile(arguments.at(1));
        }
        QApplication::exec();
    } catch (const std::exception& error) {
        ShowException(error, Form1);
    } catch (...) {
        ShowException(std::runtime_error(""), Form1);
    }
    return 0;
}
