#pragma once
// The schedules of a comparison side by side as one list of columns, each
// with its heading and the cell it gives for a month. The table on screen,
// the report and the CSV all read this list and these rows, so a column
// added here appears in all three.
#include "comparacao.h"

#include <QString>
#include <vector>

namespace calc {

// What a column holds.
enum class Dado_Coluna : quint8 { Mes, Vencimento, Parcela, Juros, Amortizacao, Extra, Seguro, Saldo };

struct Coluna_Tabela {
    Dado_Coluna dado = Dado_Coluna::Mes;
    Sistema sistema = Sistema::Price;  // not read for the month's number
    QString titulo;                    // "Nº", "Parcela Price", "Saldo devedor SAC"
    QString rotulo;                    // the same without the system: "Parcela"
    QString campo;                     // the report's field: "Numero", "Price_Parcela"
};

// A cell: the month's number, a due date (dd/mm/aaaa in `texto`), an
// amount, a text, or nothing (the months of a system whose schedule has
// ended, a month without an extra payment, the due dates of a comparison
// that is not dated).
struct Celula_Tabela {
    enum class Tipo : quint8 { Vazia, Numero, Data, Dinheiro, Texto };
    Tipo tipo = Tipo::Vazia;
    double valor = 0;
    QString texto;
};

// "Nº", "Vencimento", then for the Price and then for the SAC: "Parcela", "Juros",
// "Amortização", "Extra" when the comparison has extra payments, "Seguro"
// when there is a monthly insurance, and "Saldo devedor", each heading
// followed by the system's name.
std::vector<Coluna_Tabela> Colunas_Tabela(const Comparacao& c);

// The months listed, one row each: row 0 when the comparison has one
// (Comparacao::Linha_Zero), every month of the longer schedule, then each
// later month in which an extra payment was asked for and not made.
std::vector<int> Meses_Tabela(const Comparacao& c);

// The cell of `coluna` in month `mes`. Row 0 has its caption (Texto_Numero)
// in the number's column, its due date, and only the interest and the
// balance of each system. An extra payment's column shows the
// payment made after that month's instalment, or Texto_Nao_Aplicada() in the
// month of a payment that was not made in that system because its
// financing had ended.
Celula_Tabela Celula(const Comparacao& c, const Coluna_Tabela& coluna, int mes);

} // namespace calc
