#pragma once
// The SAC repayment schedule: one record per instalment, in "Numero" order.
#include <vector>

namespace calc {

struct RegistroSAC {
    int Numero = 0;
    double Valor = 0;          // the instalment: interest + amortisation
    double Juros_Parcela = 0;  // interest of the month, cut down to whole cents
    double Amortizacao = 0;    // the same in every row
    double Saldo_Devedor = 0;  // balance after this instalment
};

class TabelaSAC {
public:
    void clear() { registros_.clear(); }
    void append(const RegistroSAC& r) { registros_.push_back(r); }
    void reserve(size_t n) { registros_.reserve(n); }
    const std::vector<RegistroSAC>& registros() const { return registros_; }
    int size() const { return static_cast<int>(registros_.size()); }
    bool empty() const { return registros_.empty(); }
    const RegistroSAC& primeiro() const { return registros_.front(); }
    const RegistroSAC& ultimo() const { return registros_.back(); }

private:
    std::vector<RegistroSAC> registros_;
};

} // namespace calc
