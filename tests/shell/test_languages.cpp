// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
// Run once with a Greek locale and once with the C locale: the windows speak Greek for a
// Greek user and are exactly as written otherwise, and in both every text fits its control.
#include "appstate.h"
#include "frmAbout.h"
#include "frmFind.h"
#include "frmInsert.h"
#include "frmList.h"
#include "frmNew.h"
#include "frmOpen.h"
#include "frmSearch.h"
#include "mainmenu.h"
#include "modal.h"
#include "msgbox.h"
#include "steps.h"
#include "summarydialog.h"
#include "translations.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Asks Qt's default locale at each call, so the expected texts follow the locale the process was
// started in. Only the language is compared: a Greek locale of another country counts as Greek
// too.
bool greek() {
    return QLocale().language() == QLocale::Greek;
}

// The labels and buttons whose text does not fit inside them, or that reach past the
// window's edge (a label sized to a longer caption grows out of the window).
QStringList cutTexts(const QWidget* window) {
    // Gathers a readable line for each misfit instead of stopping at the first, so one failing run
    // names them together. An empty list means that everything fits.
    QStringList cut;
    for (const QWidget* control : window->findChildren<QWidget*>()) {
        // The control's rectangle in the window's own coordinates. mapTo adds up the offsets of
        // nested parents, so a label inside a frame is still measured against the window's edge
        // and not the frame's.
        const QRect place(control->mapTo(window, QPoint(0, 0)), control->size());
        if (control->isVisibleTo(window) && !window->rect().contains(place))
            cut << window->objectName() + QLatin1Char('.') + control->objectName() +
                       QStringLiteral(" reaches past the window's edge");
    }
    // Unlike the edge check above, this loop and the next also measure hidden controls, whose text
    // may be shown later.
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        const QRect room = label->contentsRect();
        // A wrapped label is given its full width, so only its height can fail. An unwrapped one
        // is measured as drawn on its own lines, where the mnemonic's ampersand takes no room.
        const QSize need = label->wordWrap()
                               ? QSize(room.width(), label->heightForWidth(label->width()))
                               : label->fontMetrics().size(Qt::TextShowMnemonic, label->text());
        if (need.width() > room.width() || need.height() > room.height())
            cut << label->objectName() + QStringLiteral(": ") + label->text();
    }
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        const int margins = 8; // the frame and a little air on either side
        // Only the width counts for a button. A text 60 pixels wide needs 68, so a button of 67 is
        // reported and one of 68 passes.
        const int need =
            button->fontMetrics().size(Qt::TextShowMnemonic, button->text()).width() + margins;
        if (need > button->width())
            cut << button->objectName() + QStringLiteral(": ") + button->text();
    }
    return cut;
}

// The window title that both the message box and the import summary are compared with.
QString shownCaption() {
    return greek() ? QStringLiteral("Τηλεφωνικός Κατάλογος του Zelbo") : applicationTitle;
}

// Looks a control up by object name, first among labels, then buttons, then menus. A name that
// matches none gives a readable placeholder, so the caller's comparison fails with the missing
// name in its output instead of following a null pointer.
template <typename Window> QString text(const Window* window, const char* name) {
    if (const auto* label = window->template findChild<QLabel*>(name))
        return label->text();
    if (const auto* button = window->template findChild<QAbstractButton*>(name))
        return button->text();
    // A menu is neither a label nor a button and keeps its caption in title(), ampersand included.
    if (const auto* menu = window->template findChild<QMenu*>(name))
        return menu->title();
    return QStringLiteral("(no control %1)").arg(name);
}

} // namespace

// Compares texts and sizes of the real windows with what the current locale calls for. Qt Test
// runs initTestCase first, which installs the translations and writes one phone book into m_dir.
// The other slots then follow in the order they are declared, and m_dir lasts until the test
// object is destroyed.
class TestLanguages : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    // Shows one window and fails with the list of texts that do not fit. A failed check returns
    // from this helper only, so everyWindowsTextsFit still goes on to the remaining windows.
    void verifyFits(QWidget* window) {
        window->show();
        // Sizes and positions are settled only once the window has been shown, so measuring waits
        // for that.
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const QStringList cut = cutTexts(window);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
    }

