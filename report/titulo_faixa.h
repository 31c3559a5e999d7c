#pragma once
// A heading over a band of a report: a single record with its text when the
// band has rows, none (and the row goes) when it has none.
#include "sheet/fill/report_table.h"

#include <QString>

namespace report {

class Titulo_Faixa : public sheet::ReportTable {
public:
    Titulo_Faixa(QString texto, bool mostra) : texto_(std::move(texto)), mostra_(mostra) {}
    QStringList fields() const override { return {QStringLiteral("Titulo")}; }
    int rowCount() const override { return mostra_ ? 1 : 0; }
    sheet::Value value(int, int) const override { return texto_; }

private:
    QString texto_;
    bool mostra_;
};

} // namespace report
