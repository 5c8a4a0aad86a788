#include "CalculatorEngine.h"

#include "platform/Interaction.h"
#include "platform/Numbers.h"

#include <cmath>
#include <limits>

namespace calculator {

namespace {

const QString EntryNone = QStringLiteral("NONE");
const QString EntryNumber = QStringLiteral("NUMS");
const QString EntryOperator = QStringLiteral("OPS");
const QString EntryPercent = QStringLiteral("Ops");
const QString EntryCleared = QStringLiteral("CE");
const QString EntryNegative = QStringLiteral("NEG");
const QString MinusSign = QStringLiteral("-");
const QString CalculatorTitle = QStringLiteral("Calculadora");

// A number text that did not fit a double: the signed infinity when its magnitude is large,
// 0 when it is tiny; nullopt when the text is no number at all.
std::optional<double> OutOfRange(const QString &text)
{
    QString t = text.trimmed();
    const bool negative = t.startsWith(QLatin1Char('-'));
    if (negative)
        t.remove(0, 1);
    int exponent = 0;
    const qsizetype e = t.indexOf(QLatin1Char('E'), 0, Qt::CaseInsensitive);
    if (e >= 0) {
        bool ok = false;
        exponent = t.mid(e + 1).toInt(&ok);
        if (!ok)
            return std::nullopt;
        t.truncate(e);
    }
    const qsizetype comma = t.indexOf(QLatin1Char(','));
    QString integerPart = comma >= 0 ? t.left(comma) : t;
    const QString fraction = comma >= 0 ? t.mid(comma + 1) : QString();
    for (const QString &part : {integerPart, fraction}) {
        for (QChar c : part) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return std::nullopt;
        }
    }
    if (integerPart.isEmpty() && fraction.isEmpty())
        return std::nullopt;
    while (integerPart.startsWith(QLatin1Char('0')))
        integerPart.remove(0, 1);
    if (integerPart.size() + exponent <= 0)
        return negative ? -0.0 : 0.0;
    const double infinity = std::numeric_limits<double>::infinity();
    return negative ? -infinity : infinity;
}

} // namespace

std::optional<Botao> ButtonOfKey(int keyCode)
{
    if (keyCode >= 48 && keyCode <= 57)
        return NumberButton(keyCode - 48);
    if (keyCode >= 96 && keyCode <= 105)
        return NumberButton(keyCode - 96);
    switch (keyCode) {
    case 111:
        return OperatorButton(OpDivide);
    case 107:
        return OperatorButton(OpAdd);
    case 106:
        return OperatorButton(OpMultiply);
    case 109:
        return OperatorButton(OpSubtract);
    case 13:
        return OperatorButton(OpEquals);
    case 110:
        return DecimalButton;
    default:
        return std::nullopt;
    }
}

double CalculatorEngine::NumberOf(const QString &text)
{
    if (text == QLatin1String("Infinito"))
        return std::numeric_limits<double>::infinity();
    if (text == QLatin1String("-Infinito"))
        return -std::numeric_limits<double>::infinity();
    if (text == QLatin1String("NaN"))
        return std::numeric_limits<double>::quiet_NaN();
    if (const auto value = platform::ParseNumber(text))
        return *value;
    // Empty, a lone sign or a lone separator count as 0.
    return OutOfRange(text).value_or(0.0);
}

double CalculatorEngine::NumberOf(const Operand &operand)
{
    if (const double *value = std::get_if<double>(&operand))
        return *value;
    return NumberOf(std::get<QString>(operand));
}

QString CalculatorEngine::TextOf(const Operand &operand)
{
    if (const double *value = std::get_if<double>(&operand))
        return platform::FormatDouble(*value);
    return std::get<QString>(operand);
}

void CalculatorEngine::Load(CalculatorWindow *newWindow)
{
    window = newWindow;
    // A window loaded anew has buttons that were never drawn.
    drawn.fill(false);
    botaoAtual.reset();
    LoadReset();
}

void CalculatorEngine::Unload(const CalculatorWindow *leaving)
{
    if (window == leaving)
        window = nullptr;
}

void CalculatorEngine::SetReadout(const QString &text)
{
    readout = text;
    if (window)
        window->ShowReadout(readout);
}

void CalculatorEngine::LoadReset()
{
    Draw(OperatorButton(OpEquals), Normal);
    for (int b = 0; b < ButtonCount; ++b)
        Draw(Botao(b), Normal);
    temDecimal = false;
    numOperandos = 0;
    ultimaEntrada = EntryNone;
    operacaoPendente = QStringLiteral(" ");
    separator = platform::ProgramLocale().decimalPoint();
    SetReadout(QLatin1Char('0') + separator);
    if (window)
        window->ShowDecimal(separator);
}

void CalculatorEngine::Draw(Botao botao, EstadoBotao estado)
{
    if (botaoAtual && tags[*botaoAtual] != Normal) {
        tags[*botaoAtual] = Normal;
        if (window)
            window->DrawButton(*botaoAtual, Normal);
    }
    botaoAtual = botao;
    if (!drawn[botao] || tags[botao] != estado) {
        drawn[botao] = true;
        tags[botao] = estado;
        if (window)
            window->DrawButton(botao, estado);
    }
}

