// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "msgbox.h"

#include "state/appstate.h"

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>

namespace {

MsgBox::Handler& handler() {
    static MsgBox::Handler instance;
    return instance;
}

struct ButtonSet {
    QList<QPair<QMessageBox::StandardButton, int>> buttons; // in order, with their results
};

ButtonSet buttonsFor(int style) {
    switch (style & 7) {
    case 1:
        return {{{QMessageBox::Ok, MsgResult::Ok}, {QMessageBox::Cancel, MsgResult::Cancel}}};
    case 2:
        return {{{QMessageBox::Abort, MsgResult::Abort},
                 {QMessageBox::Retry, MsgResult::Retry},
                 {QMessageBox::Ignore, MsgResult::Ignore}}};
    case 3:
        return {{{QMessageBox::Yes, MsgResult::Yes},
                 {QMessageBox::No, MsgResult::No},
                 {QMessageBox::Cancel, MsgResult::Cancel}}};
    case MsgStyle::YesNo:
        return {{{QMessageBox::Yes, MsgResult::Yes}, {QMessageBox::No, MsgResult::No}}};
    case MsgStyle::RetryCancel:
        return {{{QMessageBox::Retry, MsgResult::Retry}, {QMessageBox::Cancel, MsgResult::Cancel}}};
    default:
        return {{{QMessageBox::Ok, MsgResult::Ok}}};
    }
}

QMessageBox::Icon iconFor(int style) {
    switch (style & 0x70) {
    case MsgStyle::Stop:
        return QMessageBox::Critical;
    case MsgStyle::Question:
        return QMessageBox::Question;
    case MsgStyle::Exclamation:
        return QMessageBox::Warning;
    case MsgStyle::Information:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

// Qt ships no Greek for its standard buttons, so the program carries their texts itself. A
// button keeps the desktop's own text unless a translation of the program replaces it.
void translateButton(QAbstractButton* made, QMessageBox::StandardButton button) {
    static const QList<QPair<QMessageBox::StandardButton, const char*>> sources{
        {QMessageBox::Ok, QT_TRANSLATE_NOOP("MsgBox", "OK")},
        {QMessageBox::Cancel, QT_TRANSLATE_NOOP("MsgBox", "Cancel")},
        {QMessageBox::Abort, QT_TRANSLATE_NOOP("MsgBox", "Abort")},
        {QMessageBox::Retry, QT_TRANSLATE_NOOP("MsgBox", "Retry")},
        {QMessageBox::Ignore, QT_TRANSLATE_NOOP("MsgBox", "Ignore")},
        {QMessageBox::Yes, QT_TRANSLATE_NOOP("MsgBox", "&Yes")},
        {QMessageBox::No, QT_TRANSLATE_NOOP("MsgBox", "&No")}};
    for (const auto& [standard, source] : sources) {
        const QString shown = QCoreApplication::translate("MsgBox", source);
        if (standard == button && shown != QLatin1String(source))
            made->setText(shown);
    }
}

int defaultIndex(int style) {
    return (style & 0x300) >> 8;
}

// Wide enough for its caption: the title bar's text, in the bold face most title bars use,
// beside the window's icon and its three buttons, with a window manager's padding around
// each (room of about nine title heights).
void fitCaption(QMessageBox& box) {
    QFont titleFont = QApplication::font();
    titleFont.setBold(true);
    const QFontMetrics title(titleFont);
    const int width = title.horizontalAdvance(box.windowTitle()) + 9 * title.height();
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (grid)
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
}

} // namespace

int MsgBox::show(QWidget* parent, const QString& text, int style) {
    if (handler())
        return handler()(parent, text, style);

    QMessageBox box(parent);
    box.setWindowTitle(shownApplicationTitle());
    box.setTextFormat(Qt::PlainText); // descriptions carry file names; never read them as markup
    box.setText(QString(text).replace(messageLineBreak, QLatin1Char('\n')));
    box.setIcon(iconFor(style));
    const ButtonSet set = buttonsFor(style);
    QList<QAbstractButton*> made;
    for (const auto& [button, result] : set.buttons) {
        made.append(box.addButton(button));
        translateButton(made.last(), button);
    }
    const int preferred = qMin(defaultIndex(style), int(made.size()) - 1);
    box.setDefaultButton(static_cast<QPushButton*>(made.at(preferred)));
    fitCaption(box);
    box.exec();
    const int pressed = made.indexOf(box.clickedButton());
    if (pressed >= 0)
        return set.buttons.at(pressed).second;
    // Closed without a button: answer as its escape button would have.
    for (int result : {MsgResult::Cancel, MsgResult::No})
        for (const auto& entry : set.buttons)
            if (entry.second == result)
                return result;
    return set.buttons.first().second;
}

MessageFn MsgBox::over(QWidget* parent) {
    return [parent](const QString& text, int style) { return show(parent, text, style); };
}

void MsgBox::setHandler(Handler h) {
    handler() = std::move(h);
}
