// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QFileDevice>
#include <QString>
#include <memory>

namespace interop {

// Where an export's bytes go: a file, written beside it and renamed over it once whole, so
// that a failed or cancelled export leaves what was there; or standard output for "-".
class ExportOutput {
public:
    explicit ExportOutput(const QString& file);
    ~ExportOutput();

    bool open();
    void write(const QByteArray& bytes);
    // The file takes its place; false, with errorString(), when it could not be written whole.
    bool commit();
    // Nothing is left of what was written (on standard output it stays as it went).
    void cancel();
    QString errorString() const { return m_device->errorString(); }

private:
    std::unique_ptr<QFileDevice> m_device;
    bool m_standardOutput;
};

} // namespace interop
