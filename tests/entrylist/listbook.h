#pragma once

#include "database.h"

#include <QList>
#include <QTemporaryDir>
#include <QVariantMap>
#include <memory>

// One entry by field name; a field left out holds no value.
using BookEntry = QVariantMap;
BookEntry bookEntry(const QString& lastName, const QVariant& firstName, const QString& telephone,
                    const QString& email = {});

// A phone book made by the create step in a temporary directory and filled with `entries`.
class ListBook {
public:
    explicit ListBook(const QList<BookEntry>& entries = {});

    QString directory() const { return m_dir.path(); }
    QString fileName() const;
    QString filePath() const;
    std::unique_ptr<engine::Database> open() const;
    void add(const QList<BookEntry>& entries) const;

    // The last names the stored query `Search` finds for the three criteria, as the browser's
    // search runs it.
    QStringList searchLastNames(const QString& last, const QString& first,
                                const QString& tele) const;

private:
    QTemporaryDir m_dir;
};
