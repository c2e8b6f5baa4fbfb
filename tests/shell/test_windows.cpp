// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
// Every window of the program, one table: readable under a dark desktop palette, every control
// that takes input or can be pressed named for a screen reader, Enter on a focused button, and
// a book's texts and file name shown only as text.
#include "fakevolumes.h"
#include "modal.h"
#include "phonebookfixture.h"
#include "scriptedmessages.h"
#include "showntext.h"

#include "chooser/frmNew.h"
#include "chooser/frmOpen.h"
#include "controls/msgbox.h"
#include "controls/workprogress.h"
#include "entrylist/frmList.h"
#include "records/frmFind.h"
#include "records/frmInsert.h"
#include "records/frmSearch.h"
#include "shell/frmAbout.h"
#include "shell/mainmenu.h"
#include "shell/passworddialog.h"
#include "shell/summarydialog.h"
#include "state/appstate.h"
#include "state/recentbooks.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QWindow>
#include <memory>

namespace {

// The windows over a phone book of one entry (or none), the dialogs over a browser.
class Windows {
public:
    explicit Windows(bool withEntry)
        : book(withEntry ? QList<Entry>{entry("Adams", "Ann", "100")} : QList<Entry>{}) {}
    // A phone book whose entries' texts and file name are `text`.
    explicit Windows(const QString& text) : book({entryOf(text)}) {
        const QString name = text + QStringLiteral(".zdx");
        const QDir directory(book.directory());
        if (!directory.mkpath(QFileInfo(directory.filePath(name)).path()) ||
            !QFile::rename(book.filePath(), directory.filePath(name)))
            QTest::qFail("the phone book was not renamed", __FILE__, __LINE__);
        appState().CurrentFile = name;
    }

    QWidget* show(const QString& name) {
        if (name == "MainMenu") {
            // Among the recent phone books, whose menu entries show its path as their tooltip.
            RecentBooks::remember(QDir(book.directory()).filePath(appState().CurrentFile));
            const auto none = [](QWidget*) {};
            shown = std::make_unique<MainMenu>(MainMenu::Windows{
                none, none, [](QWidget*, const QByteArray&) {}, none, none,
                [](QWidget*, const QString&) {}, [](QWidget*, const QString&) {}, none,
                nullptr});
            emit shown->findChild<QMenu*>(QStringLiteral("mnuFile"))->aboutToShow(); // as opened
        } else if (name == "SummaryDialog") {
            shown = std::make_unique<SummaryDialog>(
                QStringLiteral("Card 1 (%1): not imported").arg(appState().CurrentFile), nullptr);
        } else if (name == "WorkProgress") {
            shown = std::make_unique<QWidget>();
            progress = std::make_unique<WorkProgress>(shown.get(), appState().CurrentFile);
            shown->show();
            auto* dialog = shown->findChild<QProgressDialog*>();
            dialog->show();
            return QTest::qWaitForWindowActive(dialog) ? dialog : nullptr;
        } else if (name == "frmAbout") {
            shown = std::make_unique<frmAbout>();
        } else if (name == "PasswordDialog") {
            // The server and the user as a phone book's name may give them.
            const QString named = appState().CurrentFile;
            shown = std::make_unique<PasswordDialog>(
                DesktopPasswords::Request{named, named, true, true}, nullptr);
        } else if (name == "frmNew") {
            shown = std::make_unique<frmNew>();
        } else if (name == "frmOpen") {
            shown = std::make_unique<frmOpen>();
        } else if (name == "frmList") {
            auto list = std::make_unique<frmList>();
            list->setAttribute(Qt::WA_DeleteOnClose, false);
            list->load(appState().CurrentPath, appState().CurrentFile);
            shown = std::move(list);
        } else {
            browser = std::make_unique<frmFind>();
            browser->show();
            if (!QTest::qWaitForWindowActive(browser.get()))
                return nullptr;
            if (name == "frmFind")
                return browser.get();
            if (name == "frmInsert")
                shown = std::make_unique<frmInsert>(browser.get());
            else
                shown = std::make_unique<frmSearch>(browser.get());
        }
        shown->show();
        return QTest::qWaitForWindowActive(shown.get()) ? shown.get() : nullptr;
    }

private:
    PhoneBookFixture book;
    ScriptedMessages messages;
    std::unique_ptr<frmFind> browser;
    std::unique_ptr<QWidget> shown;
    std::unique_ptr<WorkProgress> progress;

