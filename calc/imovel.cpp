/*
 * Runs a house-loan request through Verifica_Imovel, then builds the Price and SAC schedules on
 * the same financed amount. It sums each schedule into a Resumo_Imovel and adds the income checks
 * and the CET. Any failure returns a result holding only the refusal, so callers must check recusa
 * before reading the rest.
 */
#include "imovel.h"

#include "imovel_datas.h"
#include "taxa_datas.h"
#include "imovel_renda.h"

#include <cmath>
#include <vector>

namespace calc {

namespace {

Financiamento_Imovel Recusado(const Recusa_Imovel& recusa)
{
    Financiamento_Imovel f;
    f.recusa = recusa;
    return f;
}

// Adds in place and returns false on signed overflow; the callers then drop the totals.
bool Soma(qint64& total, qint64 valor) { return !__builtin_add_overflow(total, valor, &total); }

// The totals of a schedule; false when one would overflow.
bool Totais(const Cronograma_Imovel& linhas, Resumo_Imovel& r)
{
    // Reads the first and last rows, so linhas must not be empty; Calcula_Imovel checks that
    // before calling.
    r.Parcelas = static_cast<int>(linhas.size());
    r.Primeiro_Encargo = linhas.front().Encargo;
    r.Ultimo_Encargo = linhas.back().Encargo;
    for (const Linha_Imovel& l : linhas) {
        // Total_Pago counts both each Encargo and each Extra. MIP, DFI and the fee share
        // Total_Seguros_Taxas.
        if (!Soma(r.Total_Juros, l.Juros) || !Soma(r.Total_Correcao, l.Correcao) ||
            !Soma(r.Total_Seguros_Taxas, l.MIP) || !Soma(r.Total_Seguros_Taxas, l.DFI) ||
            !Soma(r.Total_Seguros_Taxas, l.Taxa_Adm) || !Soma(r.Total_Extras, l.Extra) ||
            !Soma(r.Total_Pago, l.Encargo) || !Soma(r.Total_Pago, l.Extra))
            return false;
    }
    return true;
}

// With no TR, insurance or fee, the flows follow the contract rate alone, so the CET is taken to
// be that rate.
bool Sem_Custos(const Dados_Imovel& d) { return d.TR == 0 && d.MIP == 0 && d.DFI == 0 && d.Taxa_Adm == 0; }

// The CET of a schedule in percent a year, or nullopt when no rate exists.
std::optional<double> CET_Anual(const Dados_Imovel& d, qint64 valor, const Cronograma_Imovel& linhas)
{
    std::vector<double> fluxos;
    std::vector<int> dias;
    fluxos.reserve(linhas.size());
    dias.reserve(linhas.size());
    for (const Linha_Imovel& l : linhas) {
        // Each flow is the charge plus the extra, in currency units, dated by calendar days from
        // the signing date.
        fluxos.push_back(static_cast<double>(l.Encargo + l.Extra) / 100);
        dias.push_back(static_cast<int>(d.Contrato.daysTo(l.Vencimento)));
    }
    // The financed amount on day 0 is the present value that the rate must reproduce.
    const std::optional<double> r = Taxa_Anual_Datas(static_cast<double>(valor) / 100, fluxos, dias);
    if (!r)
        return std::nullopt;
    return *r * 100;
}

} // namespace

bool Financiamento_Imovel::Com_Extras() const
{
    return resumo_price.Total_Extras > 0 || resumo_sac.Total_Extras > 0;
}

Financiamento_Imovel Calcula_Imovel(const Dados_Imovel& dados)
{
    if (const Recusa_Imovel r = Verifica_Imovel(dados); r.recusada())
        return Recusado(r);

    Financiamento_Imovel f;
    f.dados = dados;
    f.Valor_Financiado = Valor_Financiado_Imovel(dados);
    f.Juros_Mensal = Juros_Mensal_Imovel(dados.Juros_Anual);
    f.Limite_Encargo = Limite_Encargo(dados.Renda, dados.Comprometimento);

    for (Sistema s : {Sistema::Price, Sistema::SAC}) {
        std::optional<Cronograma_Imovel> linhas = Monta_Cronograma_Imovel(s, dados, f.Valor_Financiado);
        Resumo_Imovel r;
        r.Valor_Financiado = f.Valor_Financiado;
        // A missing or empty schedule, or a total that overflows, is refused as amounts too large.
        if (!linhas || linhas->empty() || !Totais(*linhas, r))
            return Recusado(Recusa_Grande_Demais());
        const std::optional<qint64> renda = Renda_Minima(r.Primeiro_Encargo, dados.Comprometimento);
        // No representable minimum income is blamed on the share of income.
        if (!renda)
            return Recusado(Recusa_Grande_Demais(Campo_Imovel::Comprometimento));
        r.Renda_Minima = *renda;
        r.Renda_Suficiente = r.Primeiro_Encargo <= f.Limite_Encargo;
        r.Valor_Maximo = Valor_Maximo_Financiavel(s, dados, f.Limite_Encargo);

        if (Sem_Custos(dados)) {
            r.CET_Anual = dados.Juros_Anual;
            r.CET_Mensal = f.Juros_Mensal;
        } else {
            const std::optional<double> cet = CET_Anual(dados, f.Valor_Financiado, *linhas);
            if (!cet)
                return Recusado({QStringLiteral("Não foi possível calcular o CET com os valores informados."),
                                 Campo_Imovel::Nenhum});
            r.CET_Anual = *cet;
            r.CET_Mensal = Juros_Mensal_Imovel(*cet);
        }
        (s == Sistema::Price ? f.price : f.sac) = std::move(*linhas);
        (s == Sistema::Price ? f.resumo_price : f.resumo_sac) = r;
    }
    return f;
}

} // namespace calc
