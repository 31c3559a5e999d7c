#pragma once
// A house loan's result as the screen, the report and the CSV show it: the
// summary rows (Price and SAC side by side), the sentence on the income, and
// the columns of a schedule with the value of each.
#include "comparacao.h"
#include "imovel.h"

#include <QString>
#include <QVariant>

#include <vector>

namespace calc {

// "Valor financiado", "Primeiro encargo", "Último encargo", "Total de juros",
// "Total de correção (TR)", "Total de seguros e taxas", "Total pago", "CET
// ao mês", "CET ao ano", "Renda mínima", "Valor máximo financiável", in that
// order; money in reais, rates in percent. Texto_Resumo (comparacao.h)
// writes each value.
std::vector<LinhaResumo> Linhas_Resumo_Imovel(const Financiamento_Imovel& f);

// Whether the typed income is enough for each system: the limit it allows
// for the first charge and, for a system whose first charge is above it, the
// least income and the most that income can borrow.
QString Texto_Renda_Imovel(const Financiamento_Imovel& f);

// The columns of a schedule, in order.
enum class Coluna_Imovel : quint8 {
    Numero, Vencimento, Correcao, Juros, Amortizacao, Parcela, MIP, DFI, Taxa_Adm, Encargo, Extra, Saldo
};

// "Nº", "Vencimento", "Correção", "Juros", "Amortização", "Parcela", "MIP",
// "DFI", "Taxa adm.", "Encargo", "Saldo devedor"; with `extras`, "Amortização
// extra" before "Saldo devedor".
std::vector<Coluna_Imovel> Colunas_Imovel(bool extras);
QString Titulo_Coluna(Coluna_Imovel coluna);

// The value of a column in a row: the month number (int), the due date
// (QDate) or an amount in cents (qint64).
QVariant Valor_Coluna(const Linha_Imovel& linha, Coluna_Imovel coluna);

} // namespace calc