    static Entry entryOf(const QString& text) {
        Entry made = entry(text, "Ann", "100");
        for (const char* field : {"Other_Telephones", "Address", "Info", "E-Mail"})
            made.insert(field, text);
        return made;
    }
};

constexpr const char* windowNames[] = {"MainMenu",      "frmAbout",      "frmNew",    "frmOpen",
                                       "frmFind",       "frmInsert",     "frmSearch", "frmList",
                                       "SummaryDialog", "PasswordDialog"};

void addWindowRows() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("withEntry");
    for (const char* name : windowNames)
        QTest::newRow(name) << name << true;
    // The browser gets a second row over a book without entries; the other windows run with one
    // entry.
    QTest::newRow("frmFind on an empty phone book") << "frmFind" << false;
}

// WCAG's relative luminance and contrast ratio.
double luminance(const QColor& colour) {
    // Undoes the sRGB curve, turning a stored channel from 0 to 1 into linear light. For 230 of
    // 255, 0.902 becomes about 0.79.
    const auto channel = [](double c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

// The order of the arguments does not matter. The result runs from 1 for equal colours to 21 for
// black on white (1.05 / 0.05); the added 0.05 also keeps black from dividing by zero.
double contrast(const QColor& a, const QColor& b) {
    const double lighter = std::max(luminance(a), luminance(b));
    const double darker = std::min(luminance(a), luminance(b));
    return (lighter + 0.05) / (darker + 0.05);
}

// The colour most of a widget's area is painted in, in the window as drawn.
QColor backgroundOf(const QWidget* widget, const QImage& drawn) {
    const QRect area(widget->mapTo(widget->window(), QPoint()), widget->size());
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[drawn.pixel(x, y)];
    // Letters cover less of a label than the ground around them, so the most frequent colour is
    // taken for the background. value() gives 0 for a colour that was not counted, so the first
    // one met can replace this start value.
    QRgb most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > counts.value(most))
            most = it.key();
    return QColor::fromRgb(most);
}

struct Colours {
    QColor text;
    QColor background;
};

// The colours a control draws its text in and on, or nothing for one that shows no text. A
// control paints its own background from its palette; a label is transparent, and what it
// stands on (a style sheet's colour, a picture) is read from the window as drawn.
std::optional<Colours> textColours(const QWidget* widget, const QImage& drawn) {
    // QWidget::palette() comes set to the widget's present state, so a disabled control is judged
    // by its Disabled colours.
    const QPalette& p = widget->palette();
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        if (label->text().isEmpty())
            return std::nullopt;
        return Colours{p.color(label->foregroundRole()), backgroundOf(label, drawn)};
    }
    // A combo box without text entry is drawn like a button. An editable one gets no result here:
    // its line edit is a child widget that gets its own turn.
    if (const auto* combo = qobject_cast<const QComboBox*>(widget); combo && !combo->isEditable())
        return Colours{p.color(QPalette::ButtonText), p.color(QPalette::Button)};
    if (qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QPlainTextEdit*>(widget) ||
        qobject_cast<const QAbstractItemView*>(widget))
        return Colours{p.color(QPalette::Text), p.color(QPalette::Base)};
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget);
        button && (!button->text().isEmpty() || !button->icon().isNull()))
        return Colours{p.color(QPalette::ButtonText), p.color(QPalette::Button)};
    return std::nullopt;
}

// A control the user works: one that takes the focus, or a button, but not the inner parts
// of another control (a combo box's text part, a list's scroll bars).
bool isControl(const QWidget* widget) {
    // Starts at the parent, so a combo box or list itself still counts, and stops at the window.
    for (const QWidget* up = widget->parentWidget(); up && !up->isWindow(); up = up->parentWidget())
        if (qobject_cast<const QComboBox*>(up) || qobject_cast<const QAbstractScrollArea*>(up))
            return false;
    // A button counts even when it takes no focus, as it can still be clicked.
    return qobject_cast<const QAbstractButton*>(widget) || widget->focusPolicy() != Qt::NoFocus;
}

// findChildren() also goes down into child windows, such as a combo box's popup; comparing
// window() leaves those out. isVisibleTo() drops what is hidden within the window.
QList<QWidget*> visibleControls(QWidget* window) {
    QList<QWidget*> controls;
    for (QWidget* widget : window->findChildren<QWidget*>())
        if (widget->isVisibleTo(window) && widget->window() == window && isControl(widget))
            controls.append(widget);
    return controls;
}

