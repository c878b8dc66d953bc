#pragma once

// Nodes that are not regular files (FIFOs, devices, folders and links to them), for the tests that
// check that Open, Save As and the tool never block on one, read one or replace one.
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <ostream>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

enum class NodeKind { Fifo, CharacterDevice, Folder, LinkToFifo, LinkToFolder };

struct SpecialNodeCase
{
    const char *name;
    NodeKind kind;
    const char *reason; // the end of the sentence that refuses it
    friend void PrintTo(const SpecialNodeCase &node, std::ostream *out) { *out << node.name; }
};

inline constexpr SpecialNodeCase kSpecialNodes[] = {
    {"Fifo", NodeKind::Fifo, "it is not a regular file."},
    {"CharacterDevice", NodeKind::CharacterDevice, "it is not a regular file."},
    {"Folder", NodeKind::Folder, "it is a folder."},
    {"LinkToFifo", NodeKind::LinkToFifo, "it is not a regular file."},
    {"LinkToFolder", NodeKind::LinkToFolder, "it is a folder."},
};

enum class Made { Yes, NeedsRoot, Failed };

// Makes a node of this kind at path. A link points, by a relative name, at a FIFO or a folder
// named "<file name>.target" beside it. The device is a copy of the null device, harmless to read
// or write should a regression touch it; making one needs root.
inline Made makeSpecialNode(NodeKind kind, const QString &path)
{
    const QByteArray node = QFile::encodeName(path);
    const QByteArray targetName = QFile::encodeName(QFileInfo(path).fileName()) + ".target";
    const QByteArray target = node + ".target";
    switch (kind) {
    case NodeKind::Fifo:
        return ::mkfifo(node.constData(), 0600) == 0 ? Made::Yes : Made::Failed;
    case NodeKind::CharacterDevice:
        return ::mknod(node.constData(), S_IFCHR | 0666, makedev(1, 3)) == 0 ? Made::Yes
                                                                             : Made::NeedsRoot;
    case NodeKind::Folder:
        return ::mkdir(node.constData(), 0700) == 0 ? Made::Yes : Made::Failed;
    case NodeKind::LinkToFifo:
        return ::mkfifo(target.constData(), 0600) == 0
                && ::symlink(targetName.constData(), node.constData()) == 0
            ? Made::Yes
            : Made::Failed;
    case NodeKind::LinkToFolder:
        return ::mkdir(target.constData(), 0700) == 0
                && ::symlink(targetName.constData(), node.constData()) == 0
            ? Made::Yes
            : Made::Failed;
    }
    return Made::Failed;
}

#endif
