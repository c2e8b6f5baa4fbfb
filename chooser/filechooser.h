// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>
#include <optional>

class DirList;
class QAction;
class DriveList;
class FileList;
class QComboBox;
class QLineEdit;
class QPushButton;

// What the two variants of the file chooser share: browsing drives, directories and files,
// the file-type filter, picking a name, and keeping the process's current directory equal
// to the directory list's path between steps, so that a bare name in the name box names a
// file in the directory the user sees.
class FileChooser : public QDialog {
    Q_OBJECT
protected:
    explicit FileChooser(QWidget* parent);

    struct Controls {
        QComboBox* filter;
        DriveList* drives;
        DirList* directories;
        FileList* files;
        QLineEdit* name;
        QPushButton* ok;
        QPushButton* cancel;
    };
    // Called once by each variant after its form is set up: sets the window up at its place
    // on the screen, shows the current drive and directory and connects the steps.
    void attach(QPoint topLeftTwips, const Controls& controls);

    // The variant's Ok step, given the name box's text and the directory list's path;
    // true when the dialog may close.
    virtual bool runOkStep(const QString& nameText, const QString& dirPath) = 0;

    void showEvent(QShowEvent* event) override;

private:
    void showCurrentDirectory();
    void chooseFilter();
    void typePattern(const QString& text);
    void showPatternProblem(const QString& problem);
    void changeDrive();
    void followDirectory();
    std::optional<QString> enterShownDirectory();
    void pick();
    void pickAndOk();
    void ok();

    Controls m_controls{};
    QAction* m_patternProblem = nullptr; // the filter box's mark for a pattern not usable yet
    QString m_openingProblem;            // why the current directory could not be shown
};
