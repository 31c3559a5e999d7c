/*
 * Turns a contract's signing date and first due date into every due date and the day counts from
 * the signing, reads and writes dates as dd/mm/aaaa, and checks the two typed dates. Every due
 * date comes from Primeiro through Vencimento, and Dias_Vencimentos counts each one from Contrato.
 */
#include "vencimentos.h"

#include <QRegularExpression>

namespace calc {

// With these dates Dias_Carencia is 0.
Datas_Contrato Datas_Padrao(const QDate& hoje) { return {hoje, hoje.addMonths(1)}; }

QDate Vencimento(const Datas_Contrato& datas, int k)
{
    // Always counted from the first due date, never from the month before:
    // 31/01 → 28/02 → 31/03, not 28/03.
    return datas.Primeiro.addMonths(k - 1);
}

int Dias_Carencia(const Datas_Contrato& datas)
{
    // Contract 31/01 and first due date 15/03 of a non-leap year: addMonths gives 28/02, and 15
    // days remain to 15/03, so 15.
    return static_cast<int>(datas.Contrato.addMonths(1).daysTo(datas.Primeiro));
}

std::vector<int> Dias_Vencimentos(const Datas_Contrato& datas, int parcelas)
{
    std::vector<int> dias;
    // Clamped so a zero or negative count reserves nothing; the loop then adds nothing and the
    // result is empty.
    dias.reserve(static_cast<size_t>(std::max(parcelas, 0)));
    for (int k = 1; k <= parcelas; ++k)
        dias.push_back(static_cast<int>(datas.Contrato.daysTo(Vencimento(datas, k))));
    return dias;
}

QDate Le_Data(const QString& texto)
{
    // Exactly two, two and four digits: QDate's own parser would also take
    // one-digit days and months.
    static const QRegularExpression formato(QStringLiteral("^(\\d{2})/(\\d{2})/(\\d{4})$"));
    // Surrounding spaces are accepted. A matching text with no such day, as 31/02/2023, gives an
    // invalid QDate and so is refused like any other text.
    const QRegularExpressionMatch m = formato.match(texto.trimmed());
    if (!m.hasMatch())
        return {};
    return QDate(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
}

QString Texto_Data(const QDate& data)
{
    if (!data.isValid())
        return {};
    // Zero-padded to four year digits, so Le_Data reads back any date written here.
    return QStringLiteral("%1/%2/%3")
        .arg(data.day(), 2, 10, QLatin1Char('0'))
        .arg(data.month(), 2, 10, QLatin1Char('0'))
        .arg(data.year(), 4, 10, QLatin1Char('0'));
}

Recusa_Datas Verifica_Datas(const QString& contrato, const QString& primeiro)
{
    const QDate c = Le_Data(contrato);
    if (!c.isValid())
        return {QStringLiteral("A data da contratação não é uma data válida. Informe-a no formato dd/mm/aaaa."),
                Campo_Data::Contrato};
    const QDate p = Le_Data(primeiro);
    if (!p.isValid())
        return {QStringLiteral("A data do 1º vencimento não é uma data válida. Informe-a no formato dd/mm/aaaa."),
                Campo_Data::Primeiro};
    // A first due date on the signing day itself is refused.
    if (p <= c)
        return {QStringLiteral("O 1º vencimento deve ser posterior à data da contratação."), Campo_Data::Primeiro};
    // The limit follows the missing-day rule: a contract on 29/02/2024 allows a first due date up
    // to 28/02/2025.
    if (p > c.addMonths(12))
        return {QStringLiteral("O 1º vencimento não pode ficar mais de 12 meses depois da data da contratação."),
                Campo_Data::Primeiro};
    return {};
}

} // namespace calc
