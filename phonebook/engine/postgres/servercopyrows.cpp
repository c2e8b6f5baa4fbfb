// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "servercopyrows.h"

#include "constants.h"
#include "failure.h"
#include "fieldrules.h"
#include "serverquery.h"
#include "serverschema.h"
#include "serversession.h"
#include "serverwrittenfield.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {

// Rows are sent a piece of about this size at a time.
constexpr qsizetype pieceSize = 256 * 1024;

// COPY's text format: a tab between values, a newline after a row, so those and the escape
// character itself are escaped within a value.
void appendEscaped(QByteArray& rows, const QByteArray& text) {
    for (const char c : text) {
        switch (c) {
        case '\\':
            rows += "\\\\";
            break;
        case '\t':
            rows += "\\t";
            break;
        case '\n':
            rows += "\\n";
            break;
        case '\r':
            rows += "\\r";
            break;
        default:
            rows += c;
        }
    }
}

void appendValue(QByteArray& rows, const QVariant& value) {
    if (!value.isValid() || value.isNull()) {
        rows += "\\N";
        return;
    }
    switch (value.typeId()) {
    case QMetaType::QString:
        appendEscaped(rows, value.toString().toUtf8());
        return;
    case QMetaType::QByteArray: // bytea's hex form, its backslash escaped for COPY
        rows += "\\\\x";
        rows += value.toByteArray().toHex();
        return;
    case QMetaType::Bool:
        rows += value.toBool() ? 't' : 'f';
        return;
    default:
        rows += QByteArray::number(value.toLongLong());
    }
}

// A field of the table as the COPY writes it: from the caller's values at `given`, or Null
// when the caller gives none for it.
struct CopiedField {
    const Field* field;
    ServerWrittenField written;
    qsizetype given;
};

qsizetype givenAt(const QStringList& fields, const Field& field) {
    const qsizetype exact = fields.indexOf(field.Name);
    if (exact >= 0)
        return exact;
    for (qsizetype i = 0; i < fields.size(); ++i)
        if (fields[i].compare(field.Name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

std::vector<CopiedField> copiedFields(const ServerTable& table, const QStringList& fields) {
    for (const QString& name : fields)
        if (std::none_of(table.fields.begin(), table.fields.end(), [&](const Field& field) {
                return field.Name.compare(name, Qt::CaseInsensitive) == 0;
            }))
            fail(Err::ItemNotFound,
                 QStringLiteral("Item not found in this collection: there is no field '%1'.")
                     .arg(name));
    std::vector<CopiedField> copied;
    for (const Field& field : table.fields) {
        const qsizetype given = givenAt(fields, field);
        if (field.Attributes & dbAutoIncrField) {
            if (given >= 0)
                valueFor(field, {}); // refused as SetValue refuses it
            continue;                // the server numbers it
        }
        copied.push_back({&field, ServerWrittenField(table, field), given});
    }
    return copied;
}

} // namespace

void copyRows(ServerSession& session, const ServerTable& table, const QStringList& fields,
              const std::function<bool(QVariantList&)>& next) {
    const std::vector<CopiedField> copied = copiedFields(table, fields);
    QStringList columns;
    for (const CopiedField& field : copied)
        columns << field.written.columns();
    const QString sql =
        QStringLiteral("COPY %1.%2 (%3) FROM STDIN")
            .arg(quoted(table.schema), quoted(table.name), columns.join(QLatin1String(", ")));
    QVariantList given;
    QVariantList values;
    bool allGiven = false;
    qsizetype inStatement = 0;
    const auto fill = [&](QByteArray& rows) {
        while (rows.size() < pieceSize) {
            if (inStatement == copyRowsPerStatement)
                return false;
            if (!next(given)) {
                allGiven = true;
                return false;
            }
            ++inStatement;
            values.clear();
            for (const CopiedField& field : copied) {
                const QVariant value =
                    field.given < 0 ? QVariant() : valueFor(*field.field, given.value(field.given));
                checkFieldRules(table.name, *field.field, value);
                field.written.addValues(value, values);
            }
            for (qsizetype i = 0; i < values.size(); ++i) {
                if (i > 0)
                    rows += '\t';
                appendValue(rows, values[i]);
            }
            rows += '\n';
        }
        return true;
    };
    session.writeAlone([&] {
        loadIntoTable(session, table, [&] {
            while (!allGiven) {
                inStatement = 0;
                session.copyIn(sql, fill);
            }
        });
    });
}

} // namespace engine
