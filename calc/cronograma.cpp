#include "cronograma.h"

#include "centavos.h"

#include <algorithm>
#include <cmath>

namespace calc {

namespace {

double Reais(qint64 centavos) { return static_cast<double>(centavos) / 100; }

} // namespace

// The cap here is the loan itself, which no balance of these schedules
// ever exceeds.
std::vector<qint64> Extras_Por_Mes(std::span<const Amortizacao_Extra> extras, int n, qint64 teto)
{
    std::vector<qint64> porMes(static_cast<size_t>(n) + 1, 0);
    for (const Amortizacao_Extra& e : extras) {
        if (Verifica_Extra(e, n).recusada())
            continue;
        for (qint64 m = e.Mes; m <= n - 1; m += e.Cada) {
            qint64& soma = porMes[static_cast<size_t>(m)];
            soma = std::min(teto, soma + std::min(teto, e.Valor));
            if (e.Cada == 0)
                break;
        }
    }
    return porMes;
}

namespace {

Cronograma Cronograma_Price(const Emprestimo& emp, const std::vector<qint64>& extras, Modo_Extra modo)
{
    const int n = emp.Parcelas;
    // The balance is exact in cents; the interest product carries only the
    // error of a multiplication and a division.
    const double tolerancia = Tolerancia_Juros(2, Reais(emp.Valor), emp.Juros);

    Cronograma linhas;
    linhas.reserve(static_cast<size_t>(n));
    qint64 saldo = emp.Valor;
    qint64 parcela = Parcela_Price(saldo, n, emp.Juros);
    for (int k = 1; k <= n && saldo > 0; ++k) {
        const double produto = static_cast<double>(saldo) * emp.Juros / 100;
        const auto juros = static_cast<qint64>(Corta_Centavos(produto, tolerancia));
        // The last instalment pays what is left with its interest: at month
        // n, or earlier when the instalment already covers it.
        const bool ultima = k == n || parcela - juros >= saldo;
        const qint64 amortizacao = ultima ? saldo : parcela - juros;
        saldo -= amortizacao;

        const qint64 extra = std::min(extras[static_cast<size_t>(k)], saldo);
        saldo -= extra;
        if (extra > 0 && saldo > 0 && modo == Modo_Extra::Reduzir_Parcela)
            parcela = Parcela_Price(saldo, n - k, emp.Juros);

        linhas.push_back({k, Reais(juros + amortizacao), Reais(juros), Reais(amortizacao), Reais(extra), Reais(saldo)});
    }
    return linhas;
}

// The SAC schedule of `valor` (currency units; the calculator's PV need not
// be whole cents) with the extra payments of each month in cents.
Cronograma Cronograma_SAC(double valor, int n, double juros, const std::vector<qint64>& extras, Modo_Extra modo)
{
    // Every extra payment adds a subtraction, and a new amortisation a
    // division, to the running balance's rounding.
    const auto meses_com_extra = std::count_if(extras.begin(), extras.end(), [](qint64 e) { return e > 0; });
    const int operacoes = n + 2 * static_cast<int>(meses_com_extra);
    const double tolerancia = Tolerancia_Juros(operacoes, valor, juros);
    const double residuo = Residuo_Saldo(operacoes, valor);

    Cronograma linhas;
    linhas.reserve(static_cast<size_t>(n));
    double amortizacao = valor / n;
    double saldo = valor;
    for (int k = 1; k <= n && saldo > 0; ++k) {
        Linha_Cronograma l;
        l.Mes = k;
        l.Juros = Corta_Centavos(saldo * juros, tolerancia) / 100;
        if (k == n || saldo - amortizacao <= residuo) {
            // The last instalment pays what is left. A balance equal to the
            // amortisation up to rounding noise is that amortisation, as the
            // SAC calculator shows it.
            l.Amortizacao = std::fabs(saldo - amortizacao) <= residuo ? amortizacao : saldo;
            saldo = 0;
        } else {
            l.Amortizacao = amortizacao;
            saldo -= amortizacao;
        }
        l.Parcela = l.Juros + l.Amortizacao;

        const qint64 extra = static_cast<size_t>(k) < extras.size() ? extras[static_cast<size_t>(k)] : 0;
        if (saldo > 0 && extra > 0) {
            const double pedido = Reais(extra);
            // An amount that reaches the balance, up to rounding noise, pays it off.
            l.Extra = pedido >= saldo - residuo ? saldo : pedido;
            saldo = l.Extra == saldo ? 0 : saldo - l.Extra;
            if (saldo > 0 && modo == Modo_Extra::Reduzir_Parcela)
                amortizacao = saldo / (n - k);
        }
        l.Saldo = saldo;
        linhas.push_back(l);
    }
    return linhas;
}

} // namespace

bool Dentro_Do_Limite(const Emprestimo& e, qint64 seguro)
{
    if (e.Parcelas < 1 || e.Parcelas > kMaximo_Parcelas || e.Valor <= 0 || e.Valor > kLimite_Centavos || seguro < 0 ||
        seguro > kLimite_Centavos || !std::isfinite(e.Juros) || e.Juros < 0)
        return false;
    // No balance ever grows (an instalment never falls below its interest),
    // so no month's interest exceeds the amount times the rate, and the
    // amount plus n months of that interest and of the insurance bounds every
    // value and every sum of either schedule.
    const long double valor = static_cast<long double>(e.Valor);
    const long double mes = valor * static_cast<long double>(e.Juros) / 100 + static_cast<long double>(seguro);
    return valor + e.Parcelas * mes <= static_cast<long double>(kLimite_Centavos);
}

Cronograma Monta_Cronograma(Sistema sistema, const Emprestimo& emprestimo, std::span<const Amortizacao_Extra> extras,
                            Modo_Extra modo)
{
    if (!Dentro_Do_Limite(emprestimo))
        return {};
    const std::vector<qint64> porMes = Extras_Por_Mes(extras, emprestimo.Parcelas, emprestimo.Valor);
    return sistema == Sistema::Price
               ? Cronograma_Price(emprestimo, porMes, modo)
               : Cronograma_SAC(Reais(emprestimo.Valor), emprestimo.Parcelas, emprestimo.Juros, porMes, modo);
}

Cronograma Monta_Cronograma_SAC(double valor, int parcelas, double juros_percentual)
{
    if (parcelas < 1 || !(valor > 0))
        return {};
    return Cronograma_SAC(valor, parcelas, juros_percentual, {}, Modo_Extra::Reduzir_Prazo);
}

bool Extra_Aplicada(const Cronograma& cronograma, const Amortizacao_Extra& extra)
{
    const auto fim = static_cast<int>(cronograma.size());
    if (extra.Mes < 1 || extra.Mes > fim || extra.Valor <= 0 || extra.Cada < 0)
        return false;
    // In the schedule's last month only a payment that paid it off was made.
    return extra.Mes < fim || cronograma.back().Extra > 0;
}

Economia Calcula_Economia(const Cronograma& com_extras, const Cronograma& sem_extras)
{
    // Interest is whole cents in both systems: summed as integers, exactly.
    auto juros_centavos = [](const Cronograma& c) {
        qint64 soma = 0;
        for (const Linha_Cronograma& l : c)
            soma += std::llround(l.Juros * 100);
        return soma;
    };

    Economia e;
    e.Parcelas_Pagas = static_cast<int>(com_extras.size());
    e.Meses_a_Menos = static_cast<int>(sem_extras.size()) - e.Parcelas_Pagas;
    e.Juros_Economizados = Reais(juros_centavos(sem_extras) - juros_centavos(com_extras));

    int primeiro = -1, ultimo = -1;
    for (size_t k = 0; k < com_extras.size(); ++k) {
        if (com_extras[k].Extra > 0) {
            e.Total_Extras += com_extras[k].Extra;
            if (primeiro < 0)
                primeiro = static_cast<int>(k);
            ultimo = static_cast<int>(k);
        }
    }
    const auto apos_primeira = static_cast<size_t>(primeiro + 1);
    if (primeiro >= 0 && apos_primeira < com_extras.size()) {
        e.Mes_Apos_Primeira = com_extras[apos_primeira].Mes;
        e.Parcela_Apos_Primeira = com_extras[apos_primeira].Parcela;
    }
    // Every schedule ends on a zero balance, so a payment in its last row
    // is the one that paid it off.
    e.Quitado_Por_Extra = !com_extras.empty() && com_extras.back().Extra > 0;
    const auto seguinte = static_cast<size_t>(ultimo + 1);
    if (ultimo >= 0 && seguinte < com_extras.size()) {
        e.Mes_Nova_Parcela = com_extras[seguinte].Mes;
        e.Nova_Parcela = com_extras[seguinte].Parcela;
        if (seguinte < sem_extras.size())
            e.Parcela_Anterior = sem_extras[seguinte].Parcela;
    }
    return e;
}

Recusa_Extra Verifica_Extra(const Amortizacao_Extra& extra, int parcelas)
{
    if (parcelas < 2)
        return {QStringLiteral("Com uma única parcela não há mês em que caiba uma amortização extraordinária."),
                Campo_Extra::Mes};
    if (extra.Mes < 1 || extra.Mes > parcelas - 1)
        return {QStringLiteral("O mês da amortização extraordinária deve estar entre 1 e %1.").arg(parcelas - 1),
                Campo_Extra::Mes};
    if (extra.Valor <= 0)
        return {QStringLiteral("O valor da amortização extraordinária deve ser maior que zero."), Campo_Extra::Valor};
    if (extra.Cada < 0)
        return {QStringLiteral("A repetição deve ser 0 (uma vez só) ou o número de meses entre um pagamento e o "
                               "seguinte."),
                Campo_Extra::Cada};
    return {};
}

} // namespace calc