QPalette darkPalette() {
    QPalette dark;
    const QColor window(45, 45, 48), base(30, 30, 30), light(230, 230, 230);
    // The first pair names its type and the bare braces after it take the same one. setColor()
    // without a group sets the colour for all groups. Light (230) on the window colour (45, 45,
    // 48) gives a contrast of about 11.
    for (const auto& [role, colour] : {std::pair{QPalette::Window, window},
                                       {QPalette::WindowText, light},
                                       {QPalette::Base, base},
                                       {QPalette::AlternateBase, window},
                                       {QPalette::Text, light},
                                       {QPalette::Button, window},
                                       {QPalette::ButtonText, light},
                                       {QPalette::ToolTipBase, base},
                                       {QPalette::ToolTipText, light},
                                       {QPalette::PlaceholderText, QColor(150, 150, 150)}})
        dark.setColor(role, colour);
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    // Has to come after the loop, which would set the Disabled colours back to light.
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(QPalette::Disabled, role, QColor(130, 130, 130));
    return dark;
}

// A text a window shows: as it was set, and as the user reads it.
struct ShownText {
    QString where;
    QString set;
    QString read;
};

void addItemTexts(const QAbstractItemModel& model, const QString& where, QList<ShownText>* texts) {
    for (int row = 0; row < model.rowCount(); ++row)
        for (int column = 0; column < model.columnCount(); ++column) {
            const QModelIndex index = model.index(row, column);
            // An item view draws its items' texts as they are; their tooltips are read as
            // tooltips are.
            const QString text = index.data(Qt::DisplayRole).toString();
            const QString tip = index.data(Qt::ToolTipRole).toString();
            texts->append({where + QStringLiteral(" item"), text, text});
            texts->append({where + QStringLiteral(" item's tooltip"), tip, shownText(tip)});
        }
}

// Every text of a window and its controls: title, labels, tooltips, boxes and list items.
QList<ShownText> textsOf(QWidget* window) {
    QList<ShownText> texts{
        {QStringLiteral("title"), window->windowTitle(), window->windowHandle()->title()}};
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* widget : std::as_const(widgets)) {
        const QString where = widget->objectName() + QLatin1Char(':') +
                              QLatin1String(widget->metaObject()->className());
        texts.append(
            {where + QStringLiteral(" tooltip"), widget->toolTip(), shownText(widget->toolTip())});
        // A menu's entries show their tooltips too (the recent phone books' paths).
        if (qobject_cast<const QMenu*>(widget))
            for (const QAction* action : widget->actions())
                texts.append({where + QStringLiteral(" entry's tooltip"), action->toolTip(),
                              shownText(action->toolTip())});
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            texts.append({where, label->text(), shownText(label)});
        else if (const auto* line = qobject_cast<const QLineEdit*>(widget))
            texts.append({where, line->text(), line->text()});
        else if (const auto* box = qobject_cast<const QPlainTextEdit*>(widget))
            texts.append({where, box->toPlainText(), box->toPlainText()});
        else if (const auto* combo = qobject_cast<const QComboBox*>(widget))
            addItemTexts(*combo->model(), where, &texts);
        else if (const auto* view = qobject_cast<const QAbstractItemView*>(widget);
                 view && view->model())
            addItemTexts(*view->model(), where, &texts);
    }
    return texts;
}

} // namespace

class TestWindows : public QObject {
    Q_OBJECT
private slots:
    // Fusion paints from the palette on each platform, while a native style may use colours of its
    // own.
    void initTestCase() { QApplication::setStyle(QStyleFactory::create("Fusion")); }
    void cleanup() { QVERIFY(noWindowLeftOpen()); }

    void textsContrastUnderADarkPalette_data() { addWindowRows(); }
    void textsContrastUnderADarkPalette();
    void everyControlHasASpokenName_data() { addWindowRows(); }
    void everyControlHasASpokenName();
    void enterPressesAFocusedButton_data();
    void enterPressesAFocusedButton();
    void textsFitUnderTheDesktopsFont_data();
    void textsFitUnderTheDesktopsFont();
    void textsFromABookAreOnlyText_data();
    void textsFromABookAreOnlyText();
};

// Where a layout fixes a background it fixes the text on it too; the rest follows the
// desktop's palette.
void TestWindows::textsContrastUnderADarkPalette() {
    QFETCH(QString, window);
    QFETCH(bool, withEntry);
    const QPalette before = QApplication::palette();
    // Set before the windows are made, so anything they take from the palette while being built is
    // dark too.
    QApplication::setPalette(darkPalette());
    {
        // Lives in an inner block so that the windows are gone before the old palette returns.
        Windows windows(withEntry);
        QWidget* shown = windows.show(window);
        QVERIFY(shown);
        const QImage drawn = shown->grab().toImage();
        QStringList poor;
        for (QWidget* widget : shown->findChildren<QWidget*>()) {
            // A hidden widget is not in the picture, and one in another window has coordinates
            // that do not belong to it.
            if (!widget->isVisibleTo(shown) || widget->window() != shown)
                continue;
            const auto colours = textColours(widget, drawn);
            // 3 to 1 is WCAG's minimum for large text. The dark palette's disabled grey (130) on
            // its window colour comes to about 3.6 and passes.
            if (colours && contrast(colours->text, colours->background) < 3.0)
                poor << QStringLiteral("%1 (%2 on %3)")
                            .arg(widget->objectName(), colours->text.name(),
                                 colours->background.name());
        }
        QVERIFY2(poor.isEmpty(), qPrintable(poor.join(", ")));
    }
    QApplication::setPalette(before);
}

