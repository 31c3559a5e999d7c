#include "report/csv_comparacao.h"

#include "sheet/numfmt/numfmt.h"

namespace report {

namespace {

// Two decimals, decimal comma, no grouping, rounded as the screen rounds.
void numero(QString& linha, double valor)
{
    static const sheet::numfmt::Separators separadores(u',', u'.');
    linha += sheet::numfmt::text(QStringLiteral("0.00"), valor, separadores);
}

void sistema(QString& linha, const std::optional<calc::MesComparado::Sistema>& s)
{
    if (!s) {
        linha += QStringLiteral(";;;;");
        return;
    }
    for (double v : {s->Parcela, s->Juros, s->Amortizacao, s->Saldo_Devedor}) {
        linha += QLatin1Char(';');
        numero(linha, v);
    }
}

} // namespace

QString Nome_Csv_Comparacao() { return QStringLiteral("Comparacao_Price_SAC.csv"); }

QByteArray Csv_Comparacao(const calc::Comparacao& c)
{
    QString texto;
    texto.reserve(64 * (c.Meses() + 2));
    texto += QChar(0xFEFF);
    texto += calc::Colunas_Tabela().join(QLatin1Char(';')) + QStringLiteral("\r\n");
    for (int k = 1; k <= c.Meses(); ++k) {
        const calc::MesComparado m = calc::Mes_Comparado(c, k);
        texto += QString::number(k);
        sistema(texto, m.price);
        sistema(texto, m.sac);
        texto += QStringLiteral("\r\n");
    }
    return texto.toUtf8();
}

} // namespace report
