#include "frame/Options.h"

#include "frame/modRegistro.h"

namespace frame {

bool IsOptionTicked(int index, const QString &stored)
{
    if (index < 0 || index >= OptionCount)
        return false;
    return stored != QLatin1String(OptionKeys[size_t(index)].untickedText);
}

QString OptionValue(bool ticked)
{
    return ticked ? QStringLiteral("1") : QStringLiteral("0");
}

QString BarStateText(bool visible)
{
    return visible ? QStringLiteral("True") : QStringLiteral("False");
}

std::array<bool, OptionCount> ReadOptions(const std::array<bool, BarCount> &bars)
{
    for (int i = 0; i < BarCount; ++i) {
        const OptionKey &option = OptionKeys[size_t(i)];
        SaveConfig(QLatin1String(option.section), QLatin1String(option.key),
                   BarStateText(bars[size_t(i)]));
    }
    std::array<bool, OptionCount> ticked{};
    for (int i = 0; i < OptionCount; ++i) {
        const OptionKey &option = OptionKeys[size_t(i)];
        ticked[size_t(i)] =
            IsOptionTicked(i, GetConfig(QLatin1String(option.section), QLatin1String(option.key)));
    }
    return ticked;
}

void WriteOptions(const std::array<bool, OptionCount> &ticked)
{
    for (int i = 0; i < OptionCount; ++i) {
        const OptionKey &option = OptionKeys[size_t(i)];
        SaveConfig(QLatin1String(option.section), QLatin1String(option.key),
                   OptionValue(ticked[size_t(i)]));
    }
}

bool OptionsState::OpcaoAlterada()
{
    if (m_loading)
        return false;
    m_changed = true;
    return true;
}

} // namespace frame
