// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
// Every window of the program, one table: readable under a dark desktop palette, every control
// that takes input or can be pressed named for a screen reader, and Enter on a focused button.
#include "appstate.h"
#include "frmAbout.h"
#include "frmFind.h"
#include "frmInsert.h"
#include "frmList.h"
#include "frmNew.h"
#include "frmOpen.h"
#include "frmSearch.h"
#include "mainmenu.h"
#include "phonebookfixture.h"
#include "scriptedmessages.h"
#include "summarydialog.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <memory>

namespace {

// The windows over a phone book of one entry (or none), the dialogs over a browser.
class Windows {
public:
    explicit Windows(bool withEntry)
        : book(withEntry ? QList<Entry>{entry("Adams", "Ann", "100")} : QList<Entry>{}) {}

    QWidget* show(const QString& name) {
        if (name == "MainMenu") {
            const auto none = [](QWidget*) {};
            shown = std::make_unique<MainMenu>(
                MainMenu::Windows{none, none, [](QWidget*, const QByteArray&) {}, none, none,
                                  [](QWidget*, const QString&) {},
                                  [](QWidget*, const QString&) {}});
        } else if (name == "SummaryDialog") {
            shown = std::make_unique<SummaryDialog>(QStringLiteral("Entries added: 1."), nullptr);
        } else if (name == "frmAbout") {
            shown = std::make_unique<frmAbout>();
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
};

constexpr const char* windowNames[] = {"MainMenu",  "frmAbout", "frmNew",
                                       "frmOpen",   "frmFind",  "frmInsert",
                                       "frmSearch", "frmList",  "SummaryDialog"};

void addWindowRows() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("withEntry");
    for (const char* name : windowNames)
        QTest::newRow(name) << name << true;
    QTest::newRow("frmFind on an empty phone book") << "frmFind" << false;
}

// WCAG's relative luminance and contrast ratio.
double luminance(const QColor& colour) {
    const auto channel = [](double c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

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
    const QPalette& p = widget->palette();
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        if (label->text().isEmpty())
            return std::nullopt;
        return Colours{p.color(label->foregroundRole()), backgroundOf(label, drawn)};
    }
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
    for (const QWidget* up = widget->parentWidget(); up && !up->isWindow(); up = up->parentWidget())
        if (qobject_cast<const QComboBox*>(up) || qobject_cast<const QAbstractScrollArea*>(up))
            return false;
    return qobject_cast<const QAbstractButton*>(widget) || widget->focusPolicy() != Qt::NoFocus;
}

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
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(QPalette::Disabled, role, QColor(130, 130, 130));
    return dark;
}

} // namespace

class TestWindows : public QObject {
    Q_OBJECT
private slots:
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
};

// Where a layout fixes a background it fixes the text on it too; the rest follows the
// desktop's palette.
void TestWindows::textsContrastUnderADarkPalette() {
    QFETCH(QString, window);
    QFETCH(bool, withEntry);
    const QPalette before = QApplication::palette();
    QApplication::setPalette(darkPalette());
    {
        Windows windows(withEntry);
        QWidget* shown = windows.show(window);
        QVERIFY(shown);
        const QImage drawn = shown->grab().toImage();
        QStringList poor;
        for (QWidget* widget : shown->findChildren<QWidget*>()) {
            if (!widget->isVisibleTo(shown) || widget->window() != shown)
                continue;
            const auto colours = textColours(widget, drawn);
            if (colours && contrast(colours->text, colours->background) < 3.0)
                poor << QStringLiteral("%1 (%2 on %3)")
                            .arg(widget->objectName(), colours->text.name(),
                                 colours->background.name());
        }
        QVERIFY2(poor.isEmpty(), qPrintable(poor.join(", ")));
    }
    QApplication::setPalette(before);
}

void TestWindows::everyControlHasASpokenName() {
    QFETCH(QString, window);
    QFETCH(bool, withEntry);
    Windows windows(withEntry);
    QWidget* shown = windows.show(window);
    QVERIFY(shown);
    QStringList unnamed;
    for (QWidget* control : visibleControls(shown)) {
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(control);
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
    QVERIFY(target);
    // Pressing would open or close a window; the test only counts the press.
    target->disconnect(shown);
    QSignalSpy clicked(target, &QAbstractButton::clicked);
    target->setFocus();
    QTRY_VERIFY(target->hasFocus());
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

int main(int argc, char** argv) {
    QTemporaryDir settings; // where the list keeps its columns
    qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
    QApplication app(argc, argv);
    TestWindows test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_windows.moc"
