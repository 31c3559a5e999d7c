#pragma once
// The refusals and warnings the program shows, each with what it means and
// what to do. The texts are the program's own: each one is produced by the
// check that shows it, given a request that the check refuses, so a changed
// message changes the manual, and a check that stops refusing stops the build
// of the manual with the reason.
#include "fotos.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace manual {

struct Mensagem {
    QString texto;        // as the program shows it
    QString onde;         // the calculators that show it
    QString significado;  // what it means
    QString fazer;        // what to do about it
};

struct GrupoMensagens {
    QString titulo;
    QString introducao;
    std::vector<Mensagem> mensagens;
};

// The boxes of saving and recovering, of a damaged calculation workbook and
// of a result the window cannot place come from driving the window
// (Capturas); the others from the checks of calc/.
std::vector<GrupoMensagens> Mensagens(const Capturas& capturas);

// Which values each combination of marks can compute: one row per
// combination of three or four marks, as the checks of the program decide.
struct Combinacao {
    bool marcados[5];          // PV, n, i, PMT, FV
    bool financiamento;        // accepted by the financing calculator
    bool investimento;         // accepted by the investment calculator (with FV above PV)
    bool investimento_condicional; // accepted by it only when FV is above PV
};
std::vector<Combinacao> Combinacoes();

} // namespace manual
