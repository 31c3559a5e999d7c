/*
 * Checks a house-loan request field by field and derives its financed amount and monthly rate.
 * Verifica_Imovel stops at the first problem, returning its message and the field to focus. A
 * default refusal means the request passed, and only then are the other functions' results
 * meaningful.
 */
#include "imovel_dados.h"

#include "imovel_datas.h"
#include "imovel_limites.h"

#include <cmath>

namespace calc {

Recusa_Imovel Recusa_Grande_Demais(Campo_Imovel foco)
{
    return {QStringLiteral("Os valores informados são grandes demais para serem calculados."), foco};
}

qint64 Valor_Financiado_Imovel(const Dados_Imovel& dados)
{
    // Subtracts the entrada and then the FGTS with overflow checks, giving 0 if either overflows.
    // On a checked request the result is positive.
    qint64 pv = 0;
    if (__builtin_sub_overflow(dados.Imovel, dados.Entrada, &pv) || __builtin_sub_overflow(pv, dados.FGTS, &pv))
        return 0;
    return pv;
}

// Converts an annual rate to the equivalent monthly rate by compounding. E.g. 12% a year gives
// 1.12^(1/12) − 1, about 0.949% a month.
double Juros_Mensal_Imovel(double juros_anual)
{
    // Through log1p/expm1: no cancellation at small rates.
    return std::expm1(std::log1p(juros_anual / 100) / 12) * 100;
}

Recusa_Imovel Verifica_Imovel(const Dados_Imovel& d)
{
    using C = Campo_Imovel;
    // The checks run in order, so the first failing field is the one reported.
    if (d.Imovel <= 0)
        return {QStringLiteral("O valor do imóvel deve ser maior que zero."), C::Imovel};
    if (!Cabe_Centavos(static_cast<double>(d.Imovel)))
        return Recusa_Grande_Demais(C::Imovel);
    if (d.Entrada < 0)
        return {QStringLiteral("A entrada não pode ser negativa."), C::Entrada};
    if (d.FGTS < 0)
        return {QStringLiteral("O FGTS na entrada não pode ser negativo."), C::FGTS};
    // Both are below the price when they pass, so their sum cannot overflow.
    if (d.Entrada > d.Imovel)
        return {QStringLiteral("A entrada e o FGTS somados não podem ser maiores que o valor do imóvel."), C::Entrada};
    // The entrada alone is already within the price here, so any excess is focused on the FGTS
    // field.
    if (d.FGTS > d.Imovel || d.Entrada + d.FGTS > d.Imovel)
        return {QStringLiteral("A entrada e o FGTS somados não podem ser maiores que o valor do imóvel."), C::FGTS};
    // Equal sums leave nothing to finance. E.g. a price of 300000 with an entrada of 200000 and an
    // FGTS of 100000.
    if (d.Entrada + d.FGTS == d.Imovel)
        return {QStringLiteral("A entrada e o FGTS pagam o imóvel inteiro: não há valor a financiar."), C::Entrada};
    if (d.Prazo < 1 || d.Prazo > kPrazo_Maximo_Imovel)
        return {QStringLiteral("O prazo deve ser de 1 a %1 meses.").arg(kPrazo_Maximo_Imovel), C::Prazo};
    // The test is written as !(x > 0) so that NaN also fails, since any comparison with NaN is
    // false; isfinite then rejects infinity.
    if (!(d.Juros_Anual > 0) || !std::isfinite(d.Juros_Anual))
        return {QStringLiteral("A taxa de juros deve ser maior que zero."), C::Juros};
    if (!(d.TR >= 0) || !std::isfinite(d.TR))
        return {QStringLiteral("A TR estimada não pode ser negativa."), C::TR};
    if (!(d.MIP >= 0) || !std::isfinite(d.MIP))
        return {QStringLiteral("A taxa do seguro MIP não pode ser negativa."), C::MIP};
    if (!(d.DFI >= 0) || !std::isfinite(d.DFI))
        return {QStringLiteral("A taxa do seguro DFI não pode ser negativa."), C::DFI};
    if (d.Taxa_Adm < 0)
        return {QStringLiteral("A taxa de administração não pode ser negativa."), C::Taxa_Adm};
    if (!Cabe_Centavos(static_cast<double>(d.Taxa_Adm)))
        return Recusa_Grande_Demais(C::Taxa_Adm);
    if (d.Renda <= 0)
        return {QStringLiteral("A renda familiar mensal deve ser maior que zero."), C::Renda};
    if (!Cabe_Centavos(static_cast<double>(d.Renda)))
        return Recusa_Grande_Demais(C::Renda);
    // Comprometimento must lie in (0, 100]; NaN fails this test as well.
    if (!(d.Comprometimento > 0 && d.Comprometimento <= 100))
        return {QStringLiteral("O comprometimento máximo da renda deve ser maior que 0% e no máximo 100%."),
                C::Comprometimento};
    // A date refusal keeps its message and maps its field to either the contract date or the first
    // due date.
    if (const Recusa_Data_Imovel r = Verifica_Datas_Imovel(d.Contrato, d.Primeiro_Vencimento); !r.mensagem.isEmpty())
        return {r.mensagem, r.foco == Campo_Data_Imovel::Contrato ? C::Contrato : C::Primeiro_Vencimento};
    return {};
}

} // namespace calc
