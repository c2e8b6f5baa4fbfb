// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include "phonebookbuilder.h"

#include "engine/database.h"

#include <QList>
#include <QTemporaryDir>
#include <memory>

// An entry with an e-mail address as well.
Entry entry(const QString& lastName, const QVariant& firstName, const QString& telephone,
            const QString& email);

// Seven entries of Greek and Latin names; under the Greek order: Κωστόπουλος, Παπαδάκης,
// Παπαδόπουλος, Adams, Brown, Brownson, Müller.
QList<Entry> mixedBook();

// A phone book made by the create step in a temporary directory and filled with `entries`.
class ListBook {
public:
    explicit ListBook(const QList<Entry>& entries = {});

    QString directory() const { return m_dir.path(); }
    QString fileName() const;
    std::unique_ptr<engine::Database> open() const;

    // The last names the stored query `Search` finds for the three criteria, as the browser's
    // search runs it.
    QStringList searchLastNames(const QString& last, const QString& first,
                                const QString& tele) const;

private:
    QTemporaryDir m_dir;
};
