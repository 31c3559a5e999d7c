#include "custo_efetivo.h"

#include "centavos.h"
#include "saldo_pro_rata.h"
#include "taxa_datas.h"
#include "taxa_fluxo.h"
#include "taxas.h"
#include "validacao.h"

#include <algorithm>
#include <cmath>

namespace calc {

namespace {

constexpr auto kMaximo_Centavos = static_cast<double>(kLimite_Centavos);

Custo_Efetivo Recusado(const QString& mensagem, Campo_Custo foco)
{
    Custo_Efetivo c;
    c.recusa = {mensagem, foco};
    return c;
}

} // namespace

Recusa_Custo Verifica_Custos(const Custos_Contrato& custos)
{
    if (custos.Tarifas < 0)
        return {QStringLiteral("O valor das tarifas não pode ser negativo."), Campo_Custo::Tarifas};
    if (custos.Com_IOF && !(custos.IOF_Diario >= 0))
        return {QStringLiteral("A alíquota diária do IOF não pode ser negativa."), Campo_Custo::IOF_Diario};
    if (custos.Com_IOF && !(custos.IOF_Adicional >= 0))
        return {QStringLiteral("A alíquota adicional do IOF não pode ser negativa."), Campo_Custo::IOF_Adicional};
    if (custos.Seguro < 0)
        return {QStringLiteral("O valor do seguro e das outras despesas mensais não pode ser negativo."),
                Campo_Custo::Seguro};
    return {};
}

double Fracao_IOF(Sistema sistema, int parcelas, double juros_percentual, double iof_diario, double iof_adicional,
                  std::span<const int> dias)
{
    const int n = parcelas;
    const double i = juros_percentual / 100;
    const bool constante = sistema == Sistema::SAC || i == 0;
    // Price repays i·(1+i)^(k−1) / ((1+i)^n − 1) of the principal in month k,
    // written as i·(1+i)^−(n−k+1) / (1 − (1+i)^−n) so that no power
    // overflows at high rates and long terms; 1/n at a zero rate, as SAC.
    const double denominador = Fator_Anuidade(n, i);
    const double desconto = 1 / (1 + i);
    double fator = desconto;  // (1+i)^−(n−k+1), from k = n down
    double soma = 0;
    for (int k = n; k >= 1; --k) {
        const double parte = constante ? 1.0 / n : i * fator / denominador;
        const double d = dias.size() >= static_cast<size_t>(k) ? dias[static_cast<size_t>(k - 1)] : 30.0 * k;
        soma += parte * std::min(d, 365.0);
        fator *= desconto;
    }
    return iof_adicional / 100 + iof_diario / 100 * soma;
}

std::vector<double> Fluxos_CET(const Cronograma& cronograma, qint64 seguro)
{
    std::vector<double> fluxos(cronograma.size() + 1, 0.0);
    const double s = static_cast<double>(seguro) / 100;
    for (size_t k = 0; k < cronograma.size(); ++k)
        fluxos[k + 1] = cronograma[k].Parcela + cronograma[k].Extra + s;
    return fluxos;
}

Custo_Efetivo Calcula_Custo_Efetivo(Sistema sistema, const Emprestimo& emprestimo, const Custos_Contrato& custos,
                                    std::span<const Amortizacao_Extra> extras, Modo_Extra modo,
                                    const Datas_Contrato* datas)
{
    if (const Recusa_Custo r = Verifica_Custos(custos); r.recusada())
        return Recusado(r.mensagem, r.foco);
    // The loan itself first: its term bounds the work below, and its amount
    // and rate the schedule's values.
    if (!Dentro_Do_Limite(emprestimo))
        return Recusado(Texto_Grandes_Demais(), Campo_Custo::Presente);

    // The insurance of up to 999 months is summed in cents.
    if (!(static_cast<double>(custos.Seguro) < kMaximo_Centavos))
        return Recusado(QStringLiteral("O valor do seguro e das outras despesas mensais é grande demais para ser "
                                       "calculado."),
                        Campo_Custo::Seguro);

    const qint64 pv = emprestimo.Valor;
    const qint64 financiadas = custos.Tarifas_Financiadas ? custos.Tarifas : 0;
    const qint64 na_assinatura = custos.Tarifas - financiadas;
    if (na_assinatura > 0 && na_assinatura >= pv)
        return Recusado(QStringLiteral("As tarifas pagas na assinatura não podem ser iguais ou maiores que o valor a "
                                       "financiar."),
                        Campo_Custo::Tarifas);

    Custo_Efetivo c;
    c.Tarifas = custos.Tarifas;
    const double base = static_cast<double>(pv) + static_cast<double>(financiadas);
    const std::vector<int> dias = datas ? Dias_Vencimentos(*datas, emprestimo.Parcelas) : std::vector<int>{};
    double p = base;
    if (custos.Com_IOF) {
        c.Fracao_IOF = Fracao_IOF(sistema, emprestimo.Parcelas, emprestimo.Juros, custos.IOF_Diario,
                                  custos.IOF_Adicional, dias);
        // The additional rate alone may reach 100 %; the daily one otherwise.
        if (!(c.Fracao_IOF < 1))
            return Recusado(QStringLiteral("Com as alíquotas informadas o IOF chegaria a 100% do valor financiado "
                                           "ou mais. Verifique as alíquotas do IOF."),
                            custos.IOF_Adicional >= 100 ? Campo_Custo::IOF_Adicional : Campo_Custo::IOF_Diario);
        p = base / (1 - c.Fracao_IOF);
    }
    const auto grande_demais = [&] {
        return Recusado(QStringLiteral("O valor financiado ficaria grande demais para ser calculado. Verifique os "
                                       "valores, as tarifas e as alíquotas do IOF."),
                        custos.Com_IOF ? Campo_Custo::IOF_Diario : Campo_Custo::Tarifas);
    };
    if (!(p < kMaximo_Centavos))
        return grande_demais();
    c.Valor_Financiado = custos.Com_IOF ? Arredonda_Centavos(p) : pv + financiadas;
    c.IOF = c.Valor_Financiado - pv - financiadas;
    // The days before the first due date beyond (or short of) one month
    // accrue on P before the monthly schedule starts.
    c.Saldo_Inicial = datas ? Saldo_Pro_Rata(c.Valor_Financiado, emprestimo.Juros, Dias_Carencia(*datas))
                            : c.Valor_Financiado;
    if (!(static_cast<double>(c.Saldo_Inicial) < kMaximo_Centavos))
        return grande_demais();

    Emprestimo financiado = emprestimo;
    financiado.Valor = c.Saldo_Inicial;
    if (!Dentro_Do_Limite(financiado, custos.Seguro))
        return Recusado(Texto_Grandes_Demais(), Campo_Custo::Presente);
    c.Linhas = Monta_Cronograma(sistema, financiado, extras, modo);

    const auto pagas = static_cast<qint64>(c.Linhas.size());
    c.Seguro_Total = custos.Seguro * pagas;
    const std::vector<double> fluxos = Fluxos_CET(c.Linhas, custos.Seguro);
    for (size_t k = 1; k < fluxos.size(); ++k)
        c.Total_Pago += fluxos[k];

    // Without fees, IOF or insurance the borrower pays the loan's own rate and
    // nothing more. The rate of the whole-cent payments is a hair below it,
    // since every month's interest is cut down to the cent (1 000,00 over 12
    // months at 1,5 % gives 1,499 %, a year 19,549 % against 19,562 %): shown,
    // that would be a cost below the rate the contract states.
    if (c.Tarifas == 0 && c.IOF == 0 && custos.Seguro == 0) {
        c.CET_Mensal = emprestimo.Juros;
        c.CET_Anual = Juros_Anual(emprestimo.Juros);
        return c;
    }

    const double recebido = static_cast<double>(pv - na_assinatura) / 100;
    if (datas) {
        // Each payment on its due date, over calendar days / 365.
        const std::span<const double> pagos = std::span<const double>(fluxos).subspan(1);
        const std::optional<double> a
            = Taxa_Anual_Datas(recebido, pagos, std::span<const int>(dias).first(pagos.size()));
        if (!a)
            return Recusado(QStringLiteral("Não foi possível calcular o CET com os valores informados."),
                            Campo_Custo::Nenhum);
        c.CET_Anual = *a * 100;
        c.CET_Mensal = std::expm1(std::log1p(*a) / 12) * 100;
        return c;
    }
    const std::optional<double> r = Taxa_Fluxo(recebido, fluxos);
    if (!r)
        return Recusado(QStringLiteral("Não foi possível calcular o CET com os valores informados."),
                        Campo_Custo::Nenhum);
    c.CET_Mensal = *r * 100;
    c.CET_Anual = Juros_Anual(c.CET_Mensal);
    return c;
}

} // namespace calc
