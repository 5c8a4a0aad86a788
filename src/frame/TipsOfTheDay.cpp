#include "frame/TipsOfTheDay.h"

#include "platform/Codepage.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cmath>

namespace frame {

QStringList TipLines(const QByteArray &contents)
{
    const QString text = platform::FromCodepage1252(contents);
    QStringList lines;
    QString current;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            if (c == QLatin1Char('\r') && i + 1 < text.size()
                && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            lines << current;
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.isEmpty())
        lines << current;
    return lines;
}

int TipNumber(double r, qsizetype total)
{
    if (total <= 0)
        return 1;
    const auto number = static_cast<qsizetype>(std::floor(r * double(total) + 1.0));
    return int(std::clamp<qsizetype>(number, 1, total));
}

QString NoTipsMessage(const QString &applicationTitle)
{
    return QStringLiteral("Este arquivo '") + TipsFileName
        + QStringLiteral("' não foi encontrado? \r\n\r\n")
        + QStringLiteral("Verifique se o arquivo não foi movido ou excluído, e reinsta-le o ")
        + applicationTitle;
}

QPoint TipWindowPosition(QSize main, QSize tip, QPoint origin, QSize view)
{
    const QPoint centred(((main.width() - tip.width()) - origin.x()) / 2,
                         ((main.height() - tip.height()) - origin.y()) / 2);
    return QPoint(qMax(0, qMin(centred.x(), view.width() - tip.width())),
                  qMax(0, qMin(centred.y(), view.height() - tip.height())));
}

bool TipsOfTheDay::LoadTips(const QString &nomeArquivo)
{
    if (nomeArquivo.isEmpty() || !QFileInfo(nomeArquivo).isFile())
        return false;
    QFile file(nomeArquivo);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    m_dicas << TipLines(file.readAll());
    DicaProxima();
    return true;
}

void TipsOfTheDay::DicaProxima()
{
    m_dicaAtual = TipNumber(m_random.generateDouble(), m_dicas.size());
}

QString TipsOfTheDay::CurrentText() const
{
    if (m_dicaAtual < 1 || m_dicaAtual > m_dicas.size())
        return {};
    return m_dicas.at(m_dicaAtual - 1);
}

} // namespace frame
