#include "platform/AtomicWrite.h"
#include "support/FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <gtest/gtest.h>

using platform::FileError;
using platform::WriteFileAtomically;

namespace platform {
void PrintTo(const FileError &erro, std::ostream *os)
{
    *os << erro.number << " " << erro.description.toStdString();
}
} // namespace platform

namespace {

QByteArray FileBytes(const QString &caminho)
{
    QFile arquivo(caminho);
    return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray();
}

} // namespace

TEST(AtomicWriteTest, ReplacesTheFileWhole)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QString caminho = pasta.filePath(QStringLiteral("ACME.txt"));
    EXPECT_FALSE(WriteFileAtomically(caminho, "velho\r\n"));
    EXPECT_FALSE(WriteFileAtomically(caminho, "novo\r\n"));
    EXPECT_EQ(FileBytes(caminho), QByteArray("novo\r\n"));
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files), QStringList{"ACME.txt"});
}

TEST(AtomicWriteTest, ParentThatIsAFileFailsForEveryUser)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QString arquivo = pasta.filePath(QStringLiteral("arquivo"));
    ASSERT_FALSE(WriteFileAtomically(arquivo, "x"));
    const QString caminho = arquivo + QStringLiteral("/ACME.txt");
    EXPECT_EQ(WriteFileAtomically(caminho, "novo"), platform::FileErrorOf(ENOTDIR));
    EXPECT_FALSE(QFile::exists(caminho));
    EXPECT_EQ(FileBytes(arquivo), QByteArray("x"));
    // The same for a missing folder and a name longer than a file name can be.
    EXPECT_EQ(WriteFileAtomically(pasta.filePath(QStringLiteral("falta/ACME.txt")), "novo"),
              platform::FileErrorOf(ENOENT));
    EXPECT_EQ(WriteFileAtomically(pasta.filePath(QString(256, u'a')), "novo"),
              platform::FileErrorOf(ENAMETOOLONG));
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{"arquivo"});
}

TEST(AtomicWriteTest, WriteCutShortKeepsTheOlderFile)
{
    // The file size limit cuts the write short, for root too; QSaveFile::commit() alone
    // would put the cut file in place of the old one.
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QString caminho = pasta.filePath(QStringLiteral("antigo.txt"));
    ASSERT_FALSE(WriteFileAtomically(caminho, "antigo"));

    std::optional<FileError> erro;
    {
        testsupport::FileSizeLimit limite(1024);
        ASSERT_TRUE(limite.active);
        erro = WriteFileAtomically(caminho, QByteArray(5000, 'x'));
    }

    EXPECT_EQ(erro, platform::FileErrorNumbered(platform::ErrorFileAccess));
    EXPECT_EQ(FileBytes(caminho), QByteArray("antigo"));
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files), QStringList{"antigo.txt"});
}

// Every failure reads in the program's own words, chosen by its number.
TEST(AtomicWriteTest, SystemErrorsGiveTheProgramsNumberAndText)
{
    const struct {
        int systemError;
        int number;
        const char *description;
    } casos[] = {
        {ENAMETOOLONG, 52, "Nome de arquivo muito longo"},
        {ENOSPC, 61, "Disco cheio"},
        {EDQUOT, 61, "Disco cheio"},
        {EACCES, 70, "Permissão negada"},
        {EPERM, 70, "Permissão negada"},
        {EROFS, 72, "Arquivo ou disco somente para leitura"},
        {ENOENT, 76, "Caminho não encontrado"},
        {ENOTDIR, 76, "Caminho não encontrado"},
        {EFBIG, 75, "Erro de acesso ao caminho/arquivo"},
        {EIO, 75, "Erro de acesso ao caminho/arquivo"},
        {0, 75, "Erro de acesso ao caminho/arquivo"},
    };
    for (const auto &caso : casos) {
        const FileError erro = platform::FileErrorOf(caso.systemError);
        EXPECT_EQ(erro.number, caso.number) << caso.systemError;
        EXPECT_EQ(erro.description, QString::fromUtf8(caso.description)) << caso.systemError;
        EXPECT_EQ(platform::FileErrorNumbered(caso.number), erro) << caso.systemError;
    }
    EXPECT_EQ(platform::FileErrorNumbered(53).number, platform::ErrorFileAccess);
}
