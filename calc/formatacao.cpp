#include "formatacao.h"

#include "definicoes.h"

#include <QLocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace calc {

namespace {

struct Mascara {
    int minInteiros = 0;   // "0"s before the point
    bool agrupa = false;   // a "," before the point
    int decimais = 0;      // "0"s after the point
    int opcionais = 0;     // "#"s after the point
};

Mascara le_mascara(const QString& mask)
{
    Mascara m;
    bool fracao = false;
    for (QChar c : mask) {
        if (c == u'.') {
            fracao = true;
        } else if (!fracao) {
            if (c == u'0')
                ++m.minInteiros;
            else if (c == u',')
                m.agrupa = true;
        } else {
            if (c == u'0')
                ++m.decimais;
            else if (c == u'#')
                ++m.opcionais;
        }
    }
    return m;
}

// The decimal digits of |value| rounded half away from zero to `casas`
// decimals: the integer digits (no leading zeros, possibly empty) and exactly
// `casas` fraction digits. Works on the value's 15 significant digits, the
// precision a double carries faithfully.
void digitos_arredondados(double value, int casas, std::string& inteiros, std::string& fracao)
{
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.14e", std::fabs(value));
    // buf = "d.dddddddddddddde±XX"
    std::string digitos = "0";  // a leading zero takes the carry of 9.99 -> 10.00
    digitos += buf[0];
    digitos.append(buf + 2, 14);
    const int expoente = std::atoi(std::strchr(buf, 'e') + 1);
    int ponto = expoente + 2;  // digits before the decimal point in `digitos`
    if (ponto < 1) {
        digitos.insert(0, static_cast<size_t>(1 - ponto), '0');
        ponto = 1;
    }
    const size_t corte = static_cast<size_t>(ponto + casas);
    if (digitos.size() <= corte)
        digitos.append(corte + 1 - digitos.size(), '0');
    if (digitos[corte] >= '5') {
        size_t k = corte;
        while (k-- > 0) {
            if (digitos[k] == '9') {
                digitos[k] = '0';
            } else {
                ++digitos[k];
                break;
            }
        }
    }
    digitos.resize(corte);
    inteiros = digitos.substr(0, static_cast<size_t>(ponto));
    inteiros.erase(0, inteiros.find_first_not_of('0'));  // all zeros -> empty
    fracao = digitos.substr(static_cast<size_t>(ponto));
}

QString mascara_com_decimais(const QString& base, int casas)
{
    QString mask = base;
    if (casas > 0)
        mask += QLatin1Char('.') + QString(casas, QLatin1Char('0'));
    return mask;
}

} // namespace

QString Formata_Numero(double value, const QString& mask)
{
    if (!std::isfinite(value))
        value = 0;
    const Mascara m = le_mascara(mask);
    std::string inteiros, fracao;
    digitos_arredondados(value, m.decimais + m.opcionais, inteiros, fracao);
    // Optional decimals are dropped when they are trailing zeros.
    while (static_cast<int>(fracao.size()) > m.decimais && fracao.back() == '0')
        fracao.pop_back();
    const bool zero = inteiros.empty() && fracao.find_first_not_of('0') == std::string::npos;
    if (static_cast<int>(inteiros.size()) < m.minInteiros)
        inteiros.insert(0, static_cast<size_t>(m.minInteiros) - inteiros.size(), '0');

    const QLocale locale;
    QString texto;
    if (value < 0 && !zero)
        texto += QLatin1Char('-');
    const int n = static_cast<int>(inteiros.size());
    for (int k = 0; k < n; ++k) {
        if (m.agrupa && k > 0 && (n - k) % 3 == 0)
            texto += locale.groupSeparator();
        texto += QLatin1Char(inteiros[static_cast<size_t>(k)]);
    }
    if (!fracao.empty()) {
        texto += locale.decimalPoint();
        texto += QLatin1String(fracao.data(), static_cast<qsizetype>(fracao.size()));
    }
    return texto;
}

QString Ret_VLR(double wValor)
{
    Formato_Valor_Cache = mascara_com_decimais(QStringLiteral("###,###,##0"), Precisao_Valores);
    return Moeda + QLatin1Char(' ') + Formata_Numero(wValor, Formato_Valor_Cache);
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
    const QString mask = meses % 12 == 0 ? QStringLiteral("#,##0") : QStringLiteral("#,##0.0");
    return QStringLiteral(" (") + Formata_Numero(meses / 12.0, mask) + QStringLiteral(" anos)");
}

} // namespace calc
