// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "application.h"
#include "commandline.h"
#include "createcommand.h"
#include "desktoppasswords.h"
#include "endrequests.h"
#include "fontwarmup.h"
#include "interopwindows.h"
#include "mainmenu.h"
#include "passworddialog.h"
#include "sessionbuswarmup.h"
#include "singleinstance.h"
#include "translations.h"

#include "chooser/frmNew.h"
#include "chooser/frmOpen.h"
#include "controls/msgbox.h"
#include "engine/database.h"
#include "engine/enginefailure.h"
#include "engine/servername.h"
#include "phonebook/bookname.h"
#include "phonebook/steps.h"
#include "records/frmFind.h"
#include "state/lastdirectory.h"
#include "state/recentbooks.h"

#include <QTimer>
#include <cstdio>

namespace {

template <typename Window> void showModal(QWidget* parent) {
    Window window(parent);
    window.exec();
}

void browse(QWidget* parent, const QByteArray& startAt) {
    frmFind browser(parent);
    browser.startAt(startAt);
    browser.exec();
}

// A step that may make a phone book current, after which it and its directory are kept for
// next time: a server's phone book without its password, and with no directory of its own.
MainMenu::ShowWindow remembering(MainMenu::ShowWindow step) {
    return [step = std::move(step)](QWidget* parent) {
        step(parent);
        const AppState& state = appState();
        if (state.CurrentFile.isEmpty())
            return;
        if (!engine::isServerName(state.CurrentFile))
            LastDirectory::remember(state);
        RecentBooks::remember(phonebook::keptName(state.CurrentPath, state.CurrentFile));
    };
}

void openFile(QWidget* parent, const QString& file) {
    remembering([&file](QWidget* over) {
        phonebook::openGivenPhoneBook(file, appState(), MsgBox::over(over));
    })(parent);
}

// Read from a connection of its own, for reading only, closed again at once.
std::optional<engine::ServerConnection> serverConnection(const QString& book) {
    std::optional<engine::ServerConnection> connection;
    engineFailure([&] {
        connection = engine::Database::OpenDatabase(book, false, true)->serverConnection();
    });
    return connection;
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
        // version, a usage error and the headless import, export and copy need no display.
        QCoreApplication reading(argc, argv);
        Application::nameProgram();
        Translations::install();
        request = CommandLine().parse(reading.arguments());
        print(request.output, stdout);
        print(request.errors, stderr);
        if (request.exitCode)
            return *request.exitCode;
        if (request.interop || request.copy || !request.create.isEmpty()) {
            // Headless, and beside a running program: no window system, no single-instance
            // lock. A server's password comes from the keyring alone.
            DesktopPasswords passwords(Keyring::desktop(), {});
            engine::setServerPasswords(&passwords);
            const int exitCode = request.interop ? request.interop->run()
                                 : request.copy  ? request.copy->run()
                                                 : CreateCommand(request.create).run();
            engine::setServerPasswords(nullptr);
            return exitCode;
        }
        EndRequests::hold();
        if (!instance.acquire()) {
            // Another instance runs: it takes the file given; without one, nothing is shown.
            if (request.file.isEmpty() || instance.handOver(request.file))
                return 0;
            print(CommandLine::alreadyRunning(request.file), stderr);
            return 1;
        }
        MainMenu::readPictureAhead(); // while the window system is reached
    }

    const FontWarmUp fontConfiguration(FontWarmUp::Step::Configuration);
    Application app(argc, argv);
    const SessionBusWarmUp sessionBus;
    const FontWarmUp fontFamilies(FontWarmUp::Step::Families);
    const EndRequests ending;
    Translations::install();
    DesktopPasswords passwords(Keyring::desktop(), PasswordDialog::ask);
    engine::setServerPasswords(&passwords);
    MainMenu window({remembering(showModal<frmNew>), remembering(showModal<frmOpen>), browse,
                     InteropWindows::importEntries, InteropWindows::exportEntries, openFile,
                     InteropWindows::importFile, InteropWindows::copyBook, serverConnection});
    instance.listen([&window](const QString& file) { window.openHandedFile(file); });
    window.show();
    if (request.file.isEmpty()) {
        LastDirectory::restore();
    } else {
        QTimer::singleShot(0, &window,
                           [&window, file = request.file] { window.openHandedFile(file); });
    }
    return app.exec();
}
