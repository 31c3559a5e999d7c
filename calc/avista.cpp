#include "avista.h"

#include "centavos.h"
#include "formatacao.h"
#include "taxa_fluxo.h"
#include "taxas.h"

#include <cmath>
#include <vector>

namespace calc {

namespace {

// The largest price or instalment taken, in cents: 999 instalments of it
// still add up, and are discounted, to the exact cent in a double (below
// 2^53 cents); the edits alone would take 15 digits, whose sums overflow.
constexpr qint64 kMaiorValor = 100'000'000'000;

} // namespace

Recusa Verifica_Avista(const Entrada_Avista& e)
{
    if (e.Preco <= 0)
        return {QStringLiteral("Você precisa informar o preço à vista, um valor maior que zero."), Campo::Presente};
    if (e.Preco > kMaiorValor)
        return {QStringLiteral("O preço à vista deve ser de no máximo 1.000.000.000,00."), Campo::Presente};
    if (e.Parcelas <= 0 || e.Parcelas > 999)
        return {QStringLiteral("Você precisa informar o número de parcelas, de 1 a 999."), Campo::Qtde};
    if (e.Parcela <= 0)
        return {QStringLiteral("Você precisa informar o valor de cada parcela, um valor maior que zero."),
                Campo::Parcela};
    if (e.Parcela > kMaiorValor)
        return {QStringLiteral("O valor de cada parcela deve ser de no máximo 1.000.000.000,00."), Campo::Parcela};
    if (e.Entrada && e.Parcelas == 1)
        return {QStringLiteral("Uma única parcela paga no ato da compra é um pagamento à vista: não há "
                               "parcelamento para comparar."),
                Campo::Qtde};
    if (e.Entrada && e.Parcela >= e.Preco)
        return {QStringLiteral("Com a primeira parcela no ato da compra, o valor de cada parcela deve ser menor "
                               "que o preço à vista."),
                Campo::Parcela};
    if (!(e.Rendimento >= 0) || !std::isfinite(e.Rendimento))
        return {QStringLiteral("O rendimento do seu dinheiro não pode ser negativo."), Campo::Juros};
    // The sum of the instalments bounds every amount computed (their value
    // today is never more, at a yield of zero or more): it must stay in the
    // range of the cents. The limits above keep it there; this holds if they
    // are ever raised.
    qint64 total = 0;
    if (__builtin_mul_overflow(static_cast<qint64>(e.Parcelas), e.Parcela, &total) || total > kLimite_Centavos)
        return {Texto_Grandes_Demais(), Campo::Presente};
    return {};
}

std::optional<Resultado_Avista> Calcula_Avista(const Entrada_Avista& e)
{
    const int primeiro = e.Entrada ? 0 : 1;
    std::vector<double> fluxos(static_cast<size_t>(primeiro + e.Parcelas), static_cast<double>(e.Parcela));
    if (primeiro == 1)
        fluxos[0] = 0;
    const std::optional<double> taxa = Taxa_Fluxo(static_cast<double>(e.Preco), fluxos);
    if (!taxa)
        return std::nullopt;

    Resultado_Avista r;
    r.Taxa = *taxa * 100;
    r.Taxa_Anual = Juros_Anual(r.Taxa);

    // The instalments discounted at the yield: factors no greater than 1.
    const double v = 1 / (1 + e.Rendimento / 100);
    double fator = primeiro == 0 ? 1.0 : v, soma_fatores = 0;
    for (int k = 0; k < e.Parcelas; ++k) {
        soma_fatores += fator;
        fator *= v;
    }
    r.Valor_Hoje = std::llround(static_cast<double>(e.Parcela) * soma_fatores);

    const qint64 total = static_cast<qint64>(e.Parcelas) * e.Parcela;
    r.Diferenca = std::abs(r.Valor_Hoje - e.Preco);
    if (total <= e.Preco)
        r.veredito = Veredito::Sem_Juros;
    else if (r.Valor_Hoje > e.Preco)
        r.veredito = Veredito::Avista;
    else if (r.Valor_Hoje < e.Preco)
        r.veredito = Veredito::Parcelado;
    else
        r.veredito = Veredito::Empate;
    return r;
}

QString Texto_Veredito(const Resultado_Avista& r, double rendimento)
{
    const QString taxas = QStringLiteral("o parcelamento cobra %1 ao mês e o seu dinheiro rende %2 ao mês")
                              .arg(Ret_PER(r.Taxa), Ret_PER(rendimento));
    const QString economia = Ret_VLR(static_cast<double>(r.Diferenca) / 100);
    switch (r.veredito) {
    case Veredito::Sem_Juros:
        return QStringLiteral("O parcelado não cobra juros: parcele e deixe o dinheiro rendendo.");
    case Veredito::Avista:
        return QStringLiteral("À vista é melhor: %1; pagando à vista você economiza %2 em valores de hoje.")
            .arg(taxas, economia);
    case Veredito::Parcelado:
        return QStringLiteral("Parcelado é melhor: %1; parcelando você economiza %2 em valores de hoje.")
            .arg(taxas, economia);
    case Veredito::Empate:
        break;
    }
    return QStringLiteral("Tanto faz: %1; em valores de hoje as parcelas valem o preço à vista.").arg(taxas);
}

} // namespace calc
