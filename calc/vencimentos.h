#pragma once
// The dates of a loan contract: the signing date, the first due date and the
// due date of every instalment, the calendar days from the signing to each of
// them, and the check of the two dates the borrower types. Dates travel as
// QDate and as text in dd/mm/aaaa, the same in every locale.
//
// The k-th due date is the first due date's day of the month, k − 1 months
// later; a month without that day uses its last day (31/01 gives 28/02 or
// 29/02, then 31/03). The "carência" e is the number of days from the
// signing date plus one month (the same rule for a missing day) to the first
// due date: 0 when the first instalment falls one month after the signing,
// negative when it falls earlier.
#include <QDate>
#include <QString>

#include <vector>

namespace calc {

struct Datas_Contrato {
    QDate Contrato;  // the signing date
    QDate Primeiro;  // the first due date
};

// Today and one month later.
Datas_Contrato Datas_Padrao(const QDate& hoje);

// The due date of instalment `k` (1, 2, …); k = 0 is one month before the
// first due date, the day the balance starts accruing monthly interest.
QDate Vencimento(const Datas_Contrato& datas, int k);

// e above.
int Dias_Carencia(const Datas_Contrato& datas);

// d_k, the calendar days from the signing date to the due date of each
// instalment k = 1 … n (index k − 1).
std::vector<int> Dias_Vencimentos(const Datas_Contrato& datas, int parcelas);

// dd/mm/aaaa (four-digit years) to a date; an invalid date for any other text.
QDate Le_Data(const QString& texto);
// The date as dd/mm/aaaa; empty for an invalid date.
QString Texto_Data(const QDate& data);

// The field of a refused date.
enum class Campo_Data : quint8 { Nenhum, Contrato, Primeiro };

struct Recusa_Datas {
    QString mensagem;  // empty: the dates can be used
    Campo_Data foco = Campo_Data::Nenhum;
    bool recusada() const { return !mensagem.isEmpty(); }
};

// The two dates as typed: each must be a date, and the first due date must
// fall after the signing date and at most 12 months after it.
Recusa_Datas Verifica_Datas(const QString& contrato, const QString& primeiro);

} // namespace calc