bool CalculatorEngine::Digit(int d)
{
    if (d < 0 || d > 9)
        return false;
    if (ultimaEntrada != EntryNumber) {
        SetReadout(separator);
        temDecimal = false;
    }
    const QString digitText = QString::number(d);
    QString text;
    if (temDecimal)
        text = readout + digitText;
    else
        text = readout.left(readout.indexOf(separator)) + digitText + separator;
    if (ultimaEntrada == EntryNegative)
        text.prepend(MinusSign);
    SetReadout(text);
    ultimaEntrada = EntryNumber;
    return false;
}

bool CalculatorEngine::Decimal()
{
    if (ultimaEntrada == EntryNegative)
        SetReadout(MinusSign + QLatin1Char('0') + separator);
    else if (ultimaEntrada != EntryNumber)
        SetReadout(QLatin1Char('0') + separator);
    temDecimal = true;
    ultimaEntrada = EntryNumber;
    return false;
}

bool CalculatorEngine::Percent()
{
    SetReadout(platform::FormatDouble(NumberOf(readout) / 100));
    ultimaEntrada = EntryPercent;
    operacaoPendente = QStringLiteral("%");
    temDecimal = true;
    ++numOperandos;
    return false;
}

void CalculatorEngine::ApplyPending()
{
    const double a = NumberOf(operando1);
    const double b = NumberOf(operando2);
    if (operacaoPendente == QLatin1String("+")) {
        operando1 = a + b;
    } else if (operacaoPendente == QLatin1String("-")) {
        operando1 = a - b;
    } else if (operacaoPendente == QLatin1String("*")
               || operacaoPendente == QLatin1String("%")) {
        operando1 = a * b;
    } else if (operacaoPendente == QLatin1String("/")) {
        if (b == 0)
            platform::MsgBox(QStringLiteral("Não é possível dividir por zero"),
                             platform::vbExclamation, CalculatorTitle);
        else
            operando1 = a / b;
    }
}

bool CalculatorEngine::Operation(int index)
{
    if (index < 0 || index > OpEquals)
        return false;
    const QString &symbol = OperatorSymbol[index];
    valorVisor = readout;
    if (ultimaEntrada == EntryNumber)
        ++numOperandos;
    switch (numOperandos) {
    case 0:
        if (ultimaEntrada != EntryNegative && symbol == MinusSign) {
            SetReadout(MinusSign + readout);
            ultimaEntrada = EntryNegative;
        }
        break;
    case 1:
        // A lone minus sign waiting for its number is no operand: the first operand stays.
        if (readout != MinusSign)
            operando1 = readout;
        if (ultimaEntrada != EntryNumber && symbol == MinusSign) {
            SetReadout(MinusSign);
            ultimaEntrada = EntryNegative;
        }
        break;
    case 2:
        operando2 = valorVisor;
        ApplyPending();
        SetReadout(TextOf(operando1));
        numOperandos = 1;
        break;
    default:
        break;
    }
    if (ultimaEntrada != EntryNegative) {
        ultimaEntrada = EntryOperator;
        operacaoPendente = symbol;
    }
    if (operacaoPendente == OperatorSymbol[OpEquals])
        return WriteAndClose();
    return false;
}

bool CalculatorEngine::WriteAndClose()
{
    // "Infinito" or "NaN" is no number a field could hold: the field stays as it was, and the
    // calculator stays open with its readout, saying why.
    const double result = NumberOf(readout);
    if (!std::isfinite(result) && readout == platform::FormatDouble(result)) {
        platform::MsgBox(QStringLiteral("O resultado não é um número finito"),
                         platform::vbExclamation, CalculatorTitle);
        return false;
    }
    if (window) {
        CalculatorWindow *target = window;
        target->WriteResult(readout);
        target->Close();
    }
    return true;
}

bool CalculatorEngine::Cancel()
{
    SetReadout(QLatin1Char('0') + separator);
    operando1 = 0.0;
    operando2 = 0.0;
    LoadReset();
    return false;
}

bool CalculatorEngine::CancelEntry()
{
    SetReadout(QLatin1Char('0') + separator);
    temDecimal = false;
    ultimaEntrada = EntryCleared;
    return false;
}

bool CalculatorEngine::Press(Botao button)
{
    if (button >= NumberButton0 && button < NumberButton0 + 10)
        return Digit(button - NumberButton0);
    if (button >= OperatorButton0 && button <= OperatorButton(OpEquals))
        return Operation(button - OperatorButton0);
    switch (button) {
    case DecimalButton:
        return Decimal();
    case PercentButton:
        return Percent();
    case CancelButton:
        return Cancel();
    case CancelEntryButton:
        return CancelEntry();
    default:
        return false;
    }
}

void CalculatorEngine::Cola(const QString &Texto)
{
    QString typed = Texto;
    // A number in exponent form (a large or tiny result written earlier) is typed as its
    // plain digits, which say the same number.
    if (typed.contains(QLatin1Char('E'), Qt::CaseInsensitive)) {
        if (const auto value = platform::ParseNumber(typed)) {
            typed = QLocale::c().toString(*value, 'f', QLocale::FloatingPointShortest);
            typed.replace(QLatin1Char('.'), QLatin1Char(','));
        }
    }
    for (qsizetype i = 0; i < typed.size(); ++i) {
        const QChar c = typed[i];
        if (c == QLatin1Char(','))
            Decimal();
        else if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            Digit(c.unicode() - '0');
        else if (c == QLatin1Char('-') && i == 0)
            Operation(OpSubtract);
    }
}

CalculatorEngine &ProgramCalculator()
{
    static CalculatorEngine engine;
    return engine;
}

} // namespace calculator
