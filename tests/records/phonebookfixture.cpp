// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "phonebookfixture.h"

#include "appstate.h"
#include "boundtextbox.h"
#include "database.h"
#include "datacontrol.h"
#include "format.h"
#include "frmFind.h"
#include "modal.h"
#include "steps.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <algorithm>

namespace {

const QString bookName = QStringLiteral("book.zdx");

// Makes the file as the create step makes it, but stops before the stored query.
void createWithoutSearchQuery(const QString& path) {
    auto db = engine::Database::CreateDatabase(path, phonebook::phoneBookLocale,
                                               phonebook::phoneBookOptions);
    engine::TableDef table = db->CreateTableDef(phonebook::directoryTable);
    for (const phonebook::FieldLayout& spec : phonebook::directoryFields()) {
        engine::Field field = table.CreateField(spec.name, spec.type, spec.size);
        phonebook::setFieldProperty(field, spec);
        table.AppendField(field);
    }
    db->AppendTableDef(table);
    db->Close();
}

} // namespace

Entry entry(const QString& lastName, const QVariant& firstName, const QString& telephone) {
    Entry e{{QStringLiteral("LastName"), lastName}, {QStringLiteral("Telephone"), telephone}};
    if (firstName.isValid())
        e.insert(QStringLiteral("FirstName"), firstName);
    return e;
}

PhoneBookFixture::PhoneBookFixture(const QList<Entry>& entries) {
    const QString before = QDir::currentPath();
    QDir::setCurrent(m_dir.path());
    const bool created = phonebook::createPhoneBook(
        bookName, m_dir.path(), appState(), [](const QString& text, int style) {
            qWarning("creating the fixture said (%d): %s", style, qPrintable(text));
            QTest::qFail("the create step showed a message", __FILE__, __LINE__);
            return 1;
        });
    QDir::setCurrent(before);
    if (!created)
        QTest::qFail("the fixture's phone book was not created", __FILE__, __LINE__);
    add(entries);
    makeCurrent();
}

PhoneBookFixture::PhoneBookFixture(const QList<Entry>& entries, NoSearchQuery) {
    createWithoutSearchQuery(filePath());
    add(entries);
    makeCurrent();
}

PhoneBookFixture PhoneBookFixture::withoutSearchQuery(const QList<Entry>& entries) {
    return PhoneBookFixture(entries, NoSearchQuery{});
}

QString PhoneBookFixture::filePath() const {
    return QDir(m_dir.path()).filePath(bookName);
}

void PhoneBookFixture::add(const QList<Entry>& entries) const {
    auto db = engine::Database::OpenDatabase(filePath(), false);
    auto set = db->OpenRecordset(phonebook::fullListSource);
    for (const Entry& e : entries) {
        set->AddNew();
        for (auto it = e.begin(); it != e.end(); ++it)
            set->SetValue(it.key(), it.value());
        set->Update();
    }
    db->Close();
}

void PhoneBookFixture::makeCurrent() const {
    AppState& state = appState();
    state = AppState{};
    state.CurrentPath = m_dir.path();
    state.CurrentFile = bookName;
    QDir::setCurrent(m_elsewhere.path());
}

QList<Entry> PhoneBookFixture::entries() const {
    QList<Entry> out;
    auto db = engine::Database::OpenDatabase(filePath(), false);
    auto set = db->OpenRecordset(phonebook::fullListSource);
    while (set->RecordCount() > 0 && !set->Eof()) {
        Entry e;
        for (const QString& field : set->FieldNames())
            if (const QVariant value = set->Value(field); value.isValid())
                e.insert(field, value);
        out.append(e);
        set->MoveNext();
    }
    return out;
}

Entry PhoneBookFixture::entryWithTelephone(const QString& telephone) const {
    for (const Entry& e : entries())
        if (e.value(QStringLiteral("Telephone")) == telephone)
            return e;
    return {};
}

QStringList PhoneBookFixture::lastNames() const {
    QStringList names;
    for (const Entry& e : entries())
        names.append(e.value(QStringLiteral("LastName")).toString());
    return names;
}

QAbstractButton* button(const QWidget* form, const char* name) {
    auto* found = form->findChild<QAbstractButton*>(QString::fromLatin1(name));
    if (!found)
        QTest::qFail(qPrintable(QStringLiteral("no button %1").arg(QLatin1String(name))), __FILE__,
                     __LINE__);
    return found;
}

QAbstractButton* navigation(const frmFind& browser, const char* name) {
    return button(&browser.Data1(), name);
}

namespace {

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
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::none_of(windows.begin(), windows.end(),
                        [](const QWidget* window) { return window->isVisible(); });
}

bool showBrowser(frmFind& browser) {
    browser.show();
    return QTest::qWaitForWindowActive(&browser);
}

void searchFor(frmFind& browser, const QString& last, const QString& first, const QString& tele) {
    whenModal(QStringLiteral("frmSearch"), [=](QWidget* dialog) {
        setBoxText(dialog, "txtLastName", last);
        setBoxText(dialog, "txtFirstName", first);
        setBoxText(dialog, "txtTel", tele);
        click(button(dialog, "cmdOk"));
    });
    click(button(&browser, "Command3"));
}
