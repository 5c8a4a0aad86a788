#include "frame/SteamTables.h"

#include "platform/Twips.h"

namespace frame {

namespace {
constexpr int HeightMargin = platform::Pixels(420);
constexpr int WidthMargin = platform::Pixels(135);
} // namespace

QString SteamTableFile(int kind)
{
    return kind == VolumeTable ? QStringLiteral(":/vapor/TabelaVolume.txt")
                                : QStringLiteral(":/vapor/TabelaMassa.txt");
}

QString SteamTableTitle(int kind)
{
    const QString quantity = kind == VolumeTable ? QStringLiteral("Volume específico")
                                                  : QStringLiteral("Massa específica");
    return quantity
        + QStringLiteral(" do vapor superaquecido - Pressão (kgf/cm2) / Temperatura (ºC)");
}

QStringList SteamTableHeader()
{
    QStringList header{QString()};
    for (int temperature = 200; temperature <= 500; temperature += 20)
        header << QString::number(temperature) + QStringLiteral(" ºC");
    return header;
}

QList<QStringList> SteamTableRows(const QString &text)
{
    QList<QStringList> rows;
    for (QString line : text.split(QLatin1Char('\n'))) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.isEmpty())
            continue;
        QStringList fields = line.split(QLatin1Char('\t'));
        fields.resize(SteamTableColumns);
        rows << fields;
    }
    return rows;
}

std::optional<QSize> SteamGridSize(QSize window, int gridTop, bool minimized)
{
    const int height = window.height() - gridTop - HeightMargin;
    const int width = window.width() - WidthMargin;
    if (minimized || height <= 0 || width <= 0)
        return std::nullopt;
    return QSize(width, height);
}

} // namespace frame
