#include "frame/About.h"

namespace frame {

QString AboutTitle(const QString &applicationTitle)
{
    return QStringLiteral("Sobre o ") + applicationTitle;
}

QString VersionText(int majorVersion, int minorVersion, int revision)
{
    return QStringLiteral("Versão %1.%2 - Revisão %3")
        .arg(majorVersion).arg(minorVersion).arg(revision);
}

QString LegalNotice()
{
    return QStringLiteral(
        "Aviso: este programa de computador é protegido pelas leis de direitos autorais e "
        "tratados internacionais. A reprodução ou distribuição não autorizada deste programa, "
        "ou de qualquer parte dele, poderá resultar em severas punições civis e criminais. "
        "Os resultados devem ser conferidos por profissional habilitado antes do uso em "
        "projeto.");
}

QString LinkText(int link)
{
    return link == EmailLink ? QStringLiteral("E-mail: ") + SupportEmail
                               : QStringLiteral("Internet: ") + SupportSite;
}

QString LinkTip(int link)
{
    return link == EmailLink ? QStringLiteral("Clique aqui para enviar um E-mail")
                               : QStringLiteral("Clique aqui para entrar no site");
}

QString LinkTag(int link)
{
    return link == EmailLink ? QStringLiteral("mailto:") + SupportEmail : SupportSite;
}

QString LinkTarget(int link, const QString &tag, const QString &windowTitle)
{
    if (link != EmailLink)
        return tag;
    return tag + QStringLiteral("?Subject=") + windowTitle;
}

bool IsInsideRect(int left, int top, int right, int bottom, QPoint pointer)
{
    return left < pointer.x() && pointer.x() < right && top < pointer.y()
        && pointer.y() < bottom;
}

bool IsInsideRect(const QRect &rect, QPoint pointer)
{
    return IsInsideRect(rect.left(), rect.top(),
                        rect.left() + rect.width(),
                        rect.top() + rect.height(), pointer);
}

} // namespace frame
