// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QListWidget>
#include <QRegularExpression>
#include <optional>

// The file list: the names of the files in its path that match its pattern, sorted, hidden
// files left out. The pattern holds one or more wildcard patterns separated by semicolons
// ("*.zdx", "*.zdx;*.bak"); matching ignores case, and "name.*" also matches "name" without
// an extension, so "*.*" lists every file.
class FileList : public QListWidget {
    Q_OBJECT
    Q_PROPERTY(QString path READ path)
    Q_PROPERTY(QString pattern READ pattern)
public:
    explicit FileList(QWidget* parent = nullptr);

    QString path() const { return m_path; }
    QString pattern() const { return m_pattern; }

    // Each returns the description of a failure, or nothing. A directory that cannot be read
    // is still the path, with nothing listed; a pattern that cannot be used is not taken, and
    // the list stays as it was.
    std::optional<QString> setPath(const QString& path);
    std::optional<QString> setPattern(const QString& pattern);

    // The selected entry's name; empty while none is selected.
    QString selectedName() const;

signals:
    // The user selected an entry, by mouse or keyboard.
    void entryClicked();
    void entryDoubleClicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::optional<QString> fill();

    QString m_path;
    QString m_pattern;
    QList<QRegularExpression> m_matchers;
};