private slots:
    void initTestCase() {
        // Must come before the first window is built: a caption set from a translated string keeps
        // the language it had when it was set.
        Translations::install();
        QVERIFY(m_dir.isValid());
        // The list keeps its columns in the user's configuration: here, not in the real one.
        qputenv("XDG_CONFIG_HOME", m_dir.filePath(QStringLiteral("config")).toLocal8Bit());
        // The callback answers Ok whatever it is asked, so creating the book does not wait for a
        // user.
        QVERIFY(phonebook::createPhoneBook(m_dir.filePath(QStringLiteral("book.zdx")), m_dir.path(),
                                           appState(), [](auto, auto) { return MsgResult::Ok; }));
    }

    // Each row holds both the source text and the Greek one, so the same table serves either
    // locale and the test picks the column.
    void mainWindowAndBrowserSpeakTheLocalesLanguage_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("greek");
        QTest::newRow("main title") << "MainMenu"
                                    << "Label1"
                                    << "Telephone Directory"
                                    << "Τηλεφωνικός Κατάλογος";
        QTest::newRow("main open") << "MainMenu"
                                   << "Label5"
                                   << "Open a Telephone Directory"
                                   << "Άνοιγμα καταλόγου";
        // A menu's title keeps its mnemonic mark, so the ampersand belongs to the expected text in
        // both languages.
        QTest::newRow("main menu") << "MainMenu"
                                   << "mnuFile"
                                   << "&File"
                                   << "&Αρχείο";
        QTest::newRow("main exit") << "MainMenu"
                                   << "Label4"
                                   << "Exit"
                                   << "Έξοδος";
        QTest::newRow("browser last name") << "frmFind"
                                           << "lblLastName"
                                           << "Last Name"
                                           << "Επώνυμο";
        QTest::newRow("browser info") << "frmFind"
                                      << "lblInfo"
                                      << "Other Informations"
                                      << "Άλλες πληροφορίες";
        QTest::newRow("browser delete") << "frmFind"
                                        << "Command2"
                                        << "Delete"
                                        << "Διαγραφή";
    }
    void mainWindowAndBrowserSpeakTheLocalesLanguage() {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(QString, source);
        QFETCH(QString, greek);
        // Held in a variable because text() receives a bare pointer into these bytes.
        const QByteArray name = control.toLatin1();
        QString shown;
        // The windows are built but not shown, since their texts are set by construction. The main
        // window gets no window functions because no command is run here.
        if (window == QLatin1String("MainMenu")) {
            MainMenu menu({});
            shown = text(&menu, name.constData());
        } else {
            frmFind browser;
            shown = text(&browser, name.constData());
        }
        // The fetched column hides the function of the same name, so the function is reached
        // through the global scope.
        QCOMPARE(shown, ::greek() ? greek : source);
    }

    // The caption and the buttons of a real box, as the delete question shows them.
    void messageBoxSpeaksTheLocalesLanguage() {
        QStringList buttons;
        QString caption;
        // Has to be set up before the box opens: show() blocks until the box is closed, and it is
        // this callback that reads the box and closes it.
        whenModal(QStringLiteral("QMessageBox"), [&](QWidget* box) {
            caption = box->windowTitle();
            for (const QAbstractButton* button : box->findChildren<QAbstractButton*>())
                if (!button->text().isEmpty())
                    buttons << button->text();
            QTest::keyClick(box, Qt::Key_Escape);
        });
        // The box of this style offers Yes and No, and closing it with Escape counts as No.
        QCOMPARE(MsgBox::show(nullptr, QStringLiteral("?"), 292), MsgResult::No);
        QStringList expected = greek() ? QStringList{"&Ναι", "&Όχι"} : QStringList{"&Yes", "&No"};
        // Children are not found in the order they appear on screen, so both lists are sorted
        // before they are compared.
        buttons.sort();
        expected.sort();
        QCOMPARE(buttons, expected);
        QCOMPARE(caption, shownCaption());
    }

    // The import's summary is captioned as every message box of the program.
    void summarySpeaksTheLocalesLanguage() {
        const SummaryDialog summary(QStringLiteral("?"), nullptr);
        QCOMPARE(summary.windowTitle(), shownCaption());
    }

    // Each window is measured before another is built on it, because the search for controls goes
    // through all descendants and would take in a dialog parented to it. As locals they are
    // destroyed in reverse, later windows before the ones they were given.
    void everyWindowsTextsFit() {
        MainMenu menu({});
        verifyFits(&menu);
        frmAbout about(&menu);
        verifyFits(&about);
        frmNew create(&menu);
        verifyFits(&create);
        frmOpen open(&menu);
        verifyFits(&open);
        frmFind browser(&menu);
        verifyFits(&browser);
        frmInsert insert(&browser);
        verifyFits(&insert);
        frmSearch search(&browser);
        verifyFits(&search);
        frmList list(&menu);
        verifyFits(&list);
    }
};

QTEST_MAIN(TestLanguages)
#include "test_languages.moc"
