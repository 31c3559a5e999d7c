#include "report/csv_imovel.h"

#include "calc/imovel_resumo.h"

#include <algorithm>

namespace report {

namespace {

// Whole cents written exactly: two decimals, decimal comma, no grouping.
QString centavos(qint64 valor)
{
    const qint64 absoluto = valor < 0 ? -valor : valor;
    return (valor < 0 ? QStringLiteral("-") : QString()) + QString::number(absoluto / 100) + QLatin1Char(',') +
           QStringLiteral("%1").arg(absoluto % 100, 2, 10, QLatin1Char('0'));
}

// The schedule's columns the CSV repeats for each system: all but the
// month's number and its due date, which the two systems share.
std::vector<calc::Coluna_Imovel> colunas_sistema(bool extras)
{
    std::vector<calc::Coluna_Imovel> c = calc::Colunas_Imovel(extras);
    std::erase_if(c, [](calc::Coluna_Imovel x) {
        return x == calc::Coluna_Imovel::Numero || x == calc::Coluna_Imovel::Vencimento;
    });
    return c;
}

} // namespace

QString Nome_Csv_Imovel() { return QStringLiteral("Financiamento_Imobiliario.csv"); }

QByteArray Csv_Imovel(const calc::Financiamento_Imovel& f)
{
    const std::vector<calc::Coluna_Imovel> colunas = colunas_sistema(f.Com_Extras());
    const std::size_t meses = std::max(f.price.size(), f.sac.size());
    QString texto;
    texto.reserve(static_cast<qsizetype>(160 * (meses + 2)));
    texto += QChar(0xFEFF);
    texto += calc::Titulo_Coluna(calc::Coluna_Imovel::Numero) + QLatin1Char(';') +
             calc::Titulo_Coluna(calc::Coluna_Imovel::Vencimento);
    for (const QString sistema : {QStringLiteral("Price"), QStringLiteral("SAC")})
        for (calc::Coluna_Imovel c : colunas)
            texto += QLatin1Char(';') + calc::Titulo_Coluna(c) + QLatin1Char(' ') + sistema;
    texto += QStringLiteral("\r\n");
    for (std::size_t k = 0; k < meses; ++k) {
        const calc::Linha_Imovel& uma = k < f.price.size() ? f.price[k] : f.sac[k];
        texto += QString::number(k + 1) + QLatin1Char(';') + uma.Vencimento.toString(QStringLiteral("dd/MM/yyyy"));
        for (const calc::Cronograma_Imovel* linhas : {&f.price, &f.sac}) {
            for (calc::Coluna_Imovel c : colunas) {
                texto += QLatin1Char(';');
                if (k >= linhas->size())
                    continue; // ended
                const qint64 v = calc::Valor_Coluna((*linhas)[k], c).toLongLong();
                if (c != calc::Coluna_Imovel::Extra || v > 0)
                    texto += centavos(v);
            }
        }
        texto += QStringLiteral("\r\n");
    }
    return texto.toUtf8();
}

} // namespace report
