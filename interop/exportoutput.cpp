// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "exportoutput.h"

#include "exporttarget.h"

#include <QFile>
#include <QSaveFile>
#include <cstdio>

namespace interop {

// The flag settles the type behind m_device for good: a QFile for standard output, a QSaveFile
// otherwise. The casts in the other methods rely on this pairing.
ExportOutput::ExportOutput(const QString& file)
    : m_standardOutput(ExportTarget::isStandardStream(file)) {
    if (m_standardOutput)
        m_device = std::make_unique<QFile>();
    else
        m_device = std::make_unique<QSaveFile>(file);
}

ExportOutput::~ExportOutput() = default;

bool ExportOutput::open() {
    if (m_standardOutput)
        return static_cast<QFile&>(*m_device).open(stdout, QIODevice::WriteOnly);
    return m_device->open(QIODevice::WriteOnly);
}

void ExportOutput::write(const QByteArray& bytes) {
    m_device->write(bytes);
}

bool ExportOutput::commit() {
    // There is no file to rename here. The flush sends out what is still buffered, and error()
    // also tells of a write that failed earlier.
    if (m_standardOutput)
        return m_device->flush() && m_device->error() == QFileDevice::NoError;
    return static_cast<QSaveFile&>(*m_device).commit();
}

void ExportOutput::cancel() {
    if (!m_standardOutput)
        static_cast<QSaveFile&>(*m_device).cancelWriting();
}

} // namespace interop
