// The program's entry point: the three windows, then the event loop until the main one closes.
#include <exception>
#include <memory>
#include <stdexcept>

#include <QApplication>
#include <QString>

#include "ui/abfUnit.h"
#include "ui/afUnit.h"
#include "ui/mfUnit.h"
#include "ui/show_exception.h"

int main(int argc, char* argv[]) {
    // The program takes no command line; Qt only gets to see its own platform options.
    QApplication application(argc, argv);
    // The name titles the error box. It is set as the application's name, not its display name,
    // which Qt would append to every window's caption.
    QApplication::setApplicationName(QStringLiteral("Ирвента"));

    std::unique_ptr<TForm1> main_window;
    try {
        main_window = std::make_unique<TForm1>();
        Form1 = main_window.get();
        // The dialogs belong to the main window, which keeps them until the program ends.
        form_add_prop = new Tform_add_prop(Form1);
        form_about = new Tform_about(Form1);
        Form1->show();
        QApplication::exec();
    } catch (const std::exception& error) {
        ShowException(error, Form1);
    } catch (...) {
        ShowException(std::runtime_error(""), Form1);
    }
    return 0;
}
