// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
// Run once with a Greek locale and once with the C locale: the windows speak Greek for a
// Greek user and are exactly as written otherwise, and in both every text fits its control.
#include "modal.h"

#include "chooser/frmNew.h"
#include "chooser/frmOpen.h"
#include "controls/msgbox.h"
#include "entrylist/frmList.h"
#include "entrylist/printpreviewmodule.h"
#include "interop/importer.h"
#include "phonebook/steps.h"
#include "records/frmFind.h"
#include "records/frmInsert.h"
#include "records/frmSearch.h"
#include "shell/commandline.h"
#include "shell/frmAbout.h"
#include "shell/interopwindows.h"
#include "shell/mainmenu.h"
#include "shell/summarydialog.h"
#include "shell/translations.h"
#include "state/appstate.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPagedPaintDevice>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>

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

QString shownCaption() {
    return greek() ? QStringLiteral("Τηλεφωνικός κατάλογος του Zelbo") : applicationTitle;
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

// Below every other translator: told of each Qt text that none of them has, which a Greek
// user would read in English. Key and paper-size names stay as Qt gives them, as Greek
// programs keep them.
class UntranslatedQtTexts : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char*, int) const override {
        const QString name = QString::fromLatin1(context);
        if (name.startsWith(QLatin1Char('Q')) && name != QLatin1String("QShortcut") &&
            name != QLatin1String("QPageSize"))
            m_found.insert(name + QStringLiteral(": ") + QString::fromUtf8(source));
        return {};
    }
    bool isEmpty() const override { return false; }

    void clear() { m_found.clear(); }
    QStringList found() const {
        QStringList sorted(m_found.begin(), m_found.end());
        sorted.sort();
        return sorted;
    }

private:
    mutable QSet<QString> m_found;
};

// Opens the context menu that `target` shows at its middle, and closes it again.
void showContextMenu(QWidget* target) {
    QTimer::singleShot(0, [] {
        if (QWidget* menu = QApplication::activePopupWidget())
            menu->close();
    });
    const QPoint middle = target->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, middle, target->mapToGlobal(middle));
    QApplication::sendEvent(target, &event);
}

// Qt's file dialog as the program shows it, in both its views, with its context menu.
void lookThroughFileDialog(QWidget* dialog) {
    for (const char* view : {"listModeButton", "detailModeButton"})
        if (auto* button = dialog->findChild<QAbstractButton*>(view))
            button->click();
    QApplication::processEvents();
    for (const char* view : {"listView", "treeView"})
        if (auto* list = dialog->findChild<QAbstractScrollArea*>(view))
            showContextMenu(list->viewport());
    QTest::keyClick(dialog, Qt::Key_Escape);
}

} // namespace

