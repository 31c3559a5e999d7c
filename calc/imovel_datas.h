#pragma once
// The calendar of a house-loan contract, as far as the house loan needs it:
// the due date of every instalment, the check of the two dates, and the
// annual rate of payments made on calendar dates (the CET as a bank states
// it). Kept small and apart so that the contract-dates module of the
// comparison can take its place: each function here has its counterpart
// there with the same rule.
#include <QDate>
#include <QString>

#include <optional>
#include <span>

namespace calc {

// The due date of instalment k (1, 2, …): the first due date's day of the
// month, k − 1 months later; a month without that day uses its last day
// (31/01 gives 28/02 or 29/02, then 31/03).
QDate Vencimento_Imovel(const QDate& primeiro, int k);

// Which of the two dates a refusal points at.
enum class Campo_Data_Imovel : quint8 { Nenhum, Contrato, Primeiro };

struct Recusa_Data_Imovel {
    QString mensagem;  // empty: the dates can be used
    Campo_Data_Imovel foco = Campo_Data_Imovel::Nenhum;
};

// Both must be dates, and the first due date must fall after the signing
// date and at most 12 months after it.
Recusa_Data_Imovel Verifica_Datas_Imovel(const QDate& contrato, const QDate& primeiro);

// The rate r > −1 a year with
//     valor_hoje = Σⱼ fluxos[j] / (1 + r)^(dias[j] / 365),
// `dias[j]` the calendar days from the signing to payment j (both spans of
// one length). Payments >= 0 with one at least > 0, every day count > 0 and
// valor_hoje > 0; nullopt otherwise, or when no such rate fits in a double.
std::optional<double> Taxa_Anual_Imovel(double valor_hoje, std::span<const double> fluxos,
                                        std::span<const int> dias);

} // namespace calc
