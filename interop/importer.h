// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include "csvdialect.h"
#include "interopformat.h"
#include "summary.h"

#include <QCoreApplication>
#include <functional>

namespace interop {

// Told how far the work is (`done` of `total`, in the file's bytes or in entries); returns
// false to cancel.
using Progress = std::function<bool(qint64 done, qint64 total)>;

// Adds the contacts of a vCard or CSV file to a phone book, in one transaction: either every
// entry the summary counts is added or, cancelled or failed, none is. The phone book's rules
// hold: an entry needs a telephone number and a last name, its number must not be in the
// phone book yet, and no value is shortened or left out without the summary saying so. A CSV
// file's encoding and separator are found from the file where `csv` leaves them open.
class Importer {
    Q_DECLARE_TR_FUNCTIONS(Importer)
public:
    static Summary run(const QString& book, const QString& file, InteropFormat format,
                       const CsvDialect& csv = {}, const Progress& progress = {});
};

} // namespace interop
