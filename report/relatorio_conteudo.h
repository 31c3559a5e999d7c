#pragma once
// What each of the three reports puts into its template (the labels, values,
// observation texts, entry marks and cell writes), and the pieces they share.
#include "relatorio.h"
#include "sheet/model/worksheet.h"
#include <QString>
#include <array>
#include <optional>

namespace report {

// The eight observation texts OBS_A .. OBS_H (index 0 .. 7).
using Observacoes = std::array<QString, 8>;
enum Obs { A, B, C, D, E, F, G, H };

// The texts that the sentences insert, made from the request with the
// program's formatters.
struct Insercoes {
    explicit Insercoes(const calc::Pedido& p);
    QString N;      // vQtde, "#,##0"
    QString PV;     // Ret_VLR(vPresente)
    QString PMT;    // Ret_VLR(vParcela)
    QString PMTabs; // Ret_VLR(|vParcela|)
    QString FV;     // Ret_VLR(vFuturo)
    QString I;      // Ret_PER(vJuros)
    QString IA;     // Ret_PER(vJuros_Anual)
    QString CF;     // vCoeficiente, "#,##0.0000000"
    QString ANOS;   // Texto_Anos(vQtde)
};

// Everything a report's own part works on.
struct Contexto {
    const calc::Pedido& pedido;
    const calc::CalculoCore* core;
    sheet::Worksheet& folha;       // the report's sheet
    sheet::ReportEngine& motor;
    Observacoes obs;
    ResultadoRelatorio& resultado;

    void valor(const char* nome, const sheet::Value& v) { motor.setValue(QString::fromLatin1(nome), v); }
    void texto(const char* nome, const QString& t) { valor(nome, t); }
    // An amount of money; one beyond the largest double goes in as the text
    // that says so (Ret_VLR), since no cell can hold it.
    void dinheiro(const char* nome, double v);
    // Writes a text into a cell of the report ("Y35"), keeping its format; an
    // empty text clears it.
    void escreve(const char* celula, const QString& t);
};

inline const QString kVerObservacoes = QStringLiteral("<ver observações>");
inline const QString kCalculado = QStringLiteral("Calculado");
// The closing remark of the two financing reports.
inline const QString kObsFinanciamento = QStringLiteral(
    "Os dados apresentados são uma estimativa obtida com base nas informações fornecidas.\r\nOs valores reais podem "
    "ser diferentes devido a cobrança de tarifas, impostos, seguros, correção monetária, etc.");

// The unrounded number of instalments or months kept in column B of the
// calculation workbook; empty when it cannot be read.
std::optional<double> Le_Core(const calc::CalculoCore* core, int linha);

// Removes every document property of a finished report and sets its title,
// author and comments.
void Propriedades_Relatorio(sheet::Workbook& relatorio);

void Relatorio_Financiamento(Contexto& c);
void Relatorio_Investimento(Contexto& c);
void Relatorio_SAC(Contexto& c, const calc::TabelaSAC& tbSAC);

} // namespace report
