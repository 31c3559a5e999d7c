#pragma once
// The indices the savings comparison remembers between runs (CDI, Selic, TR
// and expected IPCA, as the user typed them): "QUANTIVO_IDX.CFG" in the data
// folder, key=value lines with numbers written with a point, whatever the
// locale.
#include <QString>
#include <optional>

namespace storage {

inline const QString kArquivoIndicesRende = QStringLiteral("QUANTIVO_IDX.CFG");

struct IndicesRende {
    double CDI = 0, Selic = 0, TR = 0, IPCA = 0;
};

// False with the reason in `erro` when the file cannot be written.
bool Grava_Indices_Rende(const QString& pasta, const IndicesRende& indices, QString& erro);

// The indices of the file in `pasta`; none when there is no file; an index
// missing or unreadable reads 0.
std::optional<IndicesRende> Le_Indices_Rende(const QString& pasta);

} // namespace storage
