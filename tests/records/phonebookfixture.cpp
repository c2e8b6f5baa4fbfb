// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "phonebookfixture.h"

#include "modal.h"

#include "controls/boundtextbox.h"
#include "controls/datacontrol.h"
#include "engine/database.h"
#include "phonebook/format.h"
#include "records/frmFind.h"
#include "records/frmInsert.h"
#include "records/frmSearch.h"
#include "state/appstate.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <algorithm>

namespace {

// Shared by filePath and makeCurrent, so that the file made and the file the application opens are
// the same one.
const QString bookName = QStringLiteral("book.zdx");

// Makes the file as the create step makes it, but stops before the stored query.
void createWithoutSearchQuery(const QString& path) {
    auto db = engine::Database::CreateDatabase(path, phonebook::phoneBookLocale,
                                               phonebook::phoneBookOptions);
    engine::TableDef table = db->CreateTableDef(phonebook::directoryTable);
    // The fields come from the same layout list the program uses, so a change there reaches this
    // file too. The table is appended once it has all its fields.
    for (const phonebook::FieldLayout& layout : phonebook::directoryFields()) {
        engine::Field field = table.CreateField(layout.name, layout.type, layout.size);
        phonebook::setFieldProperty(field, layout);
        table.AppendField(field);
    }
    db->AppendTableDef(table);
    // Closed here because the constructor opens the file again through its own handle to add the
    // entries.
    db->Close();
}

} // namespace

PhoneBookFixture::PhoneBookFixture(const QList<Entry>& entries) {
    // An empty result means success. qFail records the failure but does not leave the constructor,
    // so makeCurrent still runs after it.
    if (const auto failure = makePhoneBook(filePath(), entries))
        QTest::qFail(
            qPrintable(QStringLiteral("the fixture's phone book was not made: ") + *failure),
            __FILE__, __LINE__);
    makeCurrent();
}

// The private tag type picks this overload, so tests can reach it through withoutSearchQuery
// alone.
PhoneBookFixture::PhoneBookFixture(const QList<Entry>& entries, NoSearchQuery) {
    createWithoutSearchQuery(filePath());
    auto db = engine::Database::OpenDatabase(filePath(), false);
    addEntries(*db, entries);
    db->Close();
    makeCurrent();
}

PhoneBookFixture PhoneBookFixture::withoutSearchQuery(const QList<Entry>& entries) {
    return PhoneBookFixture(entries, NoSearchQuery{});
}

QString PhoneBookFixture::filePath() const {
    return QDir(m_dir.path()).filePath(bookName);
}

// Assigning a fresh AppState first drops whatever an earlier test left in the shared state; path
// and file name are then set on top of the defaults.
void PhoneBookFixture::makeCurrent() const {
    AppState& state = appState();
    state = AppState{};
    state.CurrentPath = m_dir.path();
    state.CurrentFile = bookName;
    QDir::setCurrent(m_elsewhere.path());
}

// Opens the file anew on each call, so a test sees what has been written and not what a browser
// still holds in its boxes.
QList<Entry> PhoneBookFixture::entries() const {
    QList<Entry> out;
    auto db = engine::Database::OpenDatabase(filePath(), false);
    auto set = db->OpenRecordset(phonebook::fullListSource);
    while (set->RecordCount() > 0 && !set->Eof()) {
        Entry e;
        // Null fields are left out of the entry, so contains() tells a Null field from one with a
        // value. Several tests rely on this to show that nothing was written.
        for (const QString& field : set->FieldNames())
            if (const QVariant value = set->Value(field); value.isValid())
                e.insert(field, value);
        out.append(e);
        set->MoveNext();
    }
    return out;
}

// Gives an empty entry when no number matches; its value() calls then return invalid variants.
Entry PhoneBookFixture::entryWithTelephone(const QString& telephone) const {
    for (const Entry& e : entries())
        if (e.value(phonebook::field::telephone) == telephone)
            return e;
    return {};
}

