// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "uidriving.h"

#include "benchbook.h"
#include "runner.h"

#include "controls/msgbox.h"
#include "entrylist/frmList.h"
#include "records/frmFind.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>

// Finds widgets by object name and drives them with clicks and key events, so that a timing covers
// the handlers and the painting too. The window benchmarks start in runWindowBenchmarks, which
// prepares the environment before the application exists. A missing name gives null, which the
// callers here use unchecked, so the names must match the forms.
QAbstractButton* buttonOf(const QWidget* form, const char* name) {
    return form->findChild<QAbstractButton*>(QString::fromLatin1(name));
}

double searchThroughTheBrowser(frmFind& browser, const QString& last) {
    QElapsedTimer clock;
    QTimer poll;
    poll.setInterval(1);
    // The click on Command3 returns only when the modal dialog has closed, so the dialog is filled
    // in from a timer that fires in its event loop.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog || dialog->objectName() != QLatin1String("frmSearch"))
            return;
        // Stopped before the click, so that no later tick fills the dialog in again.
        poll.stop();
        dialog->findChild<QLineEdit*>(QStringLiteral("txtLastName"))->setText(last);
        clock.start();
        buttonOf(dialog, "cmdOk")->click();
    });
    poll.start();
    buttonOf(&browser, "Command3")->click();
    return clock.nsecsElapsed() / 1e6;
}

QString lastNameShown(const frmFind& browser) {
    return browser.findChild<QLineEdit*>(QStringLiteral("txtLastName"))->text();
}

QTableView* grid(const frmList& list) {
    return list.findChild<QTableView*>(QStringLiteral("grdEntries"));
}

QString countShown(const frmList& list) {
    return list.findChild<QLabel*>(QStringLiteral("lblCount"))->text();
}

void paintNow(const frmList& list) {
    QApplication::processEvents();
    // repaint paints at once, where update would only queue it.
    grid(list)->viewport()->repaint();
}

Keystroke keystroke(frmList& list, const QString& text) {
    QLineEdit* box = list.findChild<QLineEdit*>(QStringLiteral("txtFilter"));
    Keystroke times;
    QElapsedTimer clock;
    clock.start();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
    QApplication::sendEvent(box, &press);
    paintNow(list);
    times.firstScreen = clock.nsecsElapsed() / 1e6;
    // A leading ellipsis marks a count still under way; each pass runs queued events, so that it
    // can finish. The clock is not restarted, so counted includes firstScreen.
    while (countShown(list).startsWith(QStringLiteral("…")))
        paintNow(list);
    times.counted = clock.nsecsElapsed() / 1e6;
    return times;
}

int runWindowBenchmarks(int argc, char** argv, const QList<int>& defaultSizes,
                        const std::function<void(const QString&, int)>& benchmark) {
    // Qt picks its platform when QApplication is constructed, so this has to come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir settings; // the list's remembered columns go nowhere
    qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
    QApplication app(argc, argv);
    MsgBox::setHandler(
        [](QWidget*, const QString& text, int style) { return sayToConsole(text, style); });
    return runBenchmarks(app.arguments().mid(1), defaultSizes, benchmark);
}
