// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <atomic>
#include <functional>
#include <optional>

namespace engine {

class Connection;

// A long value of rows kept in zd_properties as pieces named after its heading: "<heading> 0",
// "<heading> 1", ..., each of `storedPieceRows` rows but the last. The file may come from
// anyone, so what is read back is bounded by what the file holds before room is made for it,
// and holds only under the seal of this user's engine (originseal.h): the heading's seal covers
// its text and the seal of the pieces, which their reading checks.

inline constexpr qint64 storedPieceRows = 65536; // small enough that a stopped reading ends soon

// The heading's text: its layout, the file's change counter it holds at, its number of rows,
// lines of its own, the pieces' seal and its own.
struct PiecesHeading {
    qint64 counter = -1;
    qint64 rows = 0;
    QStringList lines;
    QByteArray piecesSeal;
};

// The heading named `heading`, when it is of `layout`, sealed by this user's engine and in step
// with the file: its counter the file's change counter, in a file not in write-ahead mode
// (whose commits leave it as it was).
std::optional<PiecesHeading> headingInStep(Connection& connection, const QString& heading,
                                           const QString& layout);

// Inside the caller's write transaction: the heading of pieces of that seal (storePieces), in
// step once the transaction commits.
void storeHeading(Connection& connection, const QString& heading, const QString& layout,
                  qint64 rows, const QStringList& lines, const QByteArray& piecesSeal);

// Inside the caller's write transaction: the pieces of `rows` rows in place of those stored
// before, each made by `piece` of its first row and its number of rows; their seal.
QByteArray storePieces(Connection& connection, const QString& heading, qint64 rows,
                       const std::function<QByteArray(qint64 first, qint64 count)>& piece);

// Whether the file's pieces hold bytes enough for `rows` rows of `bytesPerRow`, so that room may
// be made for them: what a heading claims cannot make the engine ask for more.
bool piecesCanHold(Connection& connection, const QString& heading, qint64 rows, qint64 bytesPerRow);

// Hands each piece of the heading's rows to `take` in turn, with its first row and its number of
// rows; false when a piece is missing or not of `bytesPerRow` for each of its rows, the pieces
// are not those the heading's seal names, or `stop` is set. What `take` was given is then
// worth nothing.
bool readPieces(Connection& connection, const QString& heading, const PiecesHeading& read,
                qint64 bytesPerRow,
                const std::function<void(qint64 first, qint64 count, const uchar* bytes)>& take,
                const std::atomic<bool>* stop);

} // namespace engine
