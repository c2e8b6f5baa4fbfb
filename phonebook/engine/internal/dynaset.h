// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include "constants.h"
#include "dialect.h"
#include "field.h"
#include "keypages.h"
#include "recordset.h"
#include "rowletters.h"
#include "searchindex.h"

#include <QHash>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Connection;

// A dynaset: the query's keys (rowids) in its order (read by pages for the full list, see
// KeyPages; narrowed by the search index for a search, see searchindex.h), and the current
// row read by its key when it becomes current. A row deleted meanwhile by another process is
// skipped.
class Dynaset final : public Recordset {
public:
    // With `firstRows`, only the start of the result (QueryDef::openFirstRows).
    Dynaset(std::shared_ptr<Connection> connection, Translation query,
            QHash<QString, QVariant> parameters, qsizetype firstRows = 0);

    int RecordCount() const override { return int(m_keys.size()); }
    int absolutePosition() const override;
    void moveTo(int position) override;
    QList<QVariantList> readRows(int first, int count) override;
    bool Bof() const override;
    bool Eof() const override;
    void MoveFirst() override;
    void MoveLast() override;
    void MoveNext() override;
    void MovePrevious() override;
    QByteArray Bookmark() const override;
    void setBookmark(const QByteArray& bookmark) override;
    int moveToBookmark(const QByteArray& bookmark) override;

    QStringList FieldNames() const override { return m_fieldNames; }
    QVariant Value(const QString& field) const override;

    void Edit() override;
    void AddNew() override;
    void SetValue(const QString& field, const QVariant& value) override;
    void Update() override;
    void CancelUpdate() override;
    EditState EditMode() const override { return m_mode; }

    void Delete() override;
    void Requery() override;

private:
    struct Column {
        QString name;
        std::optional<Field> field; // the table's field it shows; none for a computed column
    };

    void describeColumns();
    void describePaging();
    bool matchesAnything() const;
    KeyPages loadKeys();
    qint64 rowCount();
    std::optional<OrderedKey> locate(qsizetype position, qint64 rows, qint64 counter);
    KeyPages scanKeys(const QString& sql, const QString& candidates = {});
    std::vector<qint64> scannedKeys(const QString& sql, const QString& candidates);
    std::optional<KeyPages> firstTestedKeys(const std::vector<qint64>& found);
    std::optional<KeyPages> searchKeys();
    KeyPages testedCandidateKeys(const std::vector<qint64>& found);
    std::optional<LetterNeed> conditionLetters(const QStringList& letterFields) const;
    std::optional<KeyPages> letterKeys();
    std::optional<KeyPages> parallelKeys();
    std::optional<QString> patternOf(const LikeTerm& term) const;
    std::optional<std::vector<qint64>> candidates();
    std::optional<QStringList> exactlyFoundUnlessNull() const;
    std::optional<KeyPages> exactKeys(const std::vector<qint64>& found);
    std::optional<KeyPages> testedKeys(const std::vector<qint64>& found);
    KeyPages groupedKeys(const QString& candidates);
    std::vector<OrderedKey> readPage(const OrderedKey* from, bool backward, qsizetype skip,
                                     qsizetype limit, qsizetype every,
                                     std::vector<OrderedKey>& passed);
    qint64 keyAt(qsizetype position);
    std::optional<qsizetype> positionOfKey(qint64 key);
    void bindParameters(class Statement& statement) const;
    bool onRow() const;
    void requireRow() const;
    int columnOf(const QString& field) const;
    bool readRow(qint64 key);
    bool readValues(qint64 key, QVariantList& values);
    void settle(qsizetype position, int direction);
    void checkRules(int column) const;
    void writeIndexed(const std::function<void()>& write);
    void insertPending();
    void updatePending();
    QString asReadCondition(int first) const;
    void bindAsRead(class Statement& statement, int first, qint64 key) const;
    void writeAsRead(class Statement& write, qint64 key, const QString& what);
    [[noreturn]] void failStale(const QString& what);

    std::shared_ptr<Connection> m_connection;
    Translation m_query;
    QHash<QString, QVariant> m_parameters;
    qsizetype m_firstRows = 0; // > 0: the set holds the start of the result only
    QString m_keySql;
    QString m_rowSql;
    QString m_candidateSql; // the condition on candidates from the index
    QString m_groupedSql;   // the same, for sorting here by the one text field of the order
    std::optional<QList<LikeTerm>> m_likeTerms; // a condition the search index narrows
    std::optional<LikeGroups> m_likeGroups;     // one with OR in it, which it narrows too
    QString m_pageSql[2][2];                    // [from a key][backward]: a page of the order
    QString m_pageFilter;                       // what a search whose patterns match anything keeps
    qint64 m_lastKey = 0;                       // the order read holds keys up to this one
    QList<Column> m_columns;
    QStringList m_fieldNames;
    QHash<QString, int> m_columnByName; // lower-case name
    // The same by each column's own spelling, which callers mostly use: no lower-casing.
    QHash<QString, int> m_columnBySpelling;

    KeyPages m_keys;
    qsizetype m_position = -1; // -1: Bof; size: Eof
    qint64 m_currentKey = 0;   // the key of the row at m_position, once it is read
    bool m_onDeleted = false;  // the current row was deleted; a move finds the next one
    QVariantList m_row;

    EditState m_mode = EditState::None;
    QVariantList m_pending;
    QList<bool> m_changed;
    QHash<QList<int>, QString> m_insertSql; // by the columns an insert sets
};

// Every record set of the engine is a dynaset; 3001 for another type.
void requireDynaset(int type);

} // namespace engine
