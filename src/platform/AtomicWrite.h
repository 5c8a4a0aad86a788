#pragma once
// Writing a whole file atomically: the target is replaced only when every byte reached the
// disk, so a failure (folder not writable, disk full, file too large) leaves an older file as
// it was and no half file beside it. The bytes go first to a hidden file of a short name of its
// own in the target's folder, so a target may have any name a file may have; the replacement
// keeps the older file's permissions, and a symbolic link stays a link to the replaced file. A
// process killed while it writes may leave that hidden file, never a half target. And the
// errors of the program's file operations, as its error box shows them: a run-time error
// number and the program's own description of it.

#include <QByteArray>
#include <QString>
#include <optional>

namespace platform {

// The run-time error numbers of a failed file operation. Each has one description
// (FileErrorNumbered); FileErrorOf chooses the number for a system error.
constexpr int ErrorFileNameTooLong = 52;
constexpr int ErrorDiskFull = 61;
constexpr int ErrorPermissionDenied = 70;
constexpr int ErrorReadOnly = 72;       // a read-only file or disk
constexpr int ErrorFileAccess = 75;     // a file that cannot be opened, read or written
constexpr int ErrorPathNotFound = 76;   // a folder of the path is missing or not a folder

struct FileError {
    int number = 0;
    QString description;
    bool operator==(const FileError &) const = default;
};

// The error of that number with its description; a number not above is ErrorFileAccess's.
FileError FileErrorNumbered(int number);
// The error the program reports for a system error number (errno) of a file operation; one
// it has no number of its own for is ErrorFileAccess.
FileError FileErrorOf(int systemError);

// The error of the write, nullopt on success.
std::optional<FileError> WriteFileAtomically(const QString &path, const QByteArray &bytes);

} // namespace platform
