#pragma once
// The box of extra payments that a loan screen shows under its inputs: the
// month, the amount and every how many months, "Incluir" and "Excluir", the
// list of the payments typed (with each one's due date when the contract is
// dated), and the choice between a shorter term and a lower instalment. The
// comparison and the house loan both use it; its controls are named with the
// screen's suffix ("edExtraMes_Cmp", "tbExtras_Imob"…).
#include "calc/cronograma.h"
#include "calc/vencimentos.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QVBoxLayout;
class QWidget;

namespace widgets {
class DialogService;
class MoneyEdit;
}
namespace storage {
class SecaoTela;
class LeituraTela;
}

namespace app {

class Retangulo;

class CaixaExtras : public QObject {
    Q_OBJECT

public:
    // Builds the controls on `pai`, one under the other in `coluna`, `largura`
    // pixels wide, their captions `texto` pixels high.
    CaixaExtras(const QString& sufixo, QWidget* pai, QVBoxLayout* coluna, int largura, int texto);

    QLabel* lbExtras = nullptr;  // "Amortizações extraordinárias"
    Retangulo *rtExtra = nullptr, *rtExtraCada = nullptr, *rtModo = nullptr;
    QLabel *lbExtraMes = nullptr, *lbExtraValor = nullptr, *lbExtraCada = nullptr;
    widgets::MoneyEdit *edExtraMes = nullptr, *edExtraValor = nullptr, *edExtraCada = nullptr;
    QPushButton *btExtraIncluir = nullptr, *btExtraExcluir = nullptr;
    QTableWidget* tbExtras = nullptr;
    QRadioButton *rbReduzPrazo = nullptr, *rbReduzParcela = nullptr;

    const std::vector<calc::Amortizacao_Extra>& Extras() const { return extras_; }
    calc::Modo_Extra Modo() const;

    // The payment typed in the three edits.
    calc::Amortizacao_Extra Le_Extra() const;
    // Reads the edits and, for a loan of `parcelas` instalments, adds the
    // payment to the list, or says why not (the engine's words) and puts the
    // focus on the edit to correct, when `pode_focar` lets it. An edit whose
    // text cannot be read keeps the focus and nothing is said.
    void Inclui(widgets::MoneyEdit& parcelas, widgets::DialogService& dialogos,
                const std::function<bool(const QWidget*)>& pode_focar);
    void Inclui_Extra(const calc::Amortizacao_Extra& extra);
    // Takes the selected payment out of the list.
    void Exclui_Extra();
    // The list replaced, without a signal (a recovered file).
    void Substitui_Extras(const std::vector<calc::Amortizacao_Extra>& extras);
    // The edits and the list emptied, a shorter term chosen.
    void Limpa();
    // Each payment's due date beside its month; none without dates.
    void Atualiza_Vencimentos(const std::optional<calc::Datas_Contrato>& datas);

    // The option and the list under the keys `chave_modo` ("PRAZO" or
    // "PARCELA") and `chave_extras` (mês:valor:a cada;…).
    void Grava(storage::SecaoTela& s, const QString& chave_modo, const QString& chave_extras) const;
    // Puts back what Grava wrote for a loan of `parcelas` instalments. The
    // payments the engine would refuse are left out; the sentence that says
    // how many, or empty.
    QString Recupera(const storage::LeituraTela& l, const QString& chave_modo, const QString& chave_extras,
                     int parcelas);

    static const QString kPrazo;    // "PRAZO"
    static const QString kParcela;  // "PARCELA"

signals:
    // A payment added or taken out, or the option changed.
    void mudaram();

protected:
    // Delete on a selected payment takes it out, as "Excluir" does; Enter in
    // the three edits adds the payment, as "Incluir" does.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Acrescenta_Linha(const calc::Amortizacao_Extra& extra);

    std::vector<calc::Amortizacao_Extra> extras_;
    std::optional<calc::Datas_Contrato> datas_;
};

} // namespace app