// Asks Qt's accessibility layer, as a screen reader would, so the name may come from the
// accessible name, the control's own text or a label whose buddy it is.
void TestWindows::everyControlHasASpokenName() {
    QFETCH(QString, window);
    QFETCH(bool, withEntry);
    Windows windows(withEntry);
    QWidget* shown = windows.show(window);
    QVERIFY(shown);
    QStringList unnamed;
    for (QWidget* control : visibleControls(shown)) {
        // Qt keeps and frees the interface itself; it must not be deleted here.
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(control);
        // A name of blanks counts as none, since nothing would be spoken.
        if (!spoken || spoken->text(QAccessible::Name).trimmed().isEmpty())
            unnamed << control->objectName() + QLatin1Char(':') +
                           QLatin1String(control->metaObject()->className());
    }
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(", ")));
}

void TestWindows::enterPressesAFocusedButton_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("pressed");
    QTest::newRow("main window, open button") << "MainMenu"
                                              << "SSCommand2" << true;
    QTest::newRow("main window, exit button") << "MainMenu"
                                              << "SSCommand3" << true;
    QTest::newRow("About box, Ok") << "frmAbout"
                                   << "Command1" << true;
    QTest::newRow("create dialog, Cancel") << "frmNew"
                                           << "Command2" << true;
    QTest::newRow("open dialog, Cancel") << "frmOpen"
                                         << "Command2" << true;
    QTest::newRow("search dialog, Cancel") << "frmSearch"
                                           << "cmdCancel" << true;
    // Enter presses nothing in these two.
    QTest::newRow("browser, Search") << "frmFind"
                                     << "Command3" << false;
    QTest::newRow("new-record dialog, Cancel") << "frmInsert"
                                               << "Command5" << false;
    QTest::newRow("list of entries, Close") << "frmList"
                                            << "cmdClose" << true;
}

void TestWindows::enterPressesAFocusedButton() {
    QFETCH(QString, window);
    QFETCH(QString, button);
    QFETCH(bool, pressed);
    Windows windows(true);
    QWidget* shown = windows.show(window);
    QVERIFY(shown);
    auto* target = shown->findChild<QAbstractButton*>(button);
    // A renamed button fails here, before its name is used to reach it.
    QVERIFY(target);
    // Pressing would open or close a window; the test only counts the press.
    target->disconnect(shown);
    QSignalSpy clicked(target, &QAbstractButton::clicked);
    target->setFocus();
    // Focus may arrive only with later events, so this keeps trying until the button has it.
    QTRY_VERIFY(target->hasFocus());
    // A QPushButton by itself clicks on Enter only if it is default or autoDefault; otherwise the
    // key goes on to its parent.
    QTest::keyClick(target, Qt::Key_Return);
    QCOMPARE(clicked.count(), pressed ? 1 : 0);
    shown->close();
}

void TestWindows::textsFitUnderTheDesktopsFont_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<qreal>("desktopPoints");
    for (const char* name : windowNames)
        for (const qreal points : {9.0, 14.0})
            QTest::addRow("%s, desktop at %g pt", name, points) << name << points;
}

