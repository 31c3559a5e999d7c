/*
 * Checks a savings-comparison plan field by field, in the screen's order, and returns the first
 * refusal with its message and focus, or an empty Recusa_Rende when the plan can be compared. It
 * also gives the product combo texts and the plan's month arithmetic. Verifica_Rende uses
 * Data_Resgate both for the 600-month limit and for the first monthly deposit. Meses_Prazo counts
 * whole months with the same clamping rule, so every caller agrees on where a month ends.
 */
#include "rende_entrada.h"

#include <cmath>

namespace calc {

namespace {

// The product position stays -1 unless the refusal points at one product's combo, rate or custody
// fee.
Recusa_Rende recusa(const QString& mensagem, Campo_Rende foco, int produto = -1)
{
    return Recusa_Rende{mensagem, foco, produto};
}

bool entre(double v, double minimo, double maximo)
{
    // Both bounds are inclusive, and NaN or an infinity fails.
    return std::isfinite(v) && v >= minimo && v <= maximo;
}

bool ano_aceito(const QDate& d)
{
    // An invalid (null) date fails before its year is read.
    return d.isValid() && d.year() >= kPrimeiro_Ano_Rende && d.year() <= kUltimo_Ano_Rende;
}

bool usa_cdi(Produto_Rende p)
{
    // Only these two take their rate as a percentage of the CDI; the other products take a yearly
    // rate.
    return p == Produto_Rende::CDB || p == Produto_Rende::LCI;
}

} // namespace

QStringList Nomes_Produtos_Rende()
{
    return {QStringLiteral("(nenhum)"),
            QStringLiteral("Poupança"),
            QStringLiteral("CDB/RDB/LC (% do CDI)"),
            QStringLiteral("LCI/LCA (% do CDI)"),
            QStringLiteral("Prefixado (% a.a.)"),
            QStringLiteral("IPCA + (% a.a.)"),
            QStringLiteral("Tesouro Selic + (% a.a.)")};
}

Recusa_Rende Verifica_Rende(const Entrada_Rende& e)
{
    if (e.Inicial < 0)
        return recusa(QStringLiteral("A aplicação inicial não pode ser negativa."), Campo_Rende::Inicial);
    if (e.Inicial > kMaximo_Valor_Rende)
        return recusa(QStringLiteral("A aplicação inicial deve ser de no máximo 1.000.000.000,00."),
                      Campo_Rende::Inicial);
    if (e.Aporte < 0)
        return recusa(QStringLiteral("O depósito mensal não pode ser negativo."), Campo_Rende::Aporte);
    if (e.Aporte > kMaximo_Valor_Rende)
        return recusa(QStringLiteral("O depósito mensal deve ser de no máximo 1.000.000.000,00."),
                      Campo_Rende::Aporte);
    // This comes after both range checks, so a negative or oversized amount gets its own message
    // first.
    if (e.Inicial == 0 && e.Aporte == 0)
        return recusa(QStringLiteral("Você precisa informar a aplicação inicial, o depósito mensal ou os dois."),
                      Campo_Rende::Inicial);
    if (!ano_aceito(e.Inicio))
        return recusa(QStringLiteral("Você precisa informar a data da aplicação, entre 1900 e 2199."),
                      Campo_Rende::Inicio);
    if (!ano_aceito(e.Fim))
        return recusa(QStringLiteral("Você precisa informar a data do resgate, entre 1900 e 2199."),
                      Campo_Rende::Fim);
    // A redemption on the start day is refused as well.
    if (!(e.Inicio < e.Fim))
        return recusa(QStringLiteral("A data do resgate deve ser posterior à data da aplicação."), Campo_Rende::Fim);
    // Data_Resgate clamps to a shorter month, so the limit is the date 600 months on: a start of
    // 31/01/2000 allows a redemption up to 31/01/2050 inclusive.
    if (Data_Resgate(e.Inicio, kMaximo_Meses_Rende) < e.Fim)
        return recusa(QStringLiteral("O prazo deve ser de no máximo 600 meses (50 anos)."), Campo_Rende::Fim);
    // Without an initial amount, the first deposit is the monthly one. A start of 31/01/2023 puts
    // it on 28/02/2023, so a redemption on 28/02/2023 is refused and one on 01/03/2023 passes.
    if (e.Inicial == 0 && !(Data_Resgate(e.Inicio, 1) < e.Fim))
        return recusa(QStringLiteral("Sem aplicação inicial, o primeiro depósito mensal é feito um mês depois da "
                                     "data da aplicação: o resgate deve ser posterior a ele."),
                      Campo_Rende::Fim);

    const Indices_Rende& i = e.Indices;
    if (!entre(i.CDI, 0, 100))
        return recusa(QStringLiteral("O CDI deve estar entre 0% e 100% ao ano."), Campo_Rende::CDI);
    if (!entre(i.Selic, 0, 100))
        return recusa(QStringLiteral("A Selic deve estar entre 0% e 100% ao ano."), Campo_Rende::Selic);
    if (!entre(i.TR, 0, 10))
        return recusa(QStringLiteral("A TR deve estar entre 0% e 10% ao mês."), Campo_Rende::TR);
    if (!entre(i.IPCA, -50, 100))
        return recusa(QStringLiteral("O IPCA esperado deve estar entre -50% e 100% ao ano."), Campo_Rende::IPCA);

    bool algum = false;
    // Every position is walked even after one product is found, so a bad rate in a later product
    // is still refused; algum only feeds the final check.
    for (int k = 0; k < kProdutos_Rende; ++k) {
        const Produto_Plano& p = e.Produtos[static_cast<size_t>(k)];
        // Poupança counts as chosen, but it has no rate or custody fee to check.
        if (p.Tipo == Produto_Rende::Nenhum || p.Tipo == Produto_Rende::Poupanca) {
            algum = algum || p.Tipo == Produto_Rende::Poupanca;
            continue;
        }
        algum = true;
        if (usa_cdi(p.Tipo)) {
            // A CDI percentage of exactly 0 is refused apart, because entre accepts its lower
            // bound.
            if (!entre(p.Taxa, 0, 1000) || p.Taxa == 0)
                return recusa(QStringLiteral("A taxa do produto %1 deve ser maior que 0% e de no máximo 1000% do CDI.")
                                  .arg(k + 1),
                              Campo_Rende::Taxa, k);
        } else if (!entre(p.Taxa, 0, 100)) {
            // Prefixado, IPCA and Selic rates may be 0; only the range applies.
            return recusa(QStringLiteral("A taxa do produto %1 deve estar entre 0% e 100% ao ano.").arg(k + 1),
                          Campo_Rende::Taxa, k);
        }
        if (!entre(p.Custodia, 0, 10))
            return recusa(QStringLiteral("A taxa de custódia do produto %1 deve estar entre 0% e 10% ao ano.")
                              .arg(k + 1),
                          Campo_Rende::Custodia, k);
    }
    // Reached only when all four positions are Nenhum; the focus goes to the first product's
    // combo.
    if (!algum)
        return recusa(QStringLiteral("Escolha pelo menos um produto para comparar."), Campo_Rende::Produto, 0);
    return {};
}

// QDate::addMonths keeps the day of the month, or moves it to the month's last day when it does
// not exist: 31/01 plus 1 is 28/02 or 29/02.
QDate Data_Resgate(const QDate& inicio, int meses)
{
    return inicio.addMonths(meses);
}

int Meses_Prazo(const QDate& inicio, const QDate& fim)
{
    // Invalid dates give 0 instead of a count.
    if (!inicio.isValid() || !fim.isValid() || fim < inicio)
        return 0;
    // With 15/01 to 14/02 the calendar says 1, but 15/02 is after fim, so the result is 0. With
    // 31/01/2024 to 29/02/2024 the clamped date equals fim, so 1 stays.
    int meses = (fim.year() - inicio.year()) * 12 + fim.month() - inicio.month();
    // The month count by the calendar is right or one too many (the day of
    // the month not yet reached); the clamping to a shorter month decides.
    if (Data_Resgate(inicio, meses) > fim)
        --meses;
    return meses;
}

} // namespace calc
