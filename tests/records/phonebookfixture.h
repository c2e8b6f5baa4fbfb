// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include "phonebookbuilder.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QTemporaryDir>
#include <memory>

class frmFind;
class QAbstractButton;
class QDialog;
class TextBox;
class MultiLineTextBox;

// A phone book made by the create step in a temporary directory, filled with `entries` and
// made the current phone book. The process's current directory is left elsewhere, so that
// the browser has to change to it.
class PhoneBookFixture {
public:
    explicit PhoneBookFixture(const QList<Entry>& entries = {});
    // A phone book without the stored query `Search`, as a file from elsewhere may be.
    static PhoneBookFixture withoutSearchQuery(const QList<Entry>& entries);

    QString directory() const { return m_dir.path(); }
    QString filePath() const;

    // The entries in the file, read through the engine, in last-name order.
    QList<Entry> entries() const;
    Entry entryWithTelephone(const QString& telephone) const;
    QStringList lastNames() const;

private:
    struct NoSearchQuery {};
    PhoneBookFixture(const QList<Entry>& entries, NoSearchQuery);
    void makeCurrent() const;

    QTemporaryDir m_dir;
    QTemporaryDir m_elsewhere;
};

// The browser's widgets by name.
QAbstractButton* button(const QWidget* form, const char* name);
QAbstractButton* navigation(const frmFind& browser, const char* name); // cmdNext, ...
QString boxText(const QWidget* form, const char* name);
void setBoxText(const QWidget* form, const char* name, const QString& text);

void click(QAbstractButton* target);
// Gives the box the focus and types `text` into it, key by key.
void typeInto(const QWidget* form, const char* name, const QString& text);
// No window of the test is still shown.
bool noWindowLeftOpen();

// The record windows a row of a test's table works in, by the names of their layouts.
enum class RecordForm { Browser, NewRecord, Search };
Q_DECLARE_METATYPE(RecordForm)
const char* formName(RecordForm form); // frmFind, frmInsert, frmSearch
// That form's dialog over `browser`, not shown yet; none for the browser itself.
std::unique_ptr<QDialog> makeRecordDialog(RecordForm form, frmFind& browser);

// Shows the browser and waits until it takes input.
bool showBrowser(frmFind& browser);

// Runs the browser's search through its dialog with the criteria typed or set.
void searchFor(frmFind& browser, const QString& last, const QString& first = {},
               const QString& tele = {});
