// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QStringList>

// This benchmark run again in a process of its own, so that what it times starts with nothing
// warmed up (no statements, caches or collators from an earlier run). Both wait for it to end;
// a failure to start or a crash is thrown.

// Its output goes where ours goes; returns its exit code.
int runThisProgramShowing(const QStringList& arguments);
// Returns its standard output.
QByteArray runThisProgramReading(const QStringList& arguments);
