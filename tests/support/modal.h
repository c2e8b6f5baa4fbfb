// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <functional>

class QFileDialog;
class QWidget;

// Runs `act` on the next modal window whose object name or class is `name` (empty: any)
// once it is shown and active, from inside the exec() that shows it. Fails the test loudly
// if none turns up within the deadline, closing whatever is modal so that nothing hangs.
void whenModal(const QString& name, std::function<void(QWidget*)> act, int timeoutMs = 5000);

// Types `file` into the name box of the next file dialog, with `filter` chosen first (empty: as
// it opens), and accepts it; `seen`, when given, reads the dialog as it opened.
void chooseInFileDialog(const QString& file, const QString& filter = {},
                        std::function<void(QFileDialog*)> seen = {});
