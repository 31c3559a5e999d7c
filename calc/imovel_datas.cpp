#include "imovel_datas.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace calc {

QDate Vencimento_Imovel(const QDate& primeiro, int k)
{
    // Always counted from the first due date (QDate keeps the day when the
    // month has it, else takes the month's last day): 31/01 → 28/02 → 31/03.
    return primeiro.addMonths(k - 1);
}

Recusa_Data_Imovel Verifica_Datas_Imovel(const QDate& contrato, const QDate& primeiro)
{
    if (!contrato.isValid())
        return {QStringLiteral("A data da contratação não é uma data válida. Informe-a no formato dd/mm/aaaa."),
                Campo_Data_Imovel::Contrato};
    if (!primeiro.isValid())
        return {QStringLiteral("A data do 1º vencimento não é uma data válida. Informe-a no formato dd/mm/aaaa."),
                Campo_Data_Imovel::Primeiro};
    if (primeiro <= contrato)
        return {QStringLiteral("O 1º vencimento deve ser posterior à data da contratação."),
                Campo_Data_Imovel::Primeiro};
    if (primeiro > contrato.addMonths(12))
        return {QStringLiteral("O 1º vencimento não pode ficar mais de 12 meses depois da data da contratação."),
                Campo_Data_Imovel::Primeiro};
    return {};
}

namespace {

// g(x) = ln Σ fluxos[j]·e^(−x·tⱼ) − ln valor_hoje with tⱼ = dias[j] / 365,
// and its derivative; the sum is taken relative to its largest term, so no
// exponential overflows for any x.
struct Ponto {
    double g = 0;
    double derivada = 0;
};

Ponto Avalia(double x, double log_hoje, std::span<const double> fluxos, std::span<const int> dias)
{
    double maior = -std::numeric_limits<double>::infinity();
    for (size_t j = 0; j < fluxos.size(); ++j)
        if (fluxos[j] > 0)
            maior = std::max(maior, std::log(fluxos[j]) - x * dias[j] / 365.0);
    double soma = 0;
    double ponderada = 0;
    for (size_t j = 0; j < fluxos.size(); ++j) {
        if (!(fluxos[j] > 0))
            continue;
        const double t = dias[j] / 365.0;
        const double w = std::exp(std::log(fluxos[j]) - x * t - maior);
        soma += w;
        ponderada += w * t;
    }
    return {maior + std::log(soma) - log_hoje, -ponderada / soma};
}

} // namespace

std::optional<double> Taxa_Anual_Imovel(double valor_hoje, std::span<const double> fluxos, std::span<const int> dias)
{
    if (fluxos.size() != dias.size() || !(valor_hoje > 0) || !std::isfinite(valor_hoje))
        return std::nullopt;
    bool algum = false;
    for (size_t j = 0; j < fluxos.size(); ++j) {
        if (!(fluxos[j] >= 0) || !std::isfinite(fluxos[j]) || dias[j] <= 0)
            return std::nullopt;
        algum = algum || fluxos[j] > 0;
    }
    if (!algum)
        return std::nullopt;

    // g falls strictly and is convex in x = ln(1 + r). Bracket the root, then
    // Newton from the left: on a convex falling function its steps climb to
    // the root without passing it; a step that rounding throws outside the
    // bracket is replaced by a bisection.
    const double log_hoje = std::log(valor_hoje);
    double lo = -1;
    double hi = 1;
    while (Avalia(lo, log_hoje, fluxos, dias).g < 0) {
        hi = lo;
        lo *= 2;
        if (lo < -1e4)
            return std::nullopt;
    }
    while (Avalia(hi, log_hoje, fluxos, dias).g > 0) {
        lo = hi;
        hi *= 2;
        if (hi > 700)
            return std::nullopt;
    }
    double x = lo;
    for (int passo = 0; passo < 200; ++passo) {
        const Ponto p = Avalia(x, log_hoje, fluxos, dias);
        if (p.g == 0)
            break;
        if (p.g > 0)
            lo = x;
        else
            hi = x;
        double seguinte = x - p.g / p.derivada;
        if (!(seguinte > lo && seguinte < hi))
            seguinte = lo + (hi - lo) / 2;
        if (std::fabs(seguinte - x) <= 4 * std::numeric_limits<double>::epsilon() * std::max(1.0, std::fabs(x))) {
            x = seguinte;
            break;
        }
        x = seguinte;
    }
    return std::expm1(x);
}

} // namespace calc
