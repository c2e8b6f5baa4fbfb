// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include "controls/volumes.h"

#include <QDir>

// Volumes of the test's own making, offered to every drive list made while this lives; the
// process's current directory is put back afterwards.
class FakeVolumes : public Volumes {
public:
    explicit FakeVolumes(QList<Volume> volumes)
        : m_volumes(std::move(volumes)), m_previous(Volumes::install(this)),
          m_startDirectory(QDir::currentPath()) {}
    ~FakeVolumes() override {
        Volumes::install(m_previous);
        QDir::setCurrent(m_startDirectory);
    }

    QList<Volume> list() const override { return m_volumes; }

private:
    QList<Volume> m_volumes;
    const Volumes* m_previous;
    QString m_startDirectory;
};
