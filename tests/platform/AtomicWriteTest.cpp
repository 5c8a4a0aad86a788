#include "platform/AtomicWrite.h"
#include "support/FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <gtest/gtest.h>
#include <sys/stat.h>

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

// Every entry of the folder, hidden ones too: a temporary file left behind shows.
QStringList Entries(const QString &pasta)
{
    return QDir(pasta).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                                 QDir::Name);
}

mode_t ModeOf(const QString &caminho)
{
    struct stat estado {};
    return stat(QFile::encodeName(caminho).constData(), &estado) == 0 ? estado.st_mode & 07777
                                                                     : 0;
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
    EXPECT_EQ(Entries(pasta.path()), QStringList{"ACME.txt"});
}

// The temporary file's name does not grow with the target's: every name a file may have,
// up to 255 bytes and in characters of several bytes, is created and replaced.
TEST(AtomicWriteTest, LongestNamesAreCreatedAndReplaced)
{
    const QString nomes[] = {
        QString(251, u'M') + QStringLiteral(".qzv"),
        QString(125, u'ç') + QStringLiteral("M.qzv"),
    };
    for (const QString &nome : nomes) {
        ASSERT_EQ(nome.toUtf8().size(), 255);
        QTemporaryDir pasta;
        ASSERT_TRUE(pasta.isValid());
        const QString caminho = pasta.filePath(nome);
        EXPECT_FALSE(WriteFileAtomically(caminho, "velho")) << nome.toStdString();
        EXPECT_FALSE(WriteFileAtomically(caminho, "novo")) << nome.toStdString();
        EXPECT_EQ(FileBytes(caminho), QByteArray("novo"));
        EXPECT_EQ(Entries(pasta.path()), QStringList{nome});
    }
}

// As a plain write would: an existing file keeps its permissions, a new one gets the
// process's umask, and a link (even a chain of them) stays a link to the replaced file.
TEST(AtomicWriteTest, KeepsPermissionsAndWritesThroughLinks)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    ASSERT_TRUE(QDir(pasta.path()).mkdir(QStringLiteral("casos")));
    const QString alvo = pasta.filePath(QStringLiteral("casos/caso.qzv"));
    ASSERT_FALSE(WriteFileAtomically(alvo, "velho"));
    ASSERT_EQ(chmod(QFile::encodeName(alvo).constData(), 0604), 0);
    const QString elo = pasta.filePath(QStringLiteral("elo.qzv"));
    const QString eloDoElo = pasta.filePath(QStringLiteral("elo2.qzv"));
    ASSERT_TRUE(QFile::link(QStringLiteral("casos/caso.qzv"), elo));
    ASSERT_TRUE(QFile::link(QStringLiteral("elo.qzv"), eloDoElo));

    EXPECT_FALSE(WriteFileAtomically(eloDoElo, "novo"));
    EXPECT_EQ(FileBytes(alvo), QByteArray("novo"));
    EXPECT_EQ(ModeOf(alvo), 0604u);
    EXPECT_TRUE(QFileInfo(elo).isSymLink());
    EXPECT_TRUE(QFileInfo(eloDoElo).isSymLink());
    EXPECT_EQ(Entries(pasta.path() + QStringLiteral("/casos")), QStringList{"caso.qzv"});

    const mode_t mascara = umask(027);
    const QString novo = pasta.filePath(QStringLiteral("novo.qzv"));
    EXPECT_FALSE(WriteFileAtomically(novo, "novo"));
    umask(mascara);
    EXPECT_EQ(ModeOf(novo), 0640u);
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
    EXPECT_EQ(Entries(pasta.path()), QStringList{"arquivo"});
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
    EXPECT_EQ(Entries(pasta.path()), QStringList{"antigo.txt"});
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
