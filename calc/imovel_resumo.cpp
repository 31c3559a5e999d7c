/*
 * Turns a computed house loan into what is shown: summary rows that pair the Price and SAC results
 * field by field, a sentence on whether the income is enough for each system, and a schedule's
 * columns with their titles and the value of each in a row. Amounts stay in cents and are divided
 * by 100 only here, for display.
 */
#include "imovel_resumo.h"

#include "formatacao.h"

namespace calc {

namespace {

// Cents to reais for display: 12345 cents becomes 123.45.
double Reais(qint64 centavos) { return static_cast<double>(centavos) / 100; }

// One system's part of the income sentence.
QString Texto_Sistema(const QString& nome, const Resumo_Imovel& r)
{
    // There are three cases: the income is enough; it is not and nothing can be financed; or it is
    // not and a smaller amount fits.
    if (r.Renda_Suficiente)
        return QStringLiteral("%1: a renda é suficiente; o primeiro encargo é de %2.").arg(nome, Ret_VLR(Reais(r.Primeiro_Encargo)));
    if (r.Valor_Maximo == 0)
        return QStringLiteral("%1: a renda não é suficiente; o primeiro encargo, de %2, pede uma renda de %3, e com a "
                              "renda informada nenhum valor pode ser financiado.")
            .arg(nome, Ret_VLR(Reais(r.Primeiro_Encargo)), Ret_VLR(Reais(r.Renda_Minima)));
    return QStringLiteral("%1: a renda não é suficiente; o primeiro encargo, de %2, pede uma renda de %3, e com a "
                          "renda informada o valor máximo financiável é %4.")
        .arg(nome, Ret_VLR(Reais(r.Primeiro_Encargo)), Ret_VLR(Reais(r.Renda_Minima)), Ret_VLR(Reais(r.Valor_Maximo)));
}

} // namespace

std::vector<LinhaResumo> Linhas_Resumo_Imovel(const Financiamento_Imovel& f)
{
    using T = LinhaResumo::Tipo;
    const Resumo_Imovel& p = f.resumo_price;
    const Resumo_Imovel& s = f.resumo_sac;
    // Builds a money row by reading the same cents field from the Price and the SAC summaries
    // through a member pointer, so each label names its field once.
    auto dinheiro = [&](const char* rotulo, qint64 Resumo_Imovel::*campo) {
        return LinhaResumo{QString::fromUtf8(rotulo), T::Dinheiro, Reais(p.*campo), Reais(s.*campo), {}, {}};
    };
    // The rows appear in this order; the two CET rows are already percentages and skip the
    // conversion from cents.
    return {
        dinheiro("Valor financiado", &Resumo_Imovel::Valor_Financiado),
        dinheiro("Primeiro encargo", &Resumo_Imovel::Primeiro_Encargo),
        dinheiro("Último encargo", &Resumo_Imovel::Ultimo_Encargo),
        dinheiro("Total de juros", &Resumo_Imovel::Total_Juros),
        dinheiro("Total de correção (TR)", &Resumo_Imovel::Total_Correcao),
        dinheiro("Total de seguros e taxas", &Resumo_Imovel::Total_Seguros_Taxas),
        dinheiro("Total pago", &Resumo_Imovel::Total_Pago),
        {QStringLiteral("CET ao mês"), T::Percentual, p.CET_Mensal, s.CET_Mensal, {}, {}},
        {QStringLiteral("CET ao ano"), T::Percentual, p.CET_Anual, s.CET_Anual, {}, {}},
        dinheiro("Renda mínima", &Resumo_Imovel::Renda_Minima),
        dinheiro("Valor máximo financiável", &Resumo_Imovel::Valor_Maximo),
    };
}

QString Texto_Renda_Imovel(const Financiamento_Imovel& f)
{
    const QString limite = QStringLiteral("Com a renda de %1 e até %2 dela comprometidos, o encargo mensal pode "
                                          "chegar a %3. ")
                               .arg(Ret_VLR(Reais(f.dados.Renda)), Ret_PER(f.dados.Comprometimento),
                                    Ret_VLR(Reais(f.Limite_Encargo)));
    // The limit sentence comes first, then Price, then SAC, joined by single spaces.
    return limite + Texto_Sistema(QStringLiteral("Price"), f.resumo_price) + QLatin1Char(' ') +
           Texto_Sistema(QStringLiteral("SAC"), f.resumo_sac);
}

std::vector<Coluna_Imovel> Colunas_Imovel(bool extras)
{
    using C = Coluna_Imovel;
    std::vector<C> colunas = {C::Numero, C::Vencimento, C::Correcao, C::Juros, C::Amortizacao, C::Parcela,
                              C::MIP,    C::DFI,        C::Taxa_Adm, C::Encargo};
    // Extra is added only when there are extra payments, and always just before Saldo, which stays
    // last.
    if (extras)
        colunas.push_back(C::Extra);
    colunas.push_back(C::Saldo);
    return colunas;
}

QString Titulo_Coluna(Coluna_Imovel coluna)
{
    switch (coluna) {
    case Coluna_Imovel::Numero: return QStringLiteral("Nº");
    case Coluna_Imovel::Vencimento: return QStringLiteral("Vencimento");
    case Coluna_Imovel::Correcao: return QStringLiteral("Correção");
    case Coluna_Imovel::Juros: return QStringLiteral("Juros");
    case Coluna_Imovel::Amortizacao: return QStringLiteral("Amortização");
    case Coluna_Imovel::Parcela: return QStringLiteral("Parcela");
    case Coluna_Imovel::MIP: return QStringLiteral("MIP");
    case Coluna_Imovel::DFI: return QStringLiteral("DFI");
    case Coluna_Imovel::Taxa_Adm: return QStringLiteral("Taxa adm.");
    case Coluna_Imovel::Encargo: return QStringLiteral("Encargo");
    case Coluna_Imovel::Extra: return QStringLiteral("Amortização extra");
    case Coluna_Imovel::Saldo: return QStringLiteral("Saldo devedor");
    }
    // Every enumerator returns inside the switch; this empty title is reached only for a value
    // outside the enumeration.
    return {};
}

QVariant Valor_Coluna(const Linha_Imovel& l, Coluna_Imovel coluna)
{
    switch (coluna) {
    // Each case returns the row's field unchanged, leaving formatting to the caller.
    case Coluna_Imovel::Numero: return l.Numero;
    case Coluna_Imovel::Vencimento: return l.Vencimento;
    case Coluna_Imovel::Correcao: return l.Correcao;
    case Coluna_Imovel::Juros: return l.Juros;
    case Coluna_Imovel::Amortizacao: return l.Amortizacao;
    case Coluna_Imovel::Parcela: return l.Parcela;
    case Coluna_Imovel::MIP: return l.MIP;
    case Coluna_Imovel::DFI: return l.DFI;
    case Coluna_Imovel::Taxa_Adm: return l.Taxa_Adm;
    case Coluna_Imovel::Encargo: return l.Encargo;
    case Coluna_Imovel::Extra: return l.Extra;
    case Coluna_Imovel::Saldo: return l.Saldo;
    }
    // A value outside the enumeration gives an invalid QVariant.
    return {};
}

} // namespace calc
