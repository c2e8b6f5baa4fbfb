// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "volumes.h"

#include <QDir>
#include <QHash>
#include <QSet>
#include <QStorageInfo>

namespace {

// Finds the volumes to offer the user, tells which of them holds a path, and keeps a current
// directory for each. Volumes::installed() goes through one replaceable pointer, which starts at
// the machine's own list; that list asks the system afresh on every call. Outside Windows each
// mount must pass isUserVolume() and is then named by volumeName(). The remembered directories are
// shared by the whole process and keyed by a volume's root, so they outlast any one list.
const Volumes& machineVolumes() {
    static const Volumes machine;
    return machine;
}

// Returns the pointer itself by reference, so that install() can swap it in place. An installed
// object is not owned here and must live until another replaces it.
const Volumes*& installedVolumes() {
    static const Volumes* current = &machineVolumes();
    return current;
}

QHash<QString, QString>& rememberedDirectories() {
    static QHash<QString, QString> byRoot;
    return byRoot;
}

QString withTrailingSlash(const QString& path) {
    return path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
}

// Comparing with a slash on both ends keeps "/media/ab" out of "/media/a", while "/media/a/x" is
// in it. The root "/" already ends in one and so contains every absolute path.
bool contains(const QString& root, const QString& path) {
    return path == root || withTrailingSlash(path).startsWith(withTrailingSlash(root));
}

#ifdef Q_OS_WIN
// Every drive letter, ready or not, as "c: [LABEL]": a drive without a medium is still a
// drive the user may pick.
QList<Volume> systemVolumes() {
    QList<Volume> volumes;
    for (const QFileInfo& drive : QDir::drives()) {
        const QString root = drive.absoluteFilePath();
        const QStorageInfo storage(root);
        // "C:/" becomes "c:"; the label follows only if the drive is ready and has one.
        QString name = root.left(2).toLower();
        if (storage.isReady() && !storage.name().isEmpty())
            name += QStringLiteral(" [%1]").arg(storage.name());
        volumes.append({root, name});
    }
    return volumes;
}
#else
QList<Volume> systemVolumes() {
    QList<Volume> volumes;
    QSet<QString> seen; // a volume mounted twice is offered once
    for (const QStorageInfo& storage : QStorageInfo::mountedVolumes()) {
        const QString root = storage.rootPath();
        // A file bound into a container's tree is a mount too, but no drive.
        if (!storage.isValid() || seen.contains(root) || !QFileInfo(root).isDir() ||
            !isUserVolume(root, QString::fromLatin1(storage.fileSystemType())))
            continue;
        seen.insert(root);
        volumes.append({root, volumeName(root, storage.name())});
    }
    // Sorting by path puts "/" first and a mount ahead of those nested in it.
    std::sort(volumes.begin(), volumes.end(),
              [](const Volume& a, const Volume& b) { return a.root < b.root; });
    return volumes;
}
#endif

} // namespace

QList<Volume> Volumes::list() const {
    return systemVolumes();
}

const Volumes& Volumes::installed() {
    return *installedVolumes();
}

const Volumes* Volumes::install(const Volumes* volumes) {
    return std::exchange(installedVolumes(), volumes ? volumes : &machineVolumes());
}

// The order of the tests decides. "/" comes first because a container may mount it as overlay, a
// type refused next; a tmpfs is refused even under /media. The media folders then admit mounts at
// any depth, such as "/run/media/ann/disk". Of the rest only a single top-level folder passes:
// "/data" does, "/boot" and "/boot/efi" do not.
bool isUserVolume(const QString& root, const QString& type) {
    static const QStringList pseudoTypes{
        QStringLiteral("tmpfs"),        QStringLiteral("devtmpfs"), QStringLiteral("ramfs"),
        QStringLiteral("squashfs"),     QStringLiteral("overlay"),  QStringLiteral("proc"),
        QStringLiteral("sysfs"),        QStringLiteral("autofs"),   QStringLiteral("efivarfs"),
        QStringLiteral("fuse.snapfuse")};
    // Where removable media and extra disks are mounted for the user.
    static const QStringList mediaFolders{QStringLiteral("/media/"), QStringLiteral("/mnt/"),
                                          QStringLiteral("/run/media/"), QStringLiteral("/home/"),
                                          QStringLiteral("/Volumes/")};
    // Top-level folders of the system itself, never a data volume of the user.
    static const QStringList systemFolders{
        QStringLiteral("boot"),  QStringLiteral("dev"),  QStringLiteral("proc"),
        QStringLiteral("sys"),   QStringLiteral("run"),  QStringLiteral("snap"),
        QStringLiteral("tmp"),   QStringLiteral("var"),  QStringLiteral("usr"),
        QStringLiteral("etc"),   QStringLiteral("opt"),  QStringLiteral("efi"),
        QStringLiteral("bin"),   QStringLiteral("sbin"), QStringLiteral("lib"),
        QStringLiteral("lib64"), QStringLiteral("root"), QStringLiteral("nix")};

    if (root == QLatin1String("/"))
        return true; // the system volume, whatever a container mounts it as
    if (pseudoTypes.contains(type))
        return false;
    for (const QString& folder : mediaFolders)
        if (root.startsWith(folder) || root == folder.chopped(1))
            return true;
    const QStringList parts = root.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    return parts.size() == 1 && !systemFolders.contains(parts.first());
}

QString volumeName(const QString& root, const QString& label) {
    if (!label.isEmpty())
        return label;
    // A root such as "/" has no last folder name, so its whole path serves instead.
    const QString folder = QFileInfo(root).fileName();
    return folder.isEmpty() ? QDir::toNativeSeparators(root) : folder;
}

// With "/" and "/home" listed, "/home/ann" lies in both and the longer root, "/home", wins.
// Between equal roots the first stays.
int volumeHolding(const QList<Volume>& volumes, const QString& path) {
    int holder = -1;
    for (int i = 0; i < volumes.size(); ++i)
        if (contains(volumes.at(i).root, path) &&
            (holder < 0 || volumes.at(i).root.size() > volumes.at(holder).root.size()))
            holder = i;
    return holder;
}

// With root "/media/a" and "/media/a/x/y" remembered, losing both folders leads through
// "/media/a/x" to "/media/a". A parent outside the volume jumps straight to the root, so the climb
// always ends; the root itself is returned without a check. The remembered entry is left alone, so
// a directory that comes back is used again.
QString currentDirectoryOf(const Volume& volume) {
    QString directory = rememberedDirectories().value(volume.root, volume.root);
    while (directory != volume.root && !QFileInfo(directory).isDir()) {
        const QString parent = QFileInfo(directory).path();
        directory = contains(volume.root, parent) ? parent : volume.root;
    }
    return directory;
}

void rememberCurrentDirectory(const Volume& volume, const QString& directory) {
    rememberedDirectories().insert(volume.root, directory);
}
