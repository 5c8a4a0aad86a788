#include "AtomicWrite.h"

#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>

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

std::optional<FileError> WriteFileAtomically(const QString &path, const QByteArray &bytes)
{
    // QSaveFile refuses an existing file it may not write with no system error to tell: a
    // read-only file, or one on a read-only disk.
    const QFileInfo target(path);
    if (target.exists() && !target.isDir() && !target.isWritable())
        return FileErrorNumbered(ErrorReadOnly);
    // QSaveFile keeps only the system's text of a failure; its number is still in errno
    // right after the failing call.
    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        return FileErrorOf(errno);
    // QSaveFile::commit() does not see a write the disk cut short (file too large, disk
    // full): the flush reports it, and then the older file must stay.
    errno = 0;
    if (file.write(bytes) != bytes.size() || !file.flush()
        || file.error() != QFileDevice::NoError) {
        const FileError error = FileErrorOf(errno);
        file.cancelWriting();
        return error;
    }
    errno = 0;
    if (!file.commit())
        return FileErrorOf(errno);
    return std::nullopt;
}

} // namespace platform
