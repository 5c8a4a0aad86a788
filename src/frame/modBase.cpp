#include "frame/modBase.h"

#include "platform/AppInfo.h"
#include "platform/Interaction.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

void MostraErro(int number, const QString &description)
{
    if (auto restore = CurrentProgramState().restoreDefaultPointer)
        restore();
    platform::MsgBox(QStringLiteral("Descrição do Erro: ") + description
                         + QStringLiteral("\r\n\r\nEm caso de dúvidas, informe o código e "
                                          "descrição do erro ao fabricante do software"),
                     platform::vbCritical,
                     QStringLiteral("Informação de Erro Código :") + QString::number(number));
}

void SetFolders(const QString &programFolder)
{
    QString base = QDir::fromNativeSeparators(programFolder);
    const QFileInfo info(base);
    if (base.isEmpty() || !info.isDir() || !info.isWritable()) {
        base = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
               + QLatin1Char('/') + platform::AppTitle;
    }
    while (base.size() > 1 && base.endsWith(QLatin1Char('/')))
        base.chop(1);
    PathSaves() = base + QStringLiteral("/Saves");
    PathRelatorios() = base + QStringLiteral("/Relatorios");
}

void AddFileMRU(const QString &path)
{
    std::array<QString, 4> &list = ListaMRU();
    if (path.isEmpty() || path.compare(list[0], Qt::CaseInsensitive) == 0)
        return;
    int k = 3;
    for (int i = 1; i <= 2; ++i) {
        if (path.compare(list[i], Qt::CaseInsensitive) == 0) {
            k = i;
            break;
        }
    }
    for (int j = k - 1; j >= 0; --j)
        list[j + 1] = list[j];
    list[0] = path;
}

namespace {

// First letter of each word upper case, the rest lower case.
QString ProperCase(const QString &text)
{
    QString result = text.toLower();
    bool wordStart = true;
    for (QChar &c : result) {
        if (wordStart && c.isLetter())
            c = c.toUpper();
        wordStart = c.isSpace();
    }
    return result;
}

bool IsSeparator(QChar c)
{
    return c == QLatin1Char('/') || c == QLatin1Char('\\');
}

} // namespace

QString ShortenPath(const QString &path)
{
    if (path.size() <= 30)
        return path;
    // The head: the root of the path ("C:\" or "/"), else its first three characters.
    qsizetype head = 3;
    if (IsSeparator(path[0]))
        head = 1;
    QString result = path.left(head);
    qsizetype start = head;
    for (;;) {
        qsizetype end = start;
        while (end < path.size() && !IsSeparator(path[end]))
            ++end;
        if (end >= path.size())
            break;
        const QString name = path.mid(start, end - start);
        if (name.size() > 5)
            result += ProperCase(name.left(3)) + QStringLiteral("..") + path[end];
        else
            result += ProperCase(name) + path[end];
        start = end + 1;
    }
    return result + path.mid(start);
}

bool ConfiguraImpressora(bool setup, int *copies)
{
    platform::PrinterDialogRequest request;
    request.setupOnly = setup;
    if (!platform::ShowPrinter(request))
        return false;
    if (copies)
        *copies = request.copies;
    return true;
}
