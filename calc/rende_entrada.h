#pragma once
// What the savings comparison ("Quanto rende de verdade?") takes in: the
// plan (initial amount, monthly deposit, start and redemption dates), the
// indices the user typed, and up to four products with their rates and
// custody fees; and the checks that refuse a plan the engine cannot answer,
// each with its message and the field that gets the focus. No check touches
// the screen.
#include <QDate>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <array>

namespace calc {

// In the order of the product combo boxes, "(nenhum)" first: the value is
// the combo's index.
enum class Produto_Rende : quint8 { Nenhum, Poupanca, CDB, LCI, Prefixado, IPCA, Selic };

// The texts of the product combo boxes, in the order above.
QStringList Nomes_Produtos_Rende();

struct Produto_Plano {
    Produto_Rende Tipo = Produto_Rende::Nenhum;
    // % of the CDI for CDB and LCI; % a year for Prefixado, the real rate
    // over the IPCA and the spread over the Selic. Not used by poupança.
    double Taxa = 0;
    double Custodia = 0;  // % a year; not used by poupança
};

struct Indices_Rende {
    double CDI = 0;    // % a year
    double Selic = 0;  // % a year
    double TR = 0;     // % a month
    double IPCA = 0;   // expected, % a year
};

constexpr int kProdutos_Rende = 4;

struct Entrada_Rende {
    qint64 Inicial = 0;  // cents, on the start date
    qint64 Aporte = 0;   // cents, every following month
    QDate Inicio;        // start
    QDate Fim;           // redemption
    Indices_Rende Indices;
    std::array<Produto_Plano, kProdutos_Rende> Produtos{};
};

// The field a refusal points at. Produto, Taxa and Custodia come with the
// product's position (0 to 3) in Recusa_Rende::Produto. Fim stands for the
// redemption, whether typed as a date or as a number of months.
enum class Campo_Rende : quint8 {
    Nenhum, Inicial, Aporte, Inicio, Fim, CDI, Selic, TR, IPCA, Produto, Taxa, Custodia
};

struct Recusa_Rende {
    QString mensagem;  // empty: the plan can be compared
    Campo_Rende foco = Campo_Rende::Nenhum;
    int Produto = -1;  // 0..3 for Produto, Taxa and Custodia
    bool recusada() const { return !mensagem.isEmpty(); }
};

// The limits the checks hold the plan to.
constexpr qint64 kMaximo_Valor_Rende = 100000000000;  // R$ 1.000.000.000,00
constexpr int kMaximo_Meses_Rende = 600;              // 50 years
constexpr int kPrimeiro_Ano_Rende = 1900;
constexpr int kUltimo_Ano_Rende = 2199;

// The first field, in the screen's order, that the engine cannot use: the
// amounts (not negative, at most R$ 1.000.000.000,00, not both zero), the
// dates (valid, years 1900 to 2199, the redemption after the start and at
// most 600 months later, at least one deposit before it), the indices (CDI,
// Selic and IPCA from 0 to 100 % a year — the IPCA from -50 % — and the TR
// from 0 to 10 % a month), at least one product chosen, and each chosen
// product's rate (a % of the CDI above 0 and at most 1000; the other rates
// from 0 to 100 % a year) and custody fee (0 to 10 % a year).
Recusa_Rende Verifica_Rende(const Entrada_Rende& e);

// The redemption date `meses` months after `inicio` (on the last day of a
// shorter month).
QDate Data_Resgate(const QDate& inicio, int meses);

// The whole months from `inicio` to `fim`: the largest k with
// Data_Resgate(inicio, k) <= fim (0 when fim is before a month has passed).
int Meses_Prazo(const QDate& inicio, const QDate& fim);

} // namespace calc
