// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QString>

// A volume the drive list offers: where it is mounted and how the user knows it.
struct Volume {
    QString root; // absolute, with '/' separators; "/" or "C:/"
    QString name; // the drive list's text for it
};

// The volumes this machine offers the user. Tests install their own list, so that the drive
// list neither depends on the machine's mounts nor lacks volumes that fail.
class Volumes {
public:
    virtual ~Volumes() = default;

    // The volumes a user would recognise, in the order the drive list shows them.
    virtual QList<Volume> list() const;

    // The list every drive list reads when it is made.
    static const Volumes& installed();
    // Makes `volumes` the installed list (not owned) and returns the one it replaces;
    // nullptr puts the machine's own list back.
    static const Volumes* install(const Volumes* volumes);
};

// Whether a mount at `root` with file system `type` is one a user would recognise as a
// drive of their own: the root, home and data volumes, removable media; not the pseudo,
// boot, package or container mounts.
bool isUserVolume(const QString& root, const QString& type);

// How a file manager names a mounted volume: by its label, else by the folder it is mounted
// on ("a" for /media/a); the root is "/". Two volumes may share a name: the drive list
// tells them apart by their paths, in its tooltips.
QString volumeName(const QString& root, const QString& label);

// Where in `volumes` the one holding `path` is (the deepest root that contains it), or -1.
int volumeHolding(const QList<Volume>& volumes, const QString& path);

// Each volume's own current directory, as a drive keeps one for the process: its root
// until a directory on it has been made current, then that directory. A remembered directory
// that has since been removed gives way to its nearest ancestor on the volume that exists.
QString currentDirectoryOf(const Volume& volume);
void rememberCurrentDirectory(const Volume& volume, const QString& directory);
