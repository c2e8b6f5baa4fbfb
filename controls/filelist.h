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
    // is still the path, with nothing listed and the description shown in the list's place
    // (notice()); a pattern that cannot be used is not taken, and the list stays as it was.
    // A new pattern over an unreadable directory is no failure of the pattern: the list goes
    // on showing why it lists nothing.
    std::optional<QString> setPath(const QString& path);
    std::optional<QString> setPattern(const QString& pattern);

    // Why the list shows nothing, while it cannot read its directory; empty otherwise.
    QString notice() const { return m_notice; }

    // The selected entry's name; empty while none is selected.
    QString selectedName() const;

signals:
    // The user selected an entry, by mouse or keyboard.
    void entryClicked();
    void entryDoubleClicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<QString> fill();
    void setNotice(const QString& notice);

    QString m_path;
    QString m_notice;
    QString m_pattern;
    QList<QRegularExpression> m_matchers;
};