QStringList PhoneBookFixture::lastNames() const {
    QStringList names;
    for (const Entry& e : entries())
        names.append(e.value(phonebook::field::lastName).toString());
    return names;
}

QAbstractButton* button(const QWidget* form, const char* name) {
    auto* found = form->findChild<QAbstractButton*>(QString::fromLatin1(name));
    if (!found)
        QTest::qFail(qPrintable(QStringLiteral("no button %1").arg(QLatin1String(name))), __FILE__,
                     __LINE__);
    return found;
}

// The navigation buttons are looked up under the data control, not under the browser itself.
QAbstractButton* navigation(const frmFind& browser, const char* name) {
    return button(&browser.Data1(), name);
}

namespace {

// Looks the box up as a QWidget and casts across to BoundTextBox. The result is null for a plain
// line edit, which makes boxText and setBoxText fall back to QLineEdit.
BoundTextBox* box(const QWidget* form, const char* name) {
    auto* widget = form->findChild<QWidget*>(QString::fromLatin1(name));
    return dynamic_cast<BoundTextBox*>(widget);
}

} // namespace

QString boxText(const QWidget* form, const char* name) {
    if (BoundTextBox* bound = box(form, name))
        return bound->boxText();
    return form->findChild<QLineEdit*>(QString::fromLatin1(name))->text();
}

void setBoxText(const QWidget* form, const char* name, const QString& text) {
    if (BoundTextBox* bound = box(form, name))
        bound->setBoxText(text);
    else
        form->findChild<QLineEdit*>(QString::fromLatin1(name))->setText(text);
}

void click(QAbstractButton* target) {
    QTest::mouseClick(target, Qt::LeftButton);
}

// Characters beyond ASCII go as key events that carry their text, as an input method
// sends them.
void typeInto(const QWidget* form, const char* name, const QString& text) {
    auto* box = form->findChild<QWidget*>(QString::fromLatin1(name));
    box->setFocus();
    // Goes by UTF-16 units, so a character outside the basic plane would arrive as two separate
    // halves.
    for (const QChar c : text) {
        if (c.unicode() < 128) {
            QTest::keyClick(box, c.toLatin1());
            continue;
        }
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent event(type, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(box, &event);
        }
    }
}

bool noWindowLeftOpen() {
    // The list also holds hidden windows, so visibility is what decides.
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::none_of(windows.begin(), windows.end(),
                        [](const QWidget* window) { return window->isVisible(); });
}

const char* formName(RecordForm form) {
    switch (form) {
    case RecordForm::Browser:
        return "frmFind";
    case RecordForm::NewRecord:
        return "frmInsert";
    case RecordForm::Search:
        return "frmSearch";
    }
    return "";
}

std::unique_ptr<QDialog> makeRecordDialog(RecordForm form, frmFind& browser) {
    switch (form) {
    case RecordForm::Browser:
        return nullptr;
    case RecordForm::NewRecord:
        return std::make_unique<frmInsert>(&browser);
    case RecordForm::Search:
        return std::make_unique<frmSearch>(&browser);
    }
    return nullptr;
}

bool showBrowser(frmFind& browser) {
    browser.show();
    // False when the window has not become active before the wait runs out, so callers wrap the
    // call in QVERIFY.
    return QTest::qWaitForWindowActive(&browser);
}

void searchFor(frmFind& browser, const QString& last, const QString& first, const QString& tele) {
    // Registered before the click below, because the dialog is already running inside that click.
    // All three boxes are set, empty criteria included, so that no earlier text stays in them.
    whenModal(QStringLiteral("frmSearch"), [=](QWidget* dialog) {
        setBoxText(dialog, "txtLastName", last);
        setBoxText(dialog, "txtFirstName", first);
        setBoxText(dialog, "txtTel", tele);
        click(button(dialog, "cmdOk"));
    });
    click(button(&browser, "Command3"));
}
