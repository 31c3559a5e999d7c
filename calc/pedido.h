#pragma once
// A calculation request: which calculator, which values are known, and the
// five values (typed or computed). The solver fills it; the SAC schedule and
// the reports read it.
#include <QString>
#include <cstdint>

namespace calc {

enum Tipo : uint8_t { Financiamento = 1, SAC = 2, Investimento = 3 };

struct Pedido {
    uint8_t Tipo_Calculo = 0;
    int Codigo_Calculo = 0;
    bool Sel_Presente = false, Sel_Qtde = false, Sel_Juros = false, Sel_Parcela = false, Sel_Futuro = false;
    double vPresente = 0;     // PV
    int32_t vQtde = 0;        // n
    double vJuros = 0;        // monthly rate in percent
    double vJuros_Anual = 0;  // annual equivalent in percent
    double vParcela = 0;      // PMT; SAC: first instalment
    double vFuturo = 0;       // FV; SAC: last instalment
    double vCoeficiente = 0;  // financing coefficient
    QString Formato_Moeda;       // spreadsheet number format of money cells
    QString Formato_Percentual;  // spreadsheet number format of rate cells
};

// Sum of 16 (PV), 8 (n), 4 (i), 2 (PMT) and 1 (FV) over the known values.
int Calcula_Codigo(bool pv, bool n, bool i, bool pmt, bool fv);
// True when the value at `posicao` (1 FV, 2 PMT, 3 i, 4 n, 5 PV) is known in `codigo`.
bool Conhece_Valor(int codigo, int posicao);

} // namespace calc
