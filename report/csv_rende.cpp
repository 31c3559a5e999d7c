#include "report/csv_rende.h"

#include "sheet/numfmt/numfmt.h"

#include <QStringList>

namespace report {

namespace {

// Cents as two decimals with the decimal comma and no grouping.
void valor(QString& linha, qint64 centavos)
{
    static const sheet::numfmt::Separators separadores(u',', u'.');
    linha += QLatin1Char(';');
    linha += sheet::numfmt::text(QStringLiteral("0.00"), static_cast<double>(centavos) / 100, separadores);
}

} // namespace

QString Nome_Csv_Rende() { return QStringLiteral("Quanto_rende.csv"); }

QByteArray Csv_Rende(const calc::Resultado_Rende& r)
{
    QString texto;
    texto += QChar(0xFEFF);
    QStringList titulos{QStringLiteral("Nº"), QStringLiteral("Data"), QStringLiteral("Depositado")};
    for (const calc::Resultado_Produto& p : r.Produtos) {
        const QString nome = calc::Descricao_Produto(p.Produto);
        for (const char* coluna : {"Bruto", "IOF", "IR", "Líquido"})
            titulos << QStringLiteral("%1 - %2").arg(QString::fromUtf8(coluna), nome);
    }
    texto += titulos.join(QLatin1Char(';')) + QStringLiteral("\r\n");
    if (r.Produtos.empty())
        return texto.toUtf8();
    // Every product has its rows on the same dates of the plan.
    const std::size_t meses = r.Produtos.front().Meses.size();
    for (std::size_t k = 0; k < meses; ++k) {
        const calc::Mes_Rende& m = r.Produtos.front().Meses[k];
        texto += QString::number(k + 1) + QLatin1Char(';') + m.Data.toString(QStringLiteral("dd/MM/yyyy"));
        valor(texto, m.Depositado);
        for (const calc::Resultado_Produto& p : r.Produtos) {
            const calc::Mes_Rende& mp = p.Meses[k];
            for (qint64 v : {mp.Bruto, mp.IOF, mp.IR, mp.Liquido})
                valor(texto, v);
        }
        texto += QStringLiteral("\r\n");
    }
    return texto.toUtf8();
}

} // namespace report
