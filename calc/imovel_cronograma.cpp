#include "imovel_cronograma.h"

#include "centavos.h"
#include "imovel_datas.h"
#include "vencimentos.h"
#include "imovel_limites.h"
#include "price.h"

#include <algorithm>

namespace calc {

namespace {

// The rates of a request, as the months use them.
struct Regras {
    Sistema sistema = Sistema::Price;
    int n = 0;
    double juros = 0;  // percent a month
    double tr = 0;     // percent a month
    double mip = 0;    // percent a month
    qint64 dfi = 0;    // cents, the same every month
    qint64 taxa = 0;   // cents
};

std::optional<Regras> Le_Regras(Sistema sistema, const Dados_Imovel& d)
{
    Regras r{sistema, d.Prazo, Juros_Mensal_Imovel(d.Juros_Anual), d.TR, d.MIP, 0, d.Taxa_Adm};
    const double dfi = static_cast<double>(d.Imovel) * d.DFI / 100;
    if (!Cabe_Centavos(dfi) || !Cabe_Centavos(static_cast<double>(d.Taxa_Adm)))
        return std::nullopt;
    r.dfi = Arredonda_Centavos(dfi);
    return r;
}

// `centavos` rounded half up, or nullopt out of range.
std::optional<qint64> Meio_Acima(double centavos)
{
    if (!Cabe_Centavos(centavos))
        return std::nullopt;
    return Arredonda_Centavos(centavos);
}

// Steps 1–3 and 5 of one month, from the balance `saldo` with `restantes`
// months left (1 in the last month). Fills everything but the extra payment,
// the balance and the date.
std::optional<Linha_Imovel> Mes(const Regras& r, qint64 saldo, int restantes)
{
    Linha_Imovel l;
    const std::optional<qint64> correcao = Meio_Acima(static_cast<double>(saldo) * r.tr / 100);
    if (!correcao)
        return std::nullopt;
    l.Correcao = *correcao;
    const qint64 corrigido = saldo + l.Correcao;  // both below 10^15
    const double base = static_cast<double>(corrigido);
    // The largest instalment of any term, S'·(1 + i), bounds everything
    // step 3 computes.
    if (!Cabe_Centavos(base * (1 + r.juros / 100)))
        return std::nullopt;
    l.Juros = static_cast<qint64>(Corta_Centavos(base * r.juros / 100, Tolerancia_Juros(2, base / 100, r.juros)));

    if (restantes <= 1) {
        l.Amortizacao = corrigido;
    } else if (r.sistema == Sistema::SAC) {
        // S' / m half up, exactly: floor((2·S' + m) / (2·m)).
        l.Amortizacao = std::min(corrigido, (2 * corrigido + restantes) / (2 * static_cast<qint64>(restantes)));
    } else {
        const qint64 parcela = Parcela_Price(corrigido, restantes, r.juros);
        l.Amortizacao = std::clamp<qint64>(parcela - l.Juros, 0, corrigido);
    }
    l.Parcela = l.Juros + l.Amortizacao;

    const std::optional<qint64> mip = Meio_Acima(base * r.mip / 100);
    if (!mip)
        return std::nullopt;
    l.MIP = *mip;
    l.DFI = r.dfi;
    l.Taxa_Adm = r.taxa;
    // Each term is below 10^15 · 2: the sum cannot overflow, checked anyway.
    if (__builtin_add_overflow(l.Parcela, l.MIP, &l.Encargo) || __builtin_add_overflow(l.Encargo, l.DFI, &l.Encargo) ||
        __builtin_add_overflow(l.Encargo, l.Taxa_Adm, &l.Encargo))
        return std::nullopt;
    l.Saldo = corrigido - l.Amortizacao;
    return l;
}

// Shortening the term after an extra payment: the fewest months, at most
// `maximo`, whose instalment on `saldo` is not above `referencia` (SAC: the
// amortisation; Price: the instalment).
int Meses_Restantes(const Regras& r, qint64 saldo, qint64 referencia, int maximo)
{
    if (r.sistema == Sistema::SAC) {
        // (S / m rounded half up) <= A  <=>  m > 2S / (2A + 1).
        const qint64 m = 2 * saldo / (2 * referencia + 1) + 1;
        return static_cast<int>(std::min<qint64>(m, maximo));
    }
    // The Price instalment falls as the months grow.
    int lo = 1;
    int hi = maximo;
    while (lo < hi) {
        const int meio = lo + (hi - lo) / 2;
        if (Parcela_Price(saldo, meio, r.juros) <= referencia)
            hi = meio;
        else
            lo = meio + 1;
    }
    return lo;
}

} // namespace

std::optional<Cronograma_Imovel> Monta_Cronograma_Imovel(Sistema sistema, const Dados_Imovel& dados)
{
    return Monta_Cronograma_Imovel(sistema, dados, Valor_Financiado_Imovel(dados));
}

std::optional<Cronograma_Imovel> Monta_Cronograma_Imovel(Sistema sistema, const Dados_Imovel& dados, qint64 valor)
{
    const std::optional<Regras> regras = Le_Regras(sistema, dados);
    if (!regras || dados.Prazo < 1 || valor <= 0 || !Cabe_Centavos(static_cast<double>(valor)))
        return std::nullopt;
    const Regras& r = *regras;
    // A month's payments stop at the range's limit, above any balance.
    const std::vector<qint64> extras =
        Extras_Por_Mes(dados.Extras, r.n, static_cast<qint64>(kLimite_Centavos_Imovel));

    Cronograma_Imovel linhas;
    linhas.reserve(static_cast<size_t>(r.n));
    qint64 saldo = valor;
    int ultimo = r.n;  // N
    for (int k = 1; k <= ultimo && saldo > 0; ++k) {
        std::optional<Linha_Imovel> l = Mes(r, saldo, ultimo - k + 1);
        if (!l)
            return std::nullopt;
        l->Numero = k;
        l->Vencimento = Vencimento(Datas_Contrato{dados.Contrato, dados.Primeiro_Vencimento}, k);
        if (l->Saldo > 0 && k < ultimo) {
            l->Extra = std::min(extras[static_cast<size_t>(k)], l->Saldo);
            l->Saldo -= l->Extra;
            if (l->Extra > 0 && l->Saldo > 0 && dados.Modo == Modo_Extra::Reduzir_Prazo) {
                const qint64 referencia = sistema == Sistema::SAC ? l->Amortizacao : l->Parcela;
                ultimo = k + Meses_Restantes(r, l->Saldo, referencia, ultimo - k);
            }
        }
        saldo = l->Saldo;
        linhas.push_back(*l);
    }
    return linhas;
}

std::optional<qint64> Primeiro_Encargo_Imovel(Sistema sistema, const Dados_Imovel& dados, qint64 valor)
{
    const std::optional<Regras> regras = Le_Regras(sistema, dados);
    if (!regras || dados.Prazo < 1 || valor < 0 || !Cabe_Centavos(static_cast<double>(valor)))
        return std::nullopt;
    const std::optional<Linha_Imovel> l = Mes(*regras, valor, regras->n);
    if (!l)
        return std::nullopt;
    return l->Encargo;
}

} // namespace calc
