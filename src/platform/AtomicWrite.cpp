#include "AtomicWrite.h"

#include "AppInfo.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

FileError FileErrorNumbered(int number)
{
    switch (number) {
    case ErrorFileNameTooLong:
        return {number, QStringLiteral("Nome de arquivo muito longo")};
    case ErrorDiskFull:
        return {number, QStringLiteral("Disco cheio")};
    case ErrorPermissionDenied:
        return {number, QStringLiteral("Permissão negada")};
    case ErrorReadOnly:
        return {number, QStringLiteral("Arquivo ou disco somente para leitura")};
    case ErrorPathNotFound:
        return {number, QStringLiteral("Caminho não encontrado")};
    default:
        return {ErrorFileAccess, QStringLiteral("Erro de acesso ao caminho/arquivo")};
    }
}

FileError FileErrorOf(int systemError)
{
    switch (systemError) {
    case ENAMETOOLONG:
        return FileErrorNumbered(ErrorFileNameTooLong);
    case ENOSPC:
    case EDQUOT:
        return FileErrorNumbered(ErrorDiskFull);
    case EACCES:
    case EPERM:
        return FileErrorNumbered(ErrorPermissionDenied);
    case EROFS:
        return FileErrorNumbered(ErrorReadOnly);
    case ENOENT:
    case ENOTDIR:
        return FileErrorNumbered(ErrorPathNotFound);
    default:
        return FileErrorNumbered(ErrorFileAccess);
    }
}

namespace {

// The file a write to path replaces: the end of its chain of symbolic links, which the write
// creates when it is missing; path itself when the chain goes round.
QString FinalTarget(const QString &path)
{
    QFileInfo file(path);
    for (int links = 0; file.isSymLink(); ++links) {
        if (links == 128)
            return path;
        file.setFile(file.symLinkTarget());
    }
    return file.filePath();
}

// The new bytes on their way to the target: a hidden file in the target's folder whose name
// is short and random whatever the target's length (the target may have the longest name a
// file may have). It is removed again unless it took the target's place.
class TemporaryFile
{
public:
    ~TemporaryFile()
    {
        if (file >= 0)
            close(file);
        if (!name.isEmpty())
            unlinkat(folder, name.constData(), 0);
        if (folder >= 0)
            close(folder);
    }

    // Opens the target's folder; false with errno set when it cannot.
    bool openFolder(const QByteArray &path)
    {
        folder = open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        return folder >= 0;
    }

    // Creates the file with the permissions kept from an older file, or else with those of a
    // plain create (the umask's); false with errno set. Until it has them, only we may open it.
    bool create(std::optional<mode_t> kept)
    {
        static constexpr char characters[] =
            "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
        for (int attempt = 0; attempt < 100; ++attempt) {
            QByteArray candidate = '.' + AppExeName.toUtf8() + '-';
            for (int i = 0; i < 8; ++i)
                candidate += characters[QRandomGenerator::global()->bounded(
                    int(sizeof characters - 1))];
            file = openat(folder, candidate.constData(),
                          O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kept ? 0600 : 0666);
            if (file >= 0) {
                name = candidate;
                if (kept)
                    fchmod(file, *kept); // a file system without permissions keeps its own
                return true;
            }
            if (errno != EEXIST)
                return false;
        }
        return false;
    }

    // Writes every byte and waits until they are on the disk; false with errno set.
    bool writeAndSync(const QByteArray &bytes)
    {
        const char *data = bytes.constData();
        for (qsizetype left = bytes.size(); left > 0;) {
            const ssize_t written = write(file, data, size_t(left));
            if (written < 0 && errno == EINTR)
                continue;
            if (written == 0)
                errno = EIO;
            if (written <= 0)
                return false;
            data += written;
            left -= written;
        }
        if (fsync(file) != 0)
            return false;
        const int closed = close(file);
        file = -1;
        return closed == 0;
    }

    // Puts the file in the place of target, a name in the same folder; false with errno set.
    bool replace(const QByteArray &target)
    {
        if (renameat(folder, name.constData(), folder, target.constData()) != 0)
            return false;
        name.clear();
        fsync(folder); // the new name on the disk too, as far as the file system does that
        return true;
    }

private:
    int file = -1;
    int folder = -1;
    QByteArray name;
};

} // namespace

std::optional<FileError> WriteFileAtomically(const QString &path, const QByteArray &bytes)
{
    // An existing file the user may not write: a read-only file, or one on a read-only disk.
    const QFileInfo target(path);
    if (target.exists() && !target.isDir() && !target.isWritable())
        return FileErrorNumbered(ErrorReadOnly);

    // A link is written through: the file at its end is replaced, the link stays.
    const QByteArray finalPath = QFile::encodeName(FinalTarget(path));
    const qsizetype slash = finalPath.lastIndexOf('/');
    const QByteArray folder = slash < 0 ? QByteArrayLiteral(".")
                              : slash == 0 ? QByteArrayLiteral("/")
                                           : finalPath.left(slash);
    const QByteArray name = finalPath.mid(slash + 1);

    // The replacement keeps an existing file's permissions; a new file gets those of a plain
    // create. A name too long, a folder missing or barred ends the write before it begins.
    struct stat existing {};
    std::optional<mode_t> permissions;
    if (stat(finalPath.constData(), &existing) == 0) {
        if (S_ISDIR(existing.st_mode))
            return FileErrorOf(EISDIR);
        permissions = existing.st_mode & 0777;
    } else if (errno != ENOENT && errno != ELOOP) {
        return FileErrorOf(errno);
    }

    // Until the rename the target stays as it was; a failure before it removes the temporary
    // file (the error is taken before that).
    TemporaryFile temporary;
    if (!temporary.openFolder(folder) || !temporary.create(permissions)
        || !temporary.writeAndSync(bytes) || !temporary.replace(name))
        return FileErrorOf(errno);
    return std::nullopt;
}

} // namespace platform
