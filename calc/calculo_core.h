#pragma once
// The solver's work on the calculation workbook (wXLS): write the five
// inputs, recalculate, and read the block of rows that belongs to the
// request's known-value code and calculator.
#include "pedido.h"
#include "sheet/formula/calculator.h"
#include "sheet/model/workbook.h"

#include <QString>
#include <memory>
#include <optional>
#include <vector>

namespace calc {

// The cells of column B that one request reads (one-based rows). A negative
// row is read and its value negated; PV and FV add up their list.
struct Linhas_Caso {
    std::vector<int> Presente;
    int Qtde = 0;
    int Juros = 0;
    int Parcela = 0;
    std::vector<int> Futuro;
    int Coeficiente = 0;
};

// The rows of a code for the financing (1) or investment (3) calculator;
// empty for a code the workbook does not solve.
std::optional<Linhas_Caso> Linhas_Do_Caso(int codigo, int tipoCalculo);

// What Le_Resultados found: whether it could read the case, the values it
// computed (the flags Coloca_Valores takes) and, on failure, the warning.
struct Resultado {
    bool ok = false;
    bool tRes_Presente = false;
    bool tRes_Qtde = false;
    bool tRes_Juros = false;
    bool tRes_Parcela = false;
    bool tRes_Futuro = false;
    QString aviso;
};

extern const QString Aviso_Calculo;  // "Confira as informações digitadas ..."

// A computed number of instalments as a whole number: the ceiling for a
// financing, the floor for an investment. A value that is a whole number up to
// rounding error (within 1e-9 relative) counts as that number first, so
// 12.000000001 instalments are 12, not 13. Empty when out of the integer range.
std::optional<int32_t> Arredonda_Qtde(double valor, bool financiamento);

class CalculoCore {
public:
    // `wXLS` must outlive this object and hold the calculation workbook.
    explicit CalculoCore(sheet::Workbook& wXLS);

    // To be called after the workbook was loaded anew: the formulas are
    // compiled again.
    void Reinicia();

    // B2 PV, B3 n, B4 the monthly rate as a fraction, B5 PMT, B6 FV.
    void Escreve_Entradas(const Pedido& pedido);
    void Recalcula();
    // Reads the case of the request's code and calculator into the request
    // (only the values it computes, then vCoeficiente). On a cell that holds
    // an error value, a text or no finite number: ok false and the warning;
    // values read before stay in the request. One exception: where the future
    // value is a sum that only grows (codes 14, 22, 26 and 28) and every
    // other value was read, a future value beyond the largest double (its
    // cell overflowed to #NUM!) is +infinity, the request is solved and
    // Ret_VLR says how large it is.
    Resultado Le_Resultados(Pedido& pedido) const;

    // A number of column B (one-based row), empty when the cell holds no
    // finite number. The report reads B37, B46, B84, B143, B157 and B60.
    std::optional<double> Valor_Celula(int linha) const;

    // Whether the cell of column B (one-based row) holds #NUM!, the error of
    // a number beyond the largest double.
    bool Estouro_Celula(int linha) const;

private:
    sheet::Workbook& wXLS_;
    std::unique_ptr<sheet::Calculator> calculadora_;
};

} // namespace calc