// The windows take the desktop's font (the chooser as much as the others), larger where the
// desktop's is, and so do their labels, under a style sheet too, but those given a font of
// their own; every text then still fits its control, and a one-line box its line.
void TestWindows::textsFitUnderTheDesktopsFont() {
    QFETCH(QString, window);
    QFETCH(qreal, desktopPoints);
    const QFont before = QApplication::font();
    QFont desktop = before;
    desktop.setPointSizeF(desktopPoints);
    QApplication::setFont(desktop);
    {
        Windows windows(true);
        QWidget* shown = windows.show(window);
        QVERIFY(shown);
        QCOMPARE(shown->font().pointSizeF(), 8 * desktopPoints / 9);
        QStringList cut;
        for (QWidget* widget : shown->findChildren<QWidget*>()) {
            if (!widget->isVisibleTo(shown) || widget->window() != shown)
                continue;
            const QFontMetrics metrics = widget->fontMetrics();
            QString text;
            int room = 0;
            const auto* label = qobject_cast<const QLabel*>(widget);
            if (label && !label->styleSheet().contains(QLatin1String("font")) &&
                label->font() != shown->font())
                cut << widget->objectName() + QStringLiteral(" (not the window's font)");
            if (label && !label->wordWrap()) {
                text = label->text();
                room = label->contentsRect().width();
            } else if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
                text = button->text();
                room = button->width() - 4;
            } else if (const auto* combo = qobject_cast<const QComboBox*>(widget);
                       combo && combo->isEditable()) {
                text = combo->currentText();
                room = combo->lineEdit()->width() - 4;
            } else if (const auto* line = qobject_cast<const QLineEdit*>(widget)) {
                if (line->height() < metrics.height())
                    cut << widget->objectName() + QStringLiteral(" (line too low)");
                continue;
            }
            // An access key's "&" is not drawn.
            text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
            if (!text.isEmpty() && metrics.horizontalAdvance(text) > room)
                cut << QStringLiteral("%1 (\"%2\")").arg(widget->objectName(), text);
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(", ")));
    }
    QApplication::setFont(before);
}

void TestWindows::textsFromABookAreOnlyText_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("text"); // the entries' texts, and the file's name with ".zdx"
    QTest::addColumn<bool>("shown");   // whether the window shows it somewhere
    const QList<std::pair<const char*, bool>> windows{
        {"MainMenu", true},     {"frmAbout", false}, {"frmNew", true},
        {"frmOpen", true},      {"frmFind", true},   {"frmInsert", false},
        {"frmSearch", false},   {"frmList", true},   {"SummaryDialog", true},
        {"WorkProgress", true}, {"MsgBox", true},    {"PasswordDialog", true}};
    // An image that reads a device until memory runs out, a file name whose tag needs no
    // slash (the list's title shows only the name), a link, and the title's modified mark.
    for (const char* text :
         {"<img src=\"/dev/zero\">", "<b>Bold", "<a href=\"file:/etc\">x</a>", "[*]"})
        for (const auto& [window, shown] : windows)
            QTest::addRow("%s, %s", window, text) << window << text << shown;
}

// Whatever a book's entries or its file's name hold is shown as it is: no label, tooltip,
// item or title of any window takes it for markup.
void TestWindows::textsFromABookAreOnlyText() {
    QFETCH(QString, window);
    QFETCH(QString, text);
    QFETCH(bool, shown);
    Windows windows(text);
    // A volume mounted under such a name, for the choosers' drive list.
    FakeVolumes volumes({{QDir::rootPath(), QStringLiteral("/")},
                         {appState().CurrentPath + QLatin1Char('/') + text, text}});
    QString boxText;
    if (window == "MsgBox") {
        // The real box, not the test's answers.
        MsgBox::setHandler({});
        whenModal("QMessageBox", [&](QWidget* box) {
            for (const ShownText& found : textsOf(box))
                if (found.set.contains(text))
                    QVERIFY2(found.read.contains(text), qPrintable(found.where));
            boxText = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->text();
            static_cast<QDialog*>(box)->accept();
        });
        MsgBox::show(nullptr, QStringLiteral("\"%1\" cannot be read.").arg(text),
                     MsgStyle::Exclamation);
        QVERIFY(boxText.contains(text));
        return;
    }
    QWidget* open = windows.show(window);
    QVERIFY(open);
    if (window == "MainMenu") // its file's line is filled once a file dialog has closed
        open->findChild<QAction*>(QStringLiteral("smuOpen"))->trigger();
    QStringList parsed, showing;
    for (const ShownText& found : textsOf(open)) {
        if (found.read.contains(text))
            showing << found.where;
        else if (found.set.contains(text))
            parsed << QStringLiteral("%1 (\"%2\" read as \"%3\")")
                          .arg(found.where, found.set, found.read);
    }
    QVERIFY2(parsed.isEmpty(), qPrintable(parsed.join(", ")));
    QVERIFY2(showing.isEmpty() != shown, qPrintable(showing.join(", ")));
}

// Written out instead of using QTEST_MAIN because XDG_CONFIG_HOME has to be set before the
// application and its windows read it. settings is declared first, so its directory is removed
// after the application is gone.
int main(int argc, char** argv) {
    QTemporaryDir settings; // where the list keeps its columns
    qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
    QApplication app(argc, argv);
    TestWindows test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_windows.moc"
