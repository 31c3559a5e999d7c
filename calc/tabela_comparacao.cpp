/*
 * Builds the comparison table from a Comparacao. Colunas_Tabela fixes the columns, the same data
 * for each system. Meses_Tabela lists the months, and Celula reads a month's line from the
 * matching schedule, or the carência summary for row 0. Callers pair every column with every
 * listed month. A month outside a system's schedule never fails: it gives an empty cell, or the
 * not-applied text in the extra column.
 */
#include "tabela_comparacao.h"

#include <algorithm>

namespace calc {

namespace {

// A payment of `c.extras` not made in `sistema` whose month is `mes`.
bool Nao_Aplicada_No_Mes(const Comparacao& c, Sistema sistema, int mes)
{
    // Only the indices that both lists cover are read, so extras beyond a shorter flag list are
    // never reported as not made.
    const std::vector<bool>& aplicadas = sistema == Sistema::Price ? c.aplicada_price : c.aplicada_sac;
    for (size_t k = 0; k < c.extras.size() && k < aplicadas.size(); ++k)
        if (!aplicadas[k] && c.extras[k].Mes == mes)
            return true;
    return false;
}

Celula_Tabela Dinheiro(double valor) { return {Celula_Tabela::Tipo::Dinheiro, valor, {}}; }

} // namespace

std::vector<Coluna_Tabela> Colunas_Tabela(const Comparacao& c)
{
    std::vector<Coluna_Tabela> colunas;
    colunas.push_back({Dado_Coluna::Mes, Sistema::Price, QStringLiteral("Nº"), QStringLiteral("Nº"),
                       QStringLiteral("Numero")});
    colunas.push_back({Dado_Coluna::Vencimento, Sistema::Price, QStringLiteral("Vencimento"),
                       QStringLiteral("Vencimento"), QStringLiteral("Vencimento")});
    // Optional columns carry their condition here, so both systems get the same set of columns in
    // the same order.
    struct Dado {
        Dado_Coluna dado;
        QString rotulo, campo;
        bool mostra;
    };
    const Dado dados[] = {
        {Dado_Coluna::Parcela, QStringLiteral("Parcela"), QStringLiteral("Parcela"), true},
        {Dado_Coluna::Juros, QStringLiteral("Juros"), QStringLiteral("Juros"), true},
        {Dado_Coluna::Amortizacao, QStringLiteral("Amortização"), QStringLiteral("Amortizacao"), true},
        {Dado_Coluna::Extra, QStringLiteral("Extra"), QStringLiteral("Extra"), !c.extras.empty()},
        {Dado_Coluna::Seguro, QStringLiteral("Seguro"), QStringLiteral("Seguro"), c.Com_Seguro()},
        {Dado_Coluna::Saldo, QStringLiteral("Saldo devedor"), QStringLiteral("Saldo"), true},
    };
    // All Price columns come before the SAC ones. The field joins system and data, as in
    // "SAC_Saldo", and the title joins label and system, as in "Saldo devedor SAC".
    for (const auto& [sistema, nome] : {std::pair{Sistema::Price, QStringLiteral("Price")},
                                        std::pair{Sistema::SAC, QStringLiteral("SAC")}}) {
        for (const Dado& d : dados)
            if (d.mostra)
                colunas.push_back({d.dado, sistema, d.rotulo + QLatin1Char(' ') + nome, d.rotulo,
                                   nome + QLatin1Char('_') + d.campo});
    }
    return colunas;
}

std::vector<int> Meses_Tabela(const Comparacao& c)
{
    const int meses = c.Meses();
    std::vector<int> linhas;
    // The extra slot leaves room for row 0.
    linhas.reserve(static_cast<size_t>(meses) + 1);
    // Primeira_Linha decides whether row 0 leads; c.Meses() is the last month of the longer
    // schedule.
    for (int k = c.Primeira_Linha(); k <= meses; ++k)
        linhas.push_back(k);
    std::vector<int> depois;
    // A late month gets a row if either system failed to make the payment. With both schedules
    // ending at 360 and an extra asked for month 400, row 400 is added.
    for (size_t k = 0; k < c.extras.size(); ++k) {
        const bool nao_feita = (k < c.aplicada_price.size() && !c.aplicada_price[k]) ||
                               (k < c.aplicada_sac.size() && !c.aplicada_sac[k]);
        if (nao_feita && c.extras[k].Mes > meses)
            depois.push_back(c.extras[k].Mes);
    }
    // Sorting and removing duplicates make two late extras in the same month one row, in month
    // order.
    std::sort(depois.begin(), depois.end());
    depois.erase(std::unique(depois.begin(), depois.end()), depois.end());
    linhas.insert(linhas.end(), depois.begin(), depois.end());
    return linhas;
}

Celula_Tabela Celula(const Comparacao& c, const Coluna_Tabela& coluna, int mes)
{
    if (coluna.dado == Dado_Coluna::Mes)
        return mes == 0 ? Celula_Tabela{Celula_Tabela::Tipo::Texto, 0, Texto_Numero(0)}
                        : Celula_Tabela{Celula_Tabela::Tipo::Numero, static_cast<double>(mes), {}};
    if (coluna.dado == Dado_Coluna::Vencimento) {
        // A comparison without dates leaves the whole due-date column empty.
        if (!c.datas)
            return {};
        return {Celula_Tabela::Tipo::Data, 0, Texto_Data(Vencimento(*c.datas, mes))};
    }
    if (mes == 0) {
        // Row 0 pays nothing: the interest of the days before the schedule
        // starts and the balance it leaves.
        if (!c.Linha_Zero())
            return {};
        const ResumoSistema& r = coluna.sistema == Sistema::Price ? c.resumo_price : c.resumo_sac;
        if (coluna.dado == Dado_Coluna::Juros)
            return Dinheiro(r.Juros_Carencia);
        if (coluna.dado == Dado_Coluna::Saldo)
            return Dinheiro(r.Saldo_Inicial);
        return {};
    }
    const Cronograma& t = coluna.sistema == Sistema::Price ? c.price : c.sac;
    const auto k = static_cast<size_t>(mes - 1);
    // The mes < 1 test also keeps a negative month from wrapping into a huge index. Past the end
    // of this system's schedule, only the extra column can still show something.
    if (mes < 1 || k >= t.size()) {
        if (coluna.dado == Dado_Coluna::Extra && Nao_Aplicada_No_Mes(c, coluna.sistema, mes))
            return {Celula_Tabela::Tipo::Texto, 0, Texto_Nao_Aplicada()};
        return {};
    }
    const Linha_Cronograma& l = t[k];
    switch (coluna.dado) {
    case Dado_Coluna::Parcela: return Dinheiro(l.Parcela);
    case Dado_Coluna::Juros: return Dinheiro(l.Juros);
    case Dado_Coluna::Amortizacao: return Dinheiro(l.Amortizacao);
    // The same insurance appears in every row. It is held as an integer and divided by 100 here,
    // while the schedule's amounts are already doubles.
    case Dado_Coluna::Seguro: return Dinheiro(static_cast<double>(c.custos.Seguro) / 100);
    case Dado_Coluna::Saldo: return Dinheiro(l.Saldo);
    case Dado_Coluna::Extra:
        // A payment made shows its amount; otherwise the month may still hold a payment that this
        // system did not make.
        if (l.Extra > 0)
            return Dinheiro(l.Extra);
        if (Nao_Aplicada_No_Mes(c, coluna.sistema, mes))
            return {Celula_Tabela::Tipo::Texto, 0, Texto_Nao_Aplicada()};
        return {};
    // Listed so the switch names every enumerator; both cases were answered before the switch.
    case Dado_Coluna::Mes:
    case Dado_Coluna::Vencimento: break;
    }
    return {};
}

} // namespace calc
