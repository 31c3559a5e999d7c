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

// A system's fields of one month: instalment, interest, amortisation, the
// extra payment when the comparison has them (empty in a month without one),
// the monthly insurance when there is one, and the balance; all empty once
// the system has ended. Row 0 (`zero`) has only its interest and balance.
void sistema(QString& linha, const std::optional<calc::MesComparado::Sistema>& s, bool extras, bool seguro,
             bool zero)
{
    if (!s) {
        linha += QString(4 + int(extras) + int(seguro), QLatin1Char(';'));
        return;
    }
    linha += QLatin1Char(';');
    if (!zero)
        numero(linha, s->Parcela);
    linha += QLatin1Char(';');
    numero(linha, s->Juros);
    linha += QLatin1Char(';');
    if (!zero)
        numero(linha, s->Amortizacao);
    if (extras) {
        linha += QLatin1Char(';');
        if (s->Extra > 0)
            numero(linha, s->Extra);
    }
    if (seguro) {
        linha += QLatin1Char(';');
        if (!zero)
            numero(linha, s->Seguro);
    }
    linha += QLatin1Char(';');
    numero(linha, s->Saldo_Devedor);
}

} // namespace

QString Nome_Csv_Comparacao() { return QStringLiteral("Comparacao_Price_SAC.csv"); }

QByteArray Csv_Comparacao(const calc::Comparacao& c)
{
    QString texto;
    texto.reserve(64 * (c.Meses() + 2));
    texto += QChar(0xFEFF);
    const bool extras = !c.extras.empty();
    const bool seguro = c.Com_Seguro();
    texto += calc::Colunas_Tabela(extras, seguro).join(QLatin1Char(';')) + QStringLiteral("\r\n");
    for (int k = c.Primeira_Linha(); k <= c.Meses(); ++k) {
        const calc::MesComparado m = calc::Mes_Comparado(c, k);
        texto += calc::Texto_Numero(k) + QLatin1Char(';') + calc::Texto_Data(m.Vencimento);
        sistema(texto, m.price, extras, seguro, k == 0);
        sistema(texto, m.sac, extras, seguro, k == 0);
        texto += QStringLiteral("\r\n");
    }
    return texto.toUtf8();
}

} // namespace report
