#include "application.h"
#include "commandline.h"
#include "frmFind.h"
#include "frmNew.h"
#include "frmOpen.h"
#include "mainmenu.h"
#include "msgbox.h"
#include "singleinstance.h"
#include "steps.h"

#include <QTimer>
#include <cstdio>

namespace {

template <typename Window> void showModal(QWidget* parent) {
    Window window(parent);
    window.exec();
}

void print(const QString& text, FILE* stream) {
    std::fputs(text.toLocal8Bit().constData(), stream);
}

} // namespace

int main(int argc, char** argv) {
    SingleInstance instance;
    CommandLine::Request request;
    {
        // The command line is read before the window system is reached, so that help, the
        // version and a usage error need no display.
        QCoreApplication reading(argc, argv);
        Application::nameProgram();
        request = CommandLine().parse(reading.arguments());
        print(request.output, stdout);
        print(request.errors, stderr);
        if (request.exitCode)
            return *request.exitCode;
        if (!instance.acquire()) {
            // Another instance runs: leave it alone and show nothing.
            if (request.file.isEmpty())
                return 0;
            print(CommandLine::alreadyRunning(request.file), stderr);
            return 1;
        }
    }

    Application app(argc, argv);
    MainMenu window({showModal<frmNew>, showModal<frmOpen>, showModal<frmFind>});
    window.show();
    if (!request.file.isEmpty()) {
        QTimer::singleShot(0, &window, [&window, file = request.file] {
            window.runFileStep([&file](QWidget* parent) {
                phonebook::openGivenPhoneBook(file, appState(), MsgBox::over(parent));
            });
        });
    }
    return app.exec();
}