class TestLanguages : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    UntranslatedQtTexts m_untranslated;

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
        QCoreApplication::installTranslator(&m_untranslated); // below the program's own
        Translations::install();
        m_untranslated.clear(); // asked before the program's translators were there
        QVERIFY(m_dir.isValid());
        // The list keeps its columns in the user's configuration: here, not in the real one.
        qputenv("XDG_CONFIG_HOME", m_dir.filePath(QStringLiteral("config")).toLocal8Bit());
        QVERIFY(phonebook::createPhoneBook(m_dir.filePath(QStringLiteral("book.zdx")), m_dir.path(),
                                           appState(), [](auto, auto) { return MsgResult::Ok; }));
    }

    void mainWindowAndBrowserSpeakTheLocalesLanguage_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("greek");
        QTest::newRow("main title") << "MainMenu"
                                    << "Label1"
                                    << "Telephone Directory"
                                    << "Τηλεφωνικός κατάλογος";
        QTest::newRow("main open") << "MainMenu"
                                   << "Label5"
                                   << "Open a Telephone Directory"
                                   << "Άνοιγμα καταλόγου";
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
        const QByteArray name = control.toLatin1();
        QString shown;
        if (window == QLatin1String("MainMenu")) {
            MainMenu menu({});
            shown = text(&menu, name.constData());
        } else {
            frmFind browser;
            shown = text(&browser, name.constData());
        }
        QCOMPARE(shown, ::greek() ? greek : source);
    }

    // The caption and the buttons of a real box, as the delete question shows them.
    void messageBoxSpeaksTheLocalesLanguage() {
        QStringList buttons;
        QString caption;
        whenModal(QStringLiteral("QMessageBox"), [&](QWidget* box) {
            caption = box->windowTitle();
            for (const QAbstractButton* button : box->findChildren<QAbstractButton*>())
                if (!button->text().isEmpty())
                    buttons << button->text();
            QTest::keyClick(box, Qt::Key_Escape);
        });
        QCOMPARE(MsgBox::show(nullptr, QStringLiteral("?"), 292), MsgResult::No);
        QStringList expected = greek() ? QStringList{"&Ναι", "Ό&χι"} : QStringList{"&Yes", "&No"};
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

    // The import's summary as a Greek user reads it: every reason a phrase that agrees with
    // its card, the fields by the names the windows give them, no word of the source left.
    void importSummaryReadsInTheLocalesLanguage() {
        if (!greek())
            QSKIP("in English the summary is its source texts");
        QFile cards(m_dir.filePath(QStringLiteral("contacts.vcf")));
        QVERIFY(cards.open(QIODevice::WriteOnly));
        const auto card = [&](const QString& lines) {
            cards.write(("BEGIN:VCARD\nVERSION:3.0\n" + lines + "\nEND:VCARD\n").toUtf8());
        };
        card(QStringLiteral("N:Αλεξίου;Νίκος;;;\nTEL:2101234567"));
        card(QStringLiteral("N:Βασιλείου;Άννα;;;\nTEL:2101234567"));
        card(QStringLiteral("N:Γεωργίου;;;;"));
        card(QStringLiteral("N:%1;;;;\nTEL:2107654321").arg(QString(51, QChar(0x03B1))));
        card(QStringLiteral("N:Δημητρίου;;;;\nTEL:2109999999\nNOTE:%1").arg(QString(250, 'x')));
        cards.close();

        const QString text =
            interop::Importer::run(m_dir.filePath(QStringLiteral("book.zdx")), cards.fileName(),
                                   interop::InteropFormat::VCard30)
                .text();
        for (const char* expected :
             {"Καταχωρίσεις που προστέθηκαν: 2.", "Δεν εισήχθησαν (3):",
              "Κάρτα 2 (Άννα Βασιλείου): ο αριθμός τηλεφώνου της, 2101234567, υπάρχει ήδη στον "
              "τηλεφωνικό κατάλογο",
              "Κάρτα 3 (Γεωργίου): δεν έχει αριθμό τηλεφώνου", "Κάρτα 4", "το πεδίο «Επώνυμο» (",
              "ξεπερνά τους 50 χαρακτήρες που δέχεται ο τηλεφωνικός κατάλογος",
              "Εισήχθησαν με αλλαγές (1):",
              "Κάρτα 5 (Δημητρίου): το πεδίο «Άλλες πληροφορίες» περικόπηκε στους 200 "
              "χαρακτήρες (είχε 250)"})
            QVERIFY2(text.contains(QString::fromUtf8(expected)), qPrintable(text));
        static const QRegularExpression sourceWords(
            QStringLiteral("\\b(it|its|has|Card|Row|LastName|Info|Entries|phone|book)\\b"));
        QVERIFY2(!text.contains(sourceWords), qPrintable(text));
    }

    // Qt's own windows and texts that the program shows speak Greek too: the Import and Export
    // file dialogs, the summary's button, the print preview and Qt's print dialog from it, the
    // context menus of a box and of a scroll bar, and the command line's help and errors.
    void qtTextsSpeakTheLocalesLanguage() {
        if (!greek())
            QSKIP("in English Qt's texts are its own");
        MainMenu menu({});
        for (const auto& openDialog :
             {&InteropWindows::importEntries, &InteropWindows::exportEntries}) {
            whenModal(QStringLiteral("QFileDialog"), lookThroughFileDialog);
            openDialog(&menu);
        }
        { const SummaryDialog summary(QStringLiteral("?"), &menu); }
        whenModal(QStringLiteral("QPrintPreviewDialog"), [](QWidget* preview) {
            for (QAction* action : preview->findChildren<QAction*>())
                if (action->text() == QCoreApplication::translate("QPrintPreviewDialog", "Print")) {
                    whenModal(QStringLiteral("QPrintDialog"), [](QWidget* print) {
                        if (auto* options = print->findChild<QAbstractButton*>("options"))
                            options->click();
                        QTest::keyClick(print, Qt::Key_Escape);
                    });
                    action->trigger();
                    break;
                }
            QTest::keyClick(preview, Qt::Key_Escape);
        });
        PrintPreviewModule module({QStringLiteral(ZD_MODULES_BUILD_DIR)});
        QVERIFY(module.show(&menu, QStringLiteral("book.zdx"), {15, 15, 15, 15},
                            [](QPagedPaintDevice&) {}));
        {
            frmFind browser(&menu);
            browser.show();
            QVERIFY(QTest::qWaitForWindowExposed(&browser));
            showContextMenu(browser.findChild<QLineEdit*>(QStringLiteral("txtLastName")));
            for (QAbstractScrollArea* box : browser.findChildren<QAbstractScrollArea*>()) {
                showContextMenu(box->viewport());
                showContextMenu(box->verticalScrollBar());
                showContextMenu(box->horizontalScrollBar());
            }
        }
        for (const char* given : {"--help", "--no-such-option", "-xyz", "--format"}) {
            CommandLine commandLine;
            const CommandLine::Request request =
                commandLine.parse({QStringLiteral("zelbo-directory"), QString::fromLatin1(given)});
            QVERIFY(!(request.output + request.errors).contains(QLatin1String("Usage")));
        }
        const QStringList english = m_untranslated.found();
        QVERIFY2(english.isEmpty(), qPrintable(english.join(QStringLiteral("; "))));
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
