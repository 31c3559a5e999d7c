/*
 * Builds the money and percentage masks from the precision settings and keeps each in its cache
 * global. It formats through sheet::numfmt with the locale's separators, falling back to fixed
 * defaults when the locale gives none.
 */
#include "formatacao.h"

#include "definicoes.h"
#include "sheet/numfmt/numfmt.h"

#include <QLocale>

#include <cmath>

namespace calc {

namespace {

QString mascara_com_decimais(const QString& base, int casas)
{
    QString mask = base;
    // With 0 decimals the mask gets no point, so the value shows as a whole number. Two decimals
    // give "###,###,##0.00".
    if (casas > 0)
        mask += QLatin1Char('.') + QString(casas, QLatin1Char('0'));
    return mask;
}

// When the locale reports an empty separator, the fixed default is used: ',' for decimals and '.'
// for grouping.
QChar primeiro(const QString& s, QChar padrao) { return s.isEmpty() ? padrao : s.front(); }

} // namespace

sheet::numfmt::Separators Separadores_Regionais()
{
    const QLocale locale;
    return {primeiro(locale.decimalPoint(), u','), primeiro(locale.groupSeparator(), u'.')};
}

QString Formata_Numero(double value, const QString& mask)
{
    return sheet::numfmt::text(mask, value, Separadores_Regionais());
}

QString Ret_VLR(double wValor)
{
    // Beyond the largest double (about 1,8 × 10³⁰⁸): say so instead of a
    // number no one could read.
    if (std::isinf(wValor))
        return wValor > 0 ? QStringLiteral("mais de ") + Moeda + QStringLiteral(" 10³⁰⁸")
                          : QStringLiteral("menos de ") + Moeda + QStringLiteral(" -10³⁰⁸");
    return Moeda + QLatin1Char(' ') + Ret_Valor_Sem_Moeda(wValor);
}

QString Ret_Valor_Sem_Moeda(double wValor)
{
    // An infinite value is handed to Ret_VLR, so in that case this text carries the currency too.
    if (std::isinf(wValor))
        return Ret_VLR(wValor);
    Formato_Valor_Cache = mascara_com_decimais(QStringLiteral("###,###,##0"), Precisao_Valores);
    return Formata_Numero(wValor, Formato_Valor_Cache);
}

QString Ret_PER(double wValor)
{
    Formato_Percentual_Cache = mascara_com_decimais(QStringLiteral("##0"), Precisao_Percentuais);
    return Formata_Numero(wValor, Formato_Percentual_Cache) + QLatin1Char('%');
}

QString Texto_Anos(int meses)
{
    if (meses < 12)
        return {};
    if (meses == 12)
        return QStringLiteral(" (1 ano)");
    // Whole years drop the decimal. E.g. 18 months is 1.5 years and shows as " (1,5 anos)", while
    // 24 months shows as " (2 anos)".
    const QString mask = meses % 12 == 0 ? QStringLiteral("#,##0") : QStringLiteral("#,##0.0");
    return QStringLiteral(" (") + Formata_Numero(meses / 12.0, mask) + QStringLiteral(" anos)");
}

} // namespace calc
